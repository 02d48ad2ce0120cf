/*
 * Builds the About box from its template: the two labels and OK take their texts from the template
 * controls of the same index and are placed where those controls sit, and OK accepts the dialog.
 */
#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/command_icons.h"
#include "resources/command_ids.h"

namespace {

// The template's controls, in order.
enum Control : size_t { kOkButton, kNameLabel, kDescriptionLabel };

constexpr int kIconSize = 32;
constexpr int kIconMargin = 12;

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : Dialog(IDD_ABOUTBOX, parent) {
    const auto& controls = Template().controls;

    auto* icon = new QLabel(this);
    icon->setPixmap(ApplicationIcon().pixmap(kIconSize, kIconSize));
    // The icon is not a template control: it sits a fixed 12 pixels in from the top left corner
    // and is 32 pixels square.
    icon->setGeometry(kIconMargin, kIconMargin, kIconSize, kIconSize);

    PlaceControl(kNameLabel, new QLabel(QString::fromUtf8(controls[kNameLabel].text)));
    PlaceControl(kDescriptionLabel, new QLabel(QString::fromUtf8(controls[kDescriptionLabel].text)));

    auto* ok = new QPushButton(QString::fromUtf8(controls[kOkButton].text));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    PlaceControl(kOkButton, ok);
}
