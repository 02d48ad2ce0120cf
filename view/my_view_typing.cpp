// The right button's release: it clears the selection and, in Type mode, asks
// for a text and lays it out with the chosen pen from the pen position that
// the press set (CZoomView). A release whose press cancelled a drag, or that
// cancels one itself, does nothing else.

#include <utility>

#include "platform/base/profile.h"
#include "platform/base/utf.h"
#include "resources/settings_names.h"
#include "shaper/letter_size.h"
#include "shaper/pens.h"
#include "view/my_view.h"

namespace {

constexpr int32_t kInitialisedView = 1;

}  // namespace

// What the press left ends here, on every path.
void CMyView::OnRButtonUp(uint32_t, Point point) {
    const RightPress press = std::exchange(m_rightPress, RightPress::Plain);
    if (press == RightPress::UsedUp || CancelDrag()) return;
    const Point screen = GetWindow() ? GetWindow()->ClientToScreen(point) : point;
    const bool toolCancelled = DisarmSymbolTools();
    DeselectAll();
    if (!toolCancelled && press != RightPress::Handled && m_typeMode) RequestText(screen);
}

void CMyView::RequestText(Point screen) {
    const std::string lastText = services_.GetProfile().GetProfileString(res::kLastTextSection, res::kLastTextEntry);
    const std::optional<EnteredText> entered = services_.AskForText({screen, platform::ToUtf16(lastText), std::nullopt});
    if (entered) LayOutText(*entered);
}

// The pen number is recorded before the text is laid out, the text after.
// The entry of a pen that is not installed records no number and types with
// pen "01". An empty text is recorded but changes nothing on the canvas: no
// undo step, no change to save. A text the composition cannot take is not
// recorded.
void CMyView::LayOutText(const EnteredText& entered) {
    platform::Profile& profile = services_.GetProfile();
    const shaper::Pen* pen = ChosenPen(entered);
    if (pen) profile.WriteProfileInt(res::kPenNumberSection, res::kPenNumberEntry, pen->number);
    if (!entered.text.empty() && !ShapeText(pen ? *pen : shaper::Pen01(), entered.text)) return;
    profile.WriteProfileString(res::kLastTextSection, res::kLastTextEntry, platform::ToUtf8(entered.text));
}

const shaper::Pen* CMyView::ChosenPen(const EnteredText& entered) {
    return entered.penNumber ? shaper::FindPen(*entered.penNumber) : nullptr;
}

// A view that is not set up yet keeps no new piece. The text is laid out
// apart first, so that the composition sees the pieces before it takes them;
// the pen position moves after the edit, to where the laid-out text ended.
bool CMyView::ShapeText(const shaper::Pen& pen, const std::u16string& text) {
    if (!TakeLetterSize()) return true;
    WordList pieces;
    const shaper::ShapingResult placed =
        shaper::ShapeText(pen, {text, PenX(), BaselineY(), m_glyphScale, m_wordGap}, pieces);
    if (!AddPieces(std::move(pieces))) return false;
    SetPenPosition(placed.penX, placed.baselineY);
    services_.ReportUndrawable(placed.undrawable);
    return true;
}

bool CMyView::TakeLetterSize() {
    shaper::ReadLetterSize(services_.FindLetterSizeCombo(), m_glyphScale);
    m_wordGap = shaper::WordGapAt(m_glyphScale);
    if (m_initialised == kInitialisedView) return true;
    InvalidateView();
    return false;
}
