// Dragging a mark on its own: the press selects the mark alone, an inverting
// frame follows the pointer, and the release moves the mark, not its letter.

#include "metrics/glyph_metrics.h"
#include "view/feedback_pens.h"
#include "view/my_view.h"

void CMyView::StartMarkDrag(Point point, Letters& letter) {
    letter.m_markSelected = true;
    const GlyphMetrics mark = GetGlyphMetrics(letter.m_markKey, letter.m_scale);
    m_mark.m_markBoxLogical = {.right = letter.m_markX + mark.boxWidth,
                               .left = letter.m_markX,
                               .top = letter.m_markY,
                               .bottom = letter.m_markY + mark.boxHeight};
    m_markDragging = 1;
    m_markSelectedAlone = 1;
    StartDrag();
    m_mark.m_lastMarkDragPoint = point;
    m_mark.m_markBoxDevice = ToDevice(m_mark.m_markBoxLogical);
}

void CMyView::MarkFeedback(Point point) {
    DeviceBox& frame = m_mark.m_markBoxDevice;
    XorFrame(frame, kMoveFramePen);
    const float dx = float(point.x - m_mark.m_lastMarkDragPoint.x);
    const float dy = float(point.y - m_mark.m_lastMarkDragPoint.y);
    frame.Offset(dx, dy);
    XorFrame(frame, kMoveFramePen);
    m_mark.m_lastMarkDragPoint = point;
}

void CMyView::CommitMarkDrag(Point release) {
    m_markDragging = 0;
    EndDrag();
    InvalidatePadded(ToDevice(m_mark.m_markBoxLogical));
    const float dx = float(release.x - m_pressPoint.x);
    const float dy = float(release.y - m_pressPoint.y);
    for (auto& word : m_words)
        for (auto& letter : word->m_letters)
            if (letter->m_markSelected) {
                letter->m_markX += dx;
                letter->m_markY += dy;
            }
    InvalidatePadded(m_mark.m_markBoxDevice);
    CalcSelectionBox();
    PushUndoSnapshot();
}
