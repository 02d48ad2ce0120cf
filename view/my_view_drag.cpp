// The pointer's moves and the left button's release: each drag draws its
// inverting feedback while the pointer moves and commits once at the release.
// A drag whose pointer comes near the window's edge is cancelled: nothing
// changes, and the drag flags are cleared with a repaint.

#include "platform/gfx/surface.h"
#include "view/my_view.h"

namespace {

// Client pixels from the window's edge that cancel a drag.
constexpr int32_t kDragCancelMargin = 5;

bool NearEdge(const platform::Rect& client, platform::Point point, int32_t margin) {
    return point.x < client.left + margin || point.y < client.top + margin || point.x > client.right - margin ||
           point.y > client.bottom - margin;
}

}  // namespace

void CMyView::OnMouseMove(uint32_t flags, Point point) {
    CZoomView::OnMouseMove(flags, point);
    DisarmPanningNearEdges(point);
    if ((flags & platform::MK_CONTROL) && PanTo(point)) return;
    if (m_resizing && m_dragging) ResizeFeedback(point);
    if (m_markDragging && m_dragging)
        MarkFeedback(point);
    else if (m_movingSelection && m_dragging)
        MoveFeedback(point);
    else if (m_guide.m_guideDragging)
        GuideFeedback(point);
    else if (m_bandSelecting && m_dragging)
        DragBandCorner(point);
    if (m_dragging) {
        if (!NearEdge(GetClientRect(), point, kDragCancelMargin)) return;
        CancelDrag();
    }
    ClearDragFlags();
}

// A dragged guide line goes on following the pointer and keeps the mouse
// until the release puts it down.
void CMyView::CancelDrag() {
    m_dragging = 0;
    if (!m_guide.m_guideDragging && GetWindow() && GetWindow()->HasCapture()) GetWindow()->ReleaseCapture();
}

void CMyView::ClearDragFlags() {
    for (int32_t* flag : {&m_bandSelecting, &m_movingSelection, &m_showSelBox})
        if (*flag) {
            *flag = 0;
            InvalidateView();
        }
    for (uint8_t* flag : {&m_markDragging, &m_resizing})
        if (*flag) {
            *flag = 0;
            InvalidateView();
        }
}

void CMyView::OnLButtonUp(uint32_t flags, Point point) {
    CZoomView::OnLButtonUp(flags, point);
    const Point logical = ClickToLogical(point);
    m_pan.m_panArmed = 0;
    m_guideMode = 0;
    if (m_guide.m_guideDragging) CommitGuide(logical);
    if (m_resizing)
        CommitResize();
    else if (m_markDragging)
        CommitMarkDrag(logical);
    else if (m_movingSelection)
        CommitMove(logical);
    else if (m_bandSelecting)
        CommitBand(logical);
}

void CMyView::OnCaptureChanged() { m_dragging = 0; }

void CMyView::EndDrag() {
    if (GetWindow()) GetWindow()->ReleaseCapture();
}

void CMyView::XorFrame(const DeviceBox& box, const platform::gfx::Pen& pen) {
    if (!GetWindow()) return;
    auto dc = GetWindow()->GetClientDC();
    dc->SetROP2(platform::gfx::RasterOp::NotXorPen);
    dc->SelectPen(pen);
    dc->SelectHollowBrush();
    dc->Rectangle(box.Truncated());
}
