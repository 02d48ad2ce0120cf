#include "app/enter_text_dlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextOption>
#include <algorithm>

#include "platform/base/profile.h"
#include "platform/ui/plain_text_edit.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/settings_names.h"
#include "resources/strings.h"
#include "shaper/pens.h"

namespace {

// The template's controls, in order.
enum Control : size_t { kOkButton, kTextEdit, kPenCombo, kPenLabel };

constexpr int kDefaultPenIndex = 1;
constexpr int kNotInstalledIndex = 1;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// A key that types a character, not a command key. Space is the button's
// own key: it presses OK.
bool TypesText(const QKeyEvent& key) {
    const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return key.key() != Qt::Key_Space && !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & commandKeys);
}

}  // namespace

QString ToEditText(const std::u16string& text) {
    return QString::fromStdU16String(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::u16string FromEditText(const QString& text) {
    QString copy = text;
    return copy.replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdU16String();
}

EnetrTextDlg::EnetrTextDlg(bool pen10Available, platform::Profile& profile, QWidget* parent)
    : Dialog(IDD_ENTER_TEXT, parent), pen10Available_(pen10Available), profile_(profile) {
    const auto& controls = Template().controls;

    ok_ = new QPushButton(Text(controls[kOkButton].text));
    ok_->setAutoDefault(false);
    ok_->setDefault(false);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    ok_->installEventFilter(this);
    PlaceControl(kOkButton, ok_);

    // Right-to-left reading order with the scroll bar kept at the right, where the template puts it.
    edit_ = new platform::PlainTextEdit;
    edit_->setLayoutDirection(Qt::LeftToRight);
    QTextOption option = edit_->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    edit_->document()->setDefaultTextOption(option);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setTabChangesFocus(true);
    edit_->LimitPastes(kMostTextCharacters, [this](qsizetype wouldHold) { RefusePaste(wouldHold); });
    PlaceControl(kTextEdit, edit_);

    m_penCombo = new QComboBox;
    m_penCombo->setEditable(true);
    m_penCombo->setInsertPolicy(QComboBox::NoInsert);
    m_penCombo->setCompleter(nullptr);
    // The Persian entries read right to left, in the field as in the dropped list.
    m_penCombo->lineEdit()->setLayoutDirection(Qt::RightToLeft);
    m_penCombo->view()->setLayoutDirection(Qt::RightToLeft);
    PlaceControl(kPenCombo, m_penCombo);
    m_penCombo->resize(m_penCombo->width(), m_penCombo->sizeHint().height());
    connect(m_penCombo, &QComboBox::activated, this, [this](int index) { OnSelchangePenCombo(index); });

    // A left-to-right line, so the leading colon stands at the left end of the Persian words.
    auto* label = new QLabel(QStringLiteral("<p dir=\"ltr\">%1</p>").arg(Text(controls[kPenLabel].text).toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceControl(kPenLabel, label);

    setTabOrder(ok_, edit_);
    setTabOrder(edit_, m_penCombo);
}

void EnetrTextDlg::OnInitDialog() {
    PlaceAtAnchor();
    edit_->setPlainText(ToEditText(m_text));
    FillPenList();

    int index = profile_.GetProfileInt(res::kPenListSection, res::kPenListEntry, kDefaultPenIndex);
    // A stored index that names no entry selects the pen-01 entry.
    if (index < 0 || index >= m_penCombo->count()) index = m_penCombo->findText(Text(shaper::Pen01().label));
    // A text of laid-out letters opens on their pen, when the list offers it.
    const auto openOn = std::ranges::find(entryPens_, m_openOnPen);
    if (m_openOnPen && openOn != entryPens_.end()) index = static_cast<int>(openOn - entryPens_.begin());
    m_penCombo->setCurrentIndex(index);
    m_penIndex = index;
    ok_->setFocus();
}

// The dialog opens with the focus on OK, so that Enter or Space lays the last
// text out again; a typed character instead starts a new text in the box,
// replacing the old one, which is shown selected while OK has the focus.
bool EnetrTextDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ok_ && event->type() == QEvent::FocusIn) edit_->selectAll();
    if (watched != ok_ || event->type() != QEvent::KeyPress || !TypesText(*static_cast<QKeyEvent*>(event)))
        return Dialog::eventFilter(watched, event);
    edit_->setFocus();
    edit_->selectAll();
    QCoreApplication::sendEvent(edit_, event);
    return true;
}

void EnetrTextDlg::PlaceAtAnchor() {
    if (!IsAnchored()) return;
    move(m_anchorX - width() / 2, m_anchorY);
    // Before the window manager frames the dialog, leave room for its caption.
    KeepOnScreen(size() + QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this)));
    raise();
}

