// Dragging a mark on its own: the press selects the mark alone, an inverting
// frame follows the pointer, and the release moves the mark, not its letter,
// as one edit.

#include "metrics/glyph_metrics.h"
#include "view/feedback_pens.h"
#include "view/letter_edits.h"
#include "view/my_view.h"

void CMyView::StartMarkDrag(Point point, LetterPlace place) {
    selection_.SelectMarkAlone(Words(), place);
    const Letters& letter = LetterAt(Words(), place);
    const GlyphMetrics mark = GetGlyphMetrics(letter.m_markKey, letter.m_scale);
    const LogicalBox box{.left = letter.m_markX,
                         .top = letter.m_markY,
                         .right = letter.m_markX + mark.boxWidth,
                         .bottom = letter.m_markY + mark.boxHeight};
    StartDrag(MarkDrag{.markBoxLogical = box, .markBoxDevice = ToDevice(box), .lastMarkDragPoint = point});
}

void CMyView::MarkFeedback(MarkDrag& mark, Point point) {
    XorFrame(mark.markBoxDevice, kMoveFramePen);
    mark.markBoxDevice.Offset(float(point.x - mark.lastMarkDragPoint.x), float(point.y - mark.lastMarkDragPoint.y));
    XorFrame(mark.markBoxDevice, kMoveFramePen);
    mark.lastMarkDragPoint = point;
}

// The mark stays selected alone.
void CMyView::CommitMarkDrag(const MarkDrag& mark, Point release) {
    InvalidatePadded(ToDevice(mark.markBoxLogical));
    InvalidatePadded(mark.markBoxDevice);
    ApplyDragDistance(release, MoveSelectedMarks);
}

void CMyView::DrawMarkFrame(Surface& client, const MarkDrag& mark) const {
    client.SelectPen(kMoveFramePen);
    client.Rectangle(mark.markBoxDevice.Truncated());
}
