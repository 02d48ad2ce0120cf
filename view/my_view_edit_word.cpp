// Edit Word: the text of the selected letters goes into the text dialog, and
// a changed text is laid out in place of them, from the pen position they
// were laid out from. Symbols, which cannot be typed again, stay.

#include "shaper/pens.h"
#include "view/my_view.h"
#include "view/retype_plan.h"
#include "view/retyped_letters.h"
#include "view/retyped_texts.h"

namespace {

const shaper::Pen& PenOrPen01(const shaper::Pen* pen) { return pen ? *pen : shaper::Pen01(); }

// Whether OK, with the pen `chosen`, asks for a change: another text, or
// another pen for a text.
bool AsksForChange(const EnteredText& entered, const shaper::Pen* chosen, const TextRequest& request) {
    const shaper::Pen* laidWith = request.penNumber ? shaper::FindPen(*request.penNumber) : nullptr;
    const bool otherPen = PenOrPen01(chosen).number != PenOrPen01(laidWith).number;
    return entered.text != request.text || (otherPen && !entered.text.empty());
}

}  // namespace

// Cancel keeps the selection as it was, and so does a text the composition
// cannot take, so that another text can be tried at once.
void CMyView::OnEditWord() {
    if (!selection_.HasSelBox()) return;
    const TextRequest request = RetypeRequest();
    const std::optional<EnteredText> entered = services_.AskForText(request);
    if (!entered) return;
    if (AsksForChange(*entered, ChosenPen(*entered), request) && !Retype(*entered)) return;
    DeselectAll();
}

// The dialog opens over the middle of the view, on the pen of the letters.
TextRequest CMyView::RetypeRequest() const {
    const Retyped retyped = FindRetyped(Words());
    TextRequest request;
    request.text = ShowTexts(retyped).text;
    if (!retyped.letters.empty()) {
        request.anchor = ViewCenterOnScreen();
        request.penNumber = retyped.letters.front()->m_penNumber;
    }
    return request;
}

CMyView::Point CMyView::ViewCenterOnScreen() const {
    if (!GetWindow()) return {};
    const Rect client = GetWindow()->GetClientRect();
    return GetWindow()->ClientToScreen({(client.left + client.right) / 2, (client.top + client.bottom) / 2});
}

// The letters are found again after the dialog, and deleted in the same edit
// that lays the changed parts out, each from where its first text started.
// The pen is left where the last of them ends; a text the composition
// cannot take leaves it where it was.
bool CMyView::Retype(const EnteredText& entered) {
    const shaper::Pen& pen = PenOrPen01(ChosenPen(entered));
    if (!TakeLetterSize()) return true;
    const std::vector<RetypedPart> parts = PlanRetype(Words(), entered.text, pen);
    WordList pieces;
    std::vector<size_t> counts;
    std::vector<PenStart> ends;
    int undrawable = 0;
    for (const RetypedPart& part : parts) {
        const PenStart start = part.start.value_or(PenStart{PenX(), BaselineY()});
        const size_t before = pieces.size();
        const shaper::ShapingResult placed =
            shaper::ShapeText(pen, {part.text, start.penX, start.baselineY, m_glyphScale, m_wordGap}, pieces);
        counts.push_back(pieces.size() - before);
        ends.push_back({placed.penX, placed.baselineY});
        undrawable += placed.undrawable;
    }
    if (parts.empty()) return true;
    const auto prepare = [&parts, &ends](WordList& words) { DeleteAndFollow(words, parts, ends); };
    const auto arrange = [&parts, &counts](WordList& words, size_t firstAdded) {
        PutInPlace(words, firstAdded, parts, counts);
    };
    if (!AddPieces(std::move(pieces), prepare, arrange)) return false;
    SetPenPosition(ends.back().penX, ends.back().baselineY);
    services_.ReportUndrawable(undrawable);
    return true;
}
