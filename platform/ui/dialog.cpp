/*
 * Builds dialogs from templates measured in dialog units. The constructor sizes the window from
 * the template, and PlaceControl positions each control and records it by id. ToPixels converts
 * units using the dialog's current font. DoModal calls OnInitDialog before running, so subclasses
 * place and fill controls there; the run goes through the application's AppUi when an application
 * exists.
 */
#include "platform/ui/dialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/ui/app_ui.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/win_app.h"
#include "resources/command_ids.h"

namespace platform {

namespace {

QWidget* OwnerOr(QWidget* parent) {
    if (parent) return parent;
    WinApp* app = AfxGetWinApp();
    // With no parent and no application, the dialog is top-level.
    return app ? app->GetMainWnd() : nullptr;
}

// Dialog units: a quarter of the font's average character width across, an
// eighth of its height down.
constexpr int kHorizontalUnits = 4;
constexpr int kVerticalUnits = 8;
constexpr const char* kAverageSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kSampleLength = 52;

}  // namespace

Dialog::Dialog(int templateId, QWidget* parent) : QDialog(OwnerOr(parent)), template_(res::LoadDialog(templateId)) {
    setWindowTitle(QString::fromUtf8(template_.caption));
    // The fixed size comes from the font in effect at construction.
    setFixedSize(ToPixels(0, 0, template_.cx, template_.cy).size());
}

int Dialog::DoModal() {
    OnInitDialog();
    WinApp* app = AfxGetWinApp();
    if (app) return app->GetUi().RunModal(*this);
    // exec is used only when there is no application.
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    // Keypad Enter carries KeypadModifier, so that bit is ignored; Shift+Enter or Ctrl+Enter falls
    // through to QDialog's handling.
    bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && button && button->isEnabled()) {
        // QDialog's own handling would press the default button rather than the focused one.
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QWidget* Dialog::GetDlgItem(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

void Dialog::PlaceControl(size_t index, QWidget* control) {
    const res::DialogControl& place = template_.controls[index];
    control->setParent(this);
    control->setGeometry(ToPixels(place.x, place.y, place.cx, place.cy));
    // A control with id -1 is placed but cannot be found through GetDlgItem. A repeated id maps to
    // the last control placed.
    if (place.id != -1) items_[place.id] = control;
}

QRect Dialog::ToPixels(int x, int y, int cx, int cy) const {
    QFontMetrics metrics(font());
    // This gives the average character width, rounded. Dividing the advance of the 52 letters by
    // 26 gives twice the average; adding one and halving rounds it. Example: an advance of 364
    // gives 14, then (14+1)/2 = 7.
    int baseX = (metrics.horizontalAdvance(QString::fromLatin1(kAverageSample)) / (kSampleLength / 2) + 1) / 2;
    int baseY = metrics.height();
    auto across = [&](int units) { return units * baseX / kHorizontalUnits; };
    // Integer division truncates. With baseX 7 and baseY 16: x = 10 units gives 10*7/4 = 17
    // pixels, and y = 10 gives 10*16/8 = 20.
    auto down = [&](int units) { return units * baseY / kVerticalUnits; };
    return QRect(across(x), down(y), across(cx), down(cy));
}

}  // namespace platform
