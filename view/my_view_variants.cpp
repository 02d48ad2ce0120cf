// Change Letters mode: a right-button press on a letter gives it its next
// shape, or with Ctrl makes or removes its stretched join; on a mark it steps
// the mark along its ring. The Change Letters and Show Changeables switches.

#include "metrics/glyph_metrics.h"
#include "platform/base/ui_services.h"
#include "platform/view/virtual_keys.h"
#include "variants/letter_variants.h"
#include "variants/mark_rings.h"
#include "view/hit_test.h"
#include "view/my_view.h"

// A right press during a left drag only cancels the drag, and its release
// is used up with it. Every press sets what its release finds afresh.
void CMyView::OnRButtonDown(uint32_t flags, Point point) {
    if (CancelDrag()) {
        m_rightPress = RightPress::UsedUp;
        return;
    }
    m_rightPress = RightPress::Plain;
    CZoomView::OnRButtonDown(flags, point);
    m_guideMode = 0;
    m_currentGuide = -1;
    const Point logical = ClickToLogical(point);
    const bool ctrl = GetWindow() && GetWindow()->IsKeyDown(platform::VK_CONTROL);
    if (!m_changeLetters) return;
    if (const auto place = HitLetter(Words(), logical))
        ChangeLetter(LetterAt(Words(), *place), ctrl);
    else if (!ctrl)
        if (const auto owner = HitMark(Words(), logical)) StepMark(*owner);
}

// The letter's stored place addresses it, as the variant routines expect; a
// place past the list changes nothing there.
void CMyView::ChangeLetter(const Letters& letter, bool stretch) {
    HandleRightPress();
    if (stretch && !letter.m_hasStretchAlternate) return;
    const int piece = letter.m_wordIndex;
    const int index = letter.m_indexInWord;
    using variants::VariantOutcome;
    const variants::LayoutSource source(GetGlyphMetrics);
    VariantOutcome outcome = VariantOutcome::Unchanged;
    composition_.Apply([&](WordList& words) {
        outcome = stretch ? variants::ToggleStretch(words, piece, index, source)
                          : variants::CycleLetterShape(words, piece, index, source);
        return outcome == VariantOutcome::Changed;
    });
    if (outcome != VariantOutcome::Unchanged) AfterEdit();
}

// A mark whose key is in no ring keeps it, and still makes an edit.
void CMyView::StepMark(LetterPlace owner) {
    HandleRightPress();
    ApplyEdit([owner](WordList& words) {
        Letters& letter = LetterAt(words, owner);
        letter.m_markKey = variants::NextMarkKey(letter.m_markKey);
        return true;
    });
}

// A press on a letter or a mark in Change Letters mode ends Type mode, so
// that right clicks type no text until it is switched on again.
void CMyView::HandleRightPress() {
    m_typeMode = 0;
    m_rightPress = RightPress::Handled;
}

void CMyView::OnChangeLetters() { m_changeLetters = m_changeLetters ? 0 : 1; }

void CMyView::OnShowChangeables() {
    m_showChangeables = m_showChangeables ? 0 : 1;
    InvalidateView();
}

void CMyView::OnUpdateChangeLetters(platform::CmdUI& cmdUI) const {
    cmdUI.Enable(!Words().empty());
    cmdUI.SetCheck(m_changeLetters != 0);
}

void CMyView::OnUpdateShowChangeables(platform::CmdUI& cmdUI) const {
    cmdUI.Enable(!Words().empty());
    cmdUI.SetCheck(m_showChangeables != 0);
}