void EnetrTextDlg::showEvent(QShowEvent* event) {
    if (IsAnchored()) KeepOnScreen(frameGeometry().size());
    // The focus frame shows from the start, as after a Tab, so that the user
    // sees where Enter and Space go. Showing the window has just cleared it.
    setAttribute(Qt::WA_KeyboardFocusChange);
    Dialog::showEvent(event);
}

void EnetrTextDlg::KeepOnScreen(QSize frame) {
    // Near a screen edge the dialog moves in, so that all of it stays on the screen of the anchor.
    QScreen* screen = QGuiApplication::screenAt(QPoint(m_anchorX, m_anchorY));
    QRect room = (screen ? screen : this->screen())->availableGeometry();
    QPoint at = pos();
    int x = std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width()));
    int y = std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != at) move(x, y);
}

void EnetrTextDlg::FillPenList() {
    // The list keeps its entries sorted: a digit before a letter, so pen 10 comes first.
    m_penCombo->clear();
    entryPens_.clear();
    const shaper::Pen& pen01 = shaper::Pen01();
    const shaper::Pen& pen10 = *shaper::FindPen(shaper::kPen10Number);
    if (pen10Available_) {
        AddPenEntry(pen10.label, pen10.number);
        AddPenEntry(pen01.label, pen01.number);
    } else {
        AddPenEntry(pen01.label, pen01.number);
        AddPenEntry(res::kPen10MissingEntry, std::nullopt);
    }
}

void EnetrTextDlg::AddPenEntry(const char* label, std::optional<int> penNumber) {
    m_penCombo->addItem(Text(label));
    entryPens_.push_back(penNumber);
}

std::optional<int> EnetrTextDlg::ChosenPenNumber() const {
    if (m_penIndex < 0 || m_penIndex >= static_cast<int>(entryPens_.size())) return std::nullopt;
    return entryPens_[static_cast<size_t>(m_penIndex)];
}

void EnetrTextDlg::OnSelchangePenCombo(int index) {
    m_penIndex = index;
    bool notInstalled = !pen10Available_ && m_penIndex == kNotInstalledIndex;
    profile_.WriteProfileInt(res::kPenListSection, res::kPenListEntry, notInstalled ? 0 : m_penIndex);
}

// The message box leaves the dialog running: the user goes on with the text.
void EnetrTextDlg::RefusePaste(qsizetype wouldHold) {
    const QString text = QStringLiteral(
                             "The text pasted is too long.\nWith it the text box would hold %1 characters, and it "
                             "takes at most %2: a composition holds at most %3 letters. Nothing was pasted; copy a "
                             "shorter part of the text.")
                             .arg(wouldHold)
                             .arg(kMostTextCharacters)
                             .arg(kMaxCompositionLetters);
    const std::string_view title = res::LoadString(AFX_IDS_APP_TITLE);
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromUtf8(title.data(), qsizetype(title.size())), text,
                                QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void EnetrTextDlg::done(int result) {
    // However the dialog ends, the text stays behind for the caller.
    m_text = FromEditText(edit_->toPlainText());
    Dialog::done(result);
}
