// Panning a zoomed page: a Ctrl press arms it, and each move with Ctrl held
// scrolls the page so that it follows the pointer.

#include "view/my_view.h"

namespace {

// Client pixels from the window's edge that disarm panning.
constexpr int32_t kPanDisarmMargin = 10;
// The zoom scale above which Ctrl and a drag pan.
constexpr float kSmallestPanningZoom = 1.03f;

}  // namespace

void CMyView::ArmPanning(Point point) {
    m_pan.m_panPoint = point;
    m_pan.m_panArmed = 1;
}

void CMyView::DisarmPanningNearEdges(Point point) {
    const Rect client = GetClientRect();
    if (point.x < client.left + kPanDisarmMargin || point.y < client.top + kPanDisarmMargin ||
        point.x > client.right - kPanDisarmMargin || point.y > client.bottom - kPanDisarmMargin)
        m_pan.m_panArmed = 0;
}

// Scrolls by the pointer's movement since the last pan, within the scroll
// limits; false when panning is not armed or the page is not zoomed in.
bool CMyView::PanTo(Point point) {
    if (!m_pan.m_panArmed || !(m_zoomScale > kSmallestPanningZoom) || !GetWindow()) return false;
    const Point position = GetWindow()->GetScrollBarPosition();
    GetWindow()->ScrollToPosition(
        {position.x + m_pan.m_panPoint.x - point.x, position.y + m_pan.m_panPoint.y - point.y});
    m_pan.m_panPoint = point;
    return true;
}
