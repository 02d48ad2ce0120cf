// Edit Word: the text of the selected letters goes into the text dialog, and
// the confirmed text is laid out in place of them, from the pen position they
// were laid out from. Letters that cannot be typed again (symbols, line
// breaks) stay.

#include <vector>

#include "document/parking.h"
#include "shaper/pens.h"
#include "view/letter_text.h"
#include "view/my_view.h"
#include "view/retype_start.h"

namespace {

bool IsRetyped(const Letters& letter) {
    return letter.m_selected && !letter.m_locked && !letter.m_deleted && !LetterToString(letter.m_code).empty();
}

}  // namespace

void CMyView::OnEditWord() {
    if (!selection_.HasSelBox()) return;
    std::vector<const Letters*> retyped;
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters)
            if (IsRetyped(*letter)) retyped.push_back(letter.get());
    TextRequest request;
    for (size_t k = 0; k < retyped.size(); ++k)
        request.text += RetypedText(*retyped[k], k + 1 < retyped.size() ? retyped[k + 1] : nullptr);
    // The dialog opens over the middle of the view, on the pen of the letters.
    if (!retyped.empty()) {
        request.anchor = ViewCenterOnScreen();
        request.penNumber = retyped.front()->m_penNumber;
    }
    if (const std::optional<EnteredText> entered = services_.AskForText(request))
        Retype(*entered, request.text, retyped.empty() ? nullptr : retyped.front());
    DeselectAll();
}

CMyView::Point CMyView::ViewCenterOnScreen() const {
    if (!GetWindow()) return {};
    const Rect client = GetWindow()->GetClientRect();
    return GetWindow()->ClientToScreen({(client.left + client.right) / 2, (client.top + client.bottom) / 2});
}

// The retyped letters are deleted in the same edit that lays the text out.
void CMyView::Retype(const EnteredText& entered, const std::u16string& retypedText, const Letters* first) {
    const shaper::Pen* chosen = ChosenPen(entered);
    if (first) StartRetyping(*first, retypedText);
    ShapeTextAfter(chosen ? *chosen : shaper::Pen01(), entered.text, [](WordList& words) {
        for (const auto& word : words)
            for (const auto& letter : word->m_letters)
                if (IsRetyped(*letter)) DeleteAndPark(*letter);
    });
}

// The pen position that the retyped text, laid out again with the pen of
// its first letter, puts that letter in its place from; the letter's join
// point when the text places no letter.
void CMyView::StartRetyping(const Letters& first, const std::u16string& retypedText) {
    const shaper::Pen* laidWith = shaper::FindPen(first.m_penNumber);
    const std::optional<PenStart> start = StartOfLaidOutText(laidWith ? *laidWith : shaper::Pen01(), retypedText, first);
    SetPenPosition(start ? start->penX : first.m_x - first.m_metrics.entryDx,
                   start ? start->baselineY : first.m_y - first.m_metrics.entryDy);
}
