// Moving the selection by dragging it, and selecting pieces with a band.

#include <algorithm>

#include "view/feedback_pens.h"
#include "view/my_view.h"
#include "view/selection.h"

void CMyView::StartMove(Point point) {
    m_lastDragPoint = point;
    m_movingSelection = 1;
    m_showSelBox = 1;
    m_selection.m_hasSelBox = 1;
    StartDrag();
}

// The frame moves by whole client pixels; the letters stay until the release.
void CMyView::MoveFeedback(Point point) {
    m_showSelBox = 1;
    DeviceBox& frame = m_selection.m_selBoxDevice;
    XorFrame(frame, kMoveFramePen);
    const float dx = float(point.x - m_lastDragPoint.x);
    const float dy = float(point.y - m_lastDragPoint.y);
    frame.Offset(dx, dy);
    XorFrame(frame, kMoveFramePen);
    m_lastDragPoint = point;
}

// The letters move by the logical distance from the press to the release,
// which at a zoom other than 1 differs from the frame's pixels; the box is
// then measured again from the moved letters.
void CMyView::CommitMove(Point release) {
    m_movingSelection = 0;
    m_showSelBox = 0;
    EndDrag();
    InvalidatePadded(ToDevice(m_selection.m_selBoxLogical));
    const float dx = float(release.x - m_pressPoint.x);
    const float dy = float(release.y - m_pressPoint.y);
    for (auto& word : m_words)
        for (auto& letter : word->m_letters) {
            if (!letter->m_selected) continue;
            letter->m_x += dx;
            letter->m_y += dy;
            letter->m_markX += dx;
            letter->m_markY += dy;
        }
    const DeviceBox dragged = m_selection.m_selBoxDevice;
    CalcSelectionBox();
    InvalidatePadded(dragged);
    InvalidatePadded(m_selection.m_selBoxDevice);
    PushUndoSnapshot();
}

void CMyView::CommitBand(Point release) {
    m_bandSelecting = 0;
    EndDrag();
    if (GetWindow()) {
        auto dc = GetWindow()->GetClientDC();
        OnPrepareDC(*dc);
        DrawRubberBand(*dc, m_bandRect);
    }
    const LogicalBox band{.right = float(std::max(m_pressPoint.x, release.x)),
                          .left = float(std::min(m_pressPoint.x, release.x)),
                          .top = float(std::min(m_pressPoint.y, release.y)),
                          .bottom = float(std::max(m_pressPoint.y, release.y))};
    m_selection.m_selBoxLogical = {};
    const std::optional<LogicalBox> box = SelectWordsInBand(m_words, band);
    if (!box) return;
    SetSelectionBox(*box);
    m_selection.m_hasSelBox = 1;
    InvalidatePadded(m_selection.m_selBoxDevice);
}

// The client box follows the logical one wherever the page has scrolled.
void CMyView::RefreshSelectionDevice() {
    if (m_selection.Exists()) m_selection.m_selBoxDevice = ToDevice(m_selection.m_selBoxLogical);
}
