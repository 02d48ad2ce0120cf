// Edit Word: the text of the selected letters goes into the text dialog, and
// a changed text is laid out in place of them, from the pen position they
// were laid out from. Symbols, which cannot be typed again, stay.

#include "document/parking.h"
#include "document/undrawn_letter.h"
#include "shaper/pens.h"
#include "view/letter_text.h"
#include "view/my_view.h"
#include "view/retype_start.h"
#include "view/retyped_letters.h"

namespace {

const shaper::Pen& PenOrPen01(const shaper::Pen* pen) { return pen ? *pen : shaper::Pen01(); }

// Whether OK, with the pen `chosen`, asks for a change: another text, or
// another pen for a text.
bool AsksForChange(const EnteredText& entered, const shaper::Pen* chosen, const TextRequest& request) {
    const shaper::Pen* laidWith = request.penNumber ? shaper::FindPen(*request.penNumber) : nullptr;
    const bool otherPen = PenOrPen01(chosen).number != PenOrPen01(laidWith).number;
    return entered.text != request.text || (otherPen && !entered.text.empty());
}

// The retyped letter whose place tells where the text was laid out from: the
// first one drawn, as letters that no pen draws have no place; the first one
// when none is drawn.
const Letters* StartLetter(const Retyped& retyped) {
    const Letters* first = nullptr;
    for (const Letters* letter : retyped.letters) {
        if (!IsRetyped(*letter)) continue;
        if (letter->m_glyphKey != -1) return letter;
        if (!first) first = letter;
    }
    return first;
}

}  // namespace

// A text the composition cannot take keeps the selection, so that another
// text can be tried at once.
void CMyView::OnEditWord() {
    if (!selection_.HasSelBox()) return;
    const TextRequest request = RetypeRequest();
    if (const std::optional<EnteredText> entered = services_.AskForText(request))
        if (AsksForChange(*entered, ChosenPen(*entered), request) && !Retype(*entered)) return;
    DeselectAll();
}

// The dialog opens over the middle of the view, on the pen of the letters.
TextRequest CMyView::RetypeRequest() const {
    const Retyped retyped = FindRetyped(Words());
    TextRequest request;
    request.text = TextOf(retyped);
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
// that lays the text out. A text the composition cannot take leaves the pen
// where it was.
bool CMyView::Retype(const EnteredText& entered) {
    const Retyped retyped = FindRetyped(Words());
    const float penX = PenX(), baselineY = BaselineY();
    if (const Letters* first = StartLetter(retyped)) StartRetyping(*first, TextOf(retyped));
    const bool laidOut = ShapeTextAfter(PenOrPen01(ChosenPen(entered)), entered.text, [](WordList& words) {
        for (const auto& word : words)
            for (const auto& letter : word->m_letters)
                if (IsRetyped(*letter)) DeleteAndPark(*letter);
    });
    if (!laidOut) SetPenPosition(penX, baselineY);
    return laidOut;
}

// The pen position that the retyped text, laid out again with the pen of
// its first letter, puts that letter in its place from; the letter's join
// point when the text places no letter, or, for a letter that no pen draws,
// where it was typed.
void CMyView::StartRetyping(const Letters& first, const std::u16string& retypedText) {
    const shaper::Pen* laidWith = shaper::FindPen(first.m_penNumber);
    const std::optional<PenStart> start = StartOfLaidOutText(laidWith ? *laidWith : shaper::Pen01(), retypedText, first);
    if (start) {
        SetPenPosition(start->penX, start->baselineY);
    } else if (first.m_glyphKey == -1) {
        const TypedAt typed = UndrawnTypedAt(first);
        SetPenPosition(typed.penX, typed.lineY);
    } else {
        SetPenPosition(first.m_x - first.m_metrics.entryDx, first.m_y - first.m_metrics.entryDy);
    }
}
