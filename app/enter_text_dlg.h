#pragma once
// The text-entry dialog: the user types the text to lay out and picks the
// pen. The dialog hands back the text and the picked entry's pen; it keeps
// the picked list position in the settings.

#include <optional>
#include <string>
#include <vector>

#include "document/composition_limit.h"
#include "platform/ui/dialog.h"

class QComboBox;
class QPushButton;

namespace platform {
class PlainTextEdit;
class Profile;
}

// The most characters a paste or drop may leave in the text box. OK lays out
// at most the composition's limit of letters, and a Persian text holds
// under two characters a letter, vowel signs and blanks included: eight
// take any text OK could lay out, and leave the box quick to edit.
inline constexpr qsizetype kMostTextCharacters = 8 * qsizetype{kMaxCompositionLetters};

class EnetrTextDlg : public platform::Dialog {
public:
    EnetrTextDlg(bool pen10Available, platform::Profile& profile, QWidget* parent = nullptr);

    // The text as the user left it, line breaks as CR LF.
    std::u16string GetEnteredText() const { return m_text; }
    // The number of the picked entry's pen; none for the entry of a pen that
    // is not installed.
    std::optional<int> ChosenPenNumber() const;

    int m_penIndex = 0;
    std::u16string m_text;  // line breaks as CR LF
    int m_anchorX = 0;      // screen point the dialog centres on; 0 or less: no placing
    int m_anchorY = 0;
    std::optional<int> m_openOnPen;  // the pen whose entry is picked at opening; none: the entry last picked
    QComboBox* m_penCombo = nullptr;

    void done(int result) override;

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* event) override;
    // Text typed while the OK button has the focus replaces the text in the
    // box, which shows it selected meanwhile.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsAnchored() const { return m_anchorX > 0 && m_anchorY > 0; }
    void PlaceAtAnchor();
    // Moves the dialog, whose frame is `frame` large, wholly onto the screen.
    void KeepOnScreen(QSize frame);
    void FillPenList();
    void AddPenEntry(const char* label, std::optional<int> penNumber);
    void OnSelchangePenCombo(int index);
    // Tells why a paste that would leave `wouldHold` characters in the box
    // was refused, without stopping the dialog.
    void RefusePaste(qsizetype wouldHold);

    bool pen10Available_;
    platform::Profile& profile_;
    QPushButton* ok_ = nullptr;
    platform::PlainTextEdit* edit_ = nullptr;
    std::vector<std::optional<int>> entryPens_;  // per list entry
};

// Line breaks between the shaper's form (CR LF) and the edit box's (LF).
QString ToEditText(const std::u16string& text);
std::u16string FromEditText(const QString& text);
