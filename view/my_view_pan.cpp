// Panning a zoomed page: a Ctrl press arms it, and each move with Ctrl held
// scrolls the page so that it follows the pointer. The pointer near the
// window's edge or the release disarms it (my_view_drag.cpp).

#include "view/my_view.h"

namespace {

// The zoom scale above which Ctrl and a drag pan.
constexpr float kSmallestPanningZoom = 1.03f;

}  // namespace

void CMyView::ArmPanning(Point point) { StartDrag(Panning{.panPoint = point}); }

// Scrolls by the pointer's movement since the last pan, within the scroll
// limits.
bool CMyView::PanTo(Panning& pan, Point point) {
    if (!(ZoomScale() > kSmallestPanningZoom) || !GetWindow()) return false;
    const Point position = GetWindow()->GetScrollBarPosition();
    GetWindow()->ScrollToPosition({position.x + pan.panPoint.x - point.x, position.y + pan.panPoint.y - point.y});
    pan.panPoint = point;
    return true;
}
