// The left button's press on the canvas. Its branches, in order, each ending
// the press when it applies: Ctrl arms panning; Alt or guide mode adds a
// guide line; an armed zoom tool takes the press, the zoom-in tool starting
// its band, the zoom-out tool a click that zooms out at its release; resize
// mode grabs a handle, moves the selection or leaves the mode; a press inside
// the selection box toggles a piece with Shift or else moves the selection; a
// mark is dragged on its own; a letter selects its piece and moves the
// selection; a guide line is taken; anything else starts a band.

#include "shaper/letter_size.h"
#include "view/hit_test.h"
#include "view/my_view.h"

void CMyView::OnLButtonDown(uint32_t flags, Point point) {
    CancelDrag();
    m_currentGuide = -1;
    if (flags & platform::MK_CONTROL) {
        ArmPanning(point);
        return;
    }
    if ((flags & platform::MK_ALT) || m_guideMode) {
        AddGuideLine(point);
        return;
    }
    if (ZoomMode() != kNoZoomTool) {
        if (ZoomMode() == kZoomInTool)
            StartZoomBand(point);
        else
            StartDrag(ZoomOutClick{});
        return;
    }
    m_pressPoint = ClickToLogical(point);
    if (PlaceArmedSymbol(m_pressPoint)) return;
    if (selection_.ResizeMode()) {
        PressInResizeMode(point);
        return;
    }
    const std::optional<LetterPlace> hit = HitLetter(Words(), m_pressPoint);
    if (selection_.HasSelBox() && selection_.SelBoxDevice().Contains(point)) {
        PressInsideSelection(flags, point, hit);
        return;
    }
    if (PressOnMark(point)) return;
    if (hit) {
        PressOnLetter(flags, point, *hit);
        return;
    }
    if (TakeGuideLine(point)) return;
    StartBand(point);
}

// With Shift the piece under the press changes its selection; without, the
// selection moves as whole pieces.
void CMyView::PressInsideSelection(uint32_t flags, Point point, std::optional<LetterPlace> hit) {
    if (flags & platform::MK_SHIFT) {
        if (hit) ToggleWord(*hit);
        return;
    }
    CalcSelectedWordsBox();
    StartMove(point);
    InvalidatePadded(selection_.SelBoxDevice());
}

void CMyView::ToggleWord(LetterPlace hit) {
    selection_.TogglePiece(Words(), hit.word);
    InvalidateView();
}

bool CMyView::PressOnMark(Point point) {
    const bool wasAlone = selection_.MarkSelectedAlone();
    const std::optional<LetterPlace> mark = HitMark(Words(), m_pressPoint);
    if (mark) {
        DeselectAll();
        StartMarkDrag(point, *mark);
    }
    if (wasAlone || selection_.MarkSelectedAlone()) InvalidatePadded(selection_.SelBoxDevice());
    return mark.has_value();
}

// A press on an unselected piece selects it alone, or with Shift in
// addition; a press on a selected piece keeps the selection.
void CMyView::PressOnLetter(uint32_t flags, Point point, LetterPlace hit) {
    const Letters& letter = LetterAt(Words(), hit);
    const bool keepOthers = letter.m_selected || (flags & platform::MK_SHIFT);
    if (const std::optional<LogicalBox> dropped = selection_.SelectPiece(Words(), hit.word, keepOthers))
        InvalidatePadded(ToDevice(*dropped));
    MirrorLetterSize(letter.m_scale);
    StartMove(point);
}

void CMyView::MirrorLetterSize(float scale) {
    m_glyphScale = scale;
    services_.SelectLetterSizeItem(shaper::LetterSizeItem(scale));
}
