// The pointer's moves and the left button's release: each drag draws its
// inverting feedback while the pointer moves and commits once at the release.
// A drag is cancelled, with nothing changed, when the pointer comes near the
// window's edge (a guide line and the zoom band go on following it), when
// the window loses the mouse or the focus, and when another button is
// pressed; that press does nothing else. Zooming waits for the drag to end.

#include <utility>

#include "platform/gfx/surface.h"
#include "view/my_view.h"

namespace {

// Client pixels from the window's edge that cancel a drag.
constexpr int32_t kDragCancelMargin = 5;
// Client pixels from the window's edge that disarm panning.
constexpr int32_t kPanDisarmMargin = 10;

bool NearEdge(const platform::Rect& client, platform::Point point, int32_t margin) {
    return point.x < client.left + margin || point.y < client.top + margin || point.x > client.right - margin ||
           point.y > client.bottom - margin;
}

// The kinds that the pointer near the window's edge cancels.
bool CancelledNearEdge(const Drag& drag) {
    return std::holds_alternative<BandDrag>(drag) || std::holds_alternative<MoveDrag>(drag) ||
           std::holds_alternative<ResizeDrag>(drag) || std::holds_alternative<MarkDrag>(drag);
}

}  // namespace

bool CMyView::IsDragging() const {
    return !std::holds_alternative<std::monostate>(drag_) && !std::holds_alternative<Panning>(drag_);
}

void CMyView::StartDrag(Drag drag) {
    drag_ = std::move(drag);
    if (IsDragging() && GetWindow()) GetWindow()->SetCapture();
}

void CMyView::OnMouseMove(uint32_t flags, Point point) {
    if (auto* pan = std::get_if<Panning>(&drag_)) {
        if (NearEdge(GetClientRect(), point, kPanDisarmMargin))
            drag_ = std::monostate{};
        else if (flags & platform::MK_CONTROL)
            PanTo(*pan, point);
        return;
    }
    std::visit(DragVisitor{
                   [&](BandDrag&) { DragBandCorner(point); },
                   [&](ZoomBandDrag&) { DragBandCorner(point); },
                   [&](MoveDrag& move) { MoveFeedback(move, point); },
                   [&](ResizeDrag& resize) { ResizeFeedback(resize, point); },
                   [&](MarkDrag& mark) { MarkFeedback(mark, point); },
                   [&](GuideDrag& guide) { GuideFeedback(guide, point); },
                   [](auto&) {},
               },
               drag_);
    if (CancelledNearEdge(drag_) && NearEdge(GetClientRect(), point, kDragCancelMargin)) CancelDrag();
}

// The drag ends before it commits, so that releasing the mouse finds none.
void CMyView::OnLButtonUp(uint32_t, Point point) {
    const Point logical = ClickToLogical(point);
    m_guideMode = 0;
    const Drag ended = std::exchange(drag_, std::monostate{});
    if (GetWindow() && GetWindow()->HasCapture()) GetWindow()->ReleaseCapture();
    std::visit(DragVisitor{
                   [&](const BandDrag&) { CommitBand(logical); },
                   [&](const ZoomBandDrag&) { CommitZoomBand(); },
                   [&](const ZoomOutClick&) { ZoomOutAt(point); },
                   [&](const MoveDrag&) { CommitMove(logical); },
                   [&](const ResizeDrag& resize) { CommitResize(resize); },
                   [&](const MarkDrag& mark) { CommitMarkDrag(mark, logical); },
                   [&](const GuideDrag& guide) { CommitGuide(guide, logical); },
                   [](const auto&) {},
               },
               ended);
}

// The repaint removes every drag's inverting feedback; a dragged guide line
// goes back where it was taken.
bool CMyView::CancelDrag() {
    const Drag cancelled = std::exchange(drag_, std::monostate{});
    if (std::holds_alternative<std::monostate>(cancelled)) return false;
    if (const auto* guide = std::get_if<GuideDrag>(&cancelled)) CancelGuide(*guide);
    if (GetWindow() && GetWindow()->HasCapture()) GetWindow()->ReleaseCapture();
    InvalidateView();
    return true;
}

void CMyView::OnCaptureChanged() { CancelDrag(); }

void CMyView::OnKillFocus() { CancelDrag(); }

void CMyView::OnMButtonDown(uint32_t, Point) { CancelDrag(); }

// The frames follow the pointer in window pixels, and the release turns the
// pointer's way into logical units at the zoom of that moment: a zoom in
// between would drop the letters away from their frame. The wheel without
// Ctrl still scrolls, which the frames and the release agree on.
bool CMyView::OnMouseWheel(uint32_t flags, int delta, Point point) {
    if ((flags & platform::MK_CONTROL) && IsDragging()) return true;
    return CZoomView::OnMouseWheel(flags, delta, point);
}

// Inverting, as the feedback of the moves is: the next move's erasing takes
// exactly this drawing away.
void CMyView::DrawDragFeedback(Surface& client) {
    client.SetROP2(platform::gfx::RasterOp::NotXorPen);
    std::visit(DragVisitor{
                   [&](const BandDrag&) { DrawBand(); },
                   [&](const ZoomBandDrag&) { DrawBand(); },
                   [&](const MoveDrag& move) { DrawMoveFrame(client, move); },
                   [&](const ResizeDrag& resize) { DrawResizeFrame(client, resize.frame, false); },
                   [&](const MarkDrag& mark) { DrawMarkFrame(client, mark); },
                   [&](const GuideDrag& guide) {
                       if (!guide.guideFirstMove) XorGuideLine(client, guide);
                   },
                   [](const auto&) {},
               },
               drag_);
}

void CMyView::XorFrame(const DeviceBox& box, const platform::gfx::Pen& pen) {
    if (!GetWindow()) return;
    auto dc = GetWindow()->GetClientDC();
    dc->SetROP2(platform::gfx::RasterOp::NotXorPen);
    dc->SelectPen(pen);
    dc->SelectHollowBrush();
    dc->Rectangle(box.Truncated());
}
