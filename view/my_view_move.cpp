// Moving the selection by dragging it: an inverting frame follows the
// pointer, and the release moves the selected letters with their marks as
// one edit.

#include "view/feedback_pens.h"
#include "view/letter_edits.h"
#include "view/my_view.h"

void CMyView::StartMove(Point point) {
    StartDrag(MoveDrag{.lastDragPoint = point, .frame = selection_.SelBoxDevice()});
}

// The frame moves by whole client pixels; the letters stay until the release.
void CMyView::MoveFeedback(MoveDrag& move, Point point) {
    XorFrame(move.frame, kMoveFramePen);
    move.frame.Offset(float(point.x - move.lastDragPoint.x), float(point.y - move.lastDragPoint.y));
    XorFrame(move.frame, kMoveFramePen);
    move.lastDragPoint = point;
}

// The letters move by the logical distance from the press to the release,
// which at a zoom other than 1 differs from the frame's pixels; the box is
// then measured again from the moved letters.
void CMyView::CommitMove(Point release) { ApplyDragDistance(release, MoveSelected); }

// A press and release that moves nothing is no edit: it records no undo
// step, so the redo history and the saved state stay.
void CMyView::ApplyDragDistance(Point release, void (*move)(WordList&, float, float)) {
    const float dx = float(release.x - m_pressPoint.x);
    const float dy = float(release.y - m_pressPoint.y);
    ApplyEdit([=](WordList& words) {
        if (dx == 0 && dy == 0) return false;
        move(words, dx, dy);
        return true;
    });
}

void CMyView::DrawMoveFrame(Surface& client, const MoveDrag& move) const {
    client.SelectPen(kMoveFramePen);
    client.Rectangle(move.frame.Truncated());
}
