#include "app/enter_text_dlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextOption>

#include "platform/base/profile.h"
#include "resources/command_ids.h"
#include "resources/dialogs.h"
#include "resources/settings_names.h"
#include "shaper/pens.h"

namespace {

// The template's controls, in order.
enum Control : size_t { kOkButton, kTextEdit, kPenCombo, kPenLabel };

constexpr int kDefaultPenIndex = 1;
constexpr int kNotInstalledIndex = 1;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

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
    PlaceControl(kOkButton, ok_);

    edit_ = new QPlainTextEdit;
    edit_->setLayoutDirection(Qt::RightToLeft);
    QTextOption option = edit_->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    edit_->document()->setDefaultTextOption(option);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setTabChangesFocus(true);
    PlaceControl(kTextEdit, edit_);

    m_penCombo = new QComboBox;
    m_penCombo->setEditable(true);
    m_penCombo->setInsertPolicy(QComboBox::NoInsert);
    m_penCombo->setCompleter(nullptr);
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
    m_penCombo->setCurrentIndex(index);
    m_penIndex = index;
    ok_->setFocus();
}

void EnetrTextDlg::PlaceAtAnchor() {
    if (m_anchorX <= 0 || m_anchorY <= 0) return;
    move(m_anchorX - width() / 2, m_anchorY);
    raise();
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

void EnetrTextDlg::done(int result) {
    // However the dialog ends, the text stays behind for the caller.
    m_text = FromEditText(edit_->toPlainText());
    Dialog::done(result);
}
