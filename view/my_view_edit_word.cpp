// Edit Word: the text of the selected letters goes into the text dialog, and
// the confirmed text is laid out where the first of them joined, in place of
// them. Letters that cannot be typed again (symbols, line breaks) stay.

#include <vector>

#include "document/parking.h"
#include "shaper/pens.h"
#include "view/letter_text.h"
#include "view/my_view.h"

namespace {

bool IsRetyped(const Letters& letter) {
    return letter.m_selected && !letter.m_locked && !letter.m_deleted && !LetterToString(letter.m_code).empty();
}

}  // namespace

void CMyView::OnEditWord() {
    if (!selection_.HasSelBox()) return;
    CancelDrag();
    std::vector<const Letters*> retyped;
    for (const auto& word : m_words)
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
    if (const std::optional<EnteredText> entered = services_.AskForText(request)) Retype(*entered);
    ClearSelection();
}

CMyView::Point CMyView::ViewCenterOnScreen() const {
    if (!GetWindow()) return {};
    const Rect client = GetWindow()->GetClientRect();
    return GetWindow()->ClientToScreen({(client.left + client.right) / 2, (client.top + client.bottom) / 2});
}

void CMyView::Retype(const EnteredText& entered) {
    const shaper::Pen* chosen = ChosenPen(entered);
    bool first = true;
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters) {
            if (!IsRetyped(*letter)) continue;
            if (first) {
                m_penX = letter->m_x - letter->m_metrics.entryDx;
                m_baselineY = letter->m_y - letter->m_metrics.entryDy;
                first = false;
            }
            DeleteAndPark(*letter);
        }
    ShapeText(chosen ? *chosen : shaper::Pen01(), entered.text);
}
