// Guide lines: added by Alt and a press or by guide mode's next press, taken
// by a press near one and dragged up or down. They are not part of the
// composition, so no change of them is recorded for undo.

#include "platform/base/ui_services.h"
#include "view/feedback_pens.h"
#include "view/guide_lines.h"
#include "view/my_view.h"

namespace {

// Where a dragged guide line's own drawing waits, above the page.
constexpr int32_t kHiddenGuideY = -10;

}  // namespace

void CMyView::AddGuideLine(Point point) {
    m_pressPoint = ClickToLogical(point);
    m_guideLines.push_back(m_pressPoint);
    InvalidateView();
}

bool CMyView::TakeGuideLine(Point point) {
    const std::optional<size_t> guide = FindGuideNear(m_guideLines, m_pressPoint.y);
    if (!guide) return false;
    m_currentGuide = int32_t(*guide);
    StartDrag(GuideDrag{.line = *guide,
                        .takenY = m_guideLines[*guide].y,
                        .dragGuideY = float(point.y),
                        .guideFirstMove = true,
                        .lastDragPoint = point});
    m_guideLines[*guide].y = kHiddenGuideY;
    InvalidateView();
    return true;
}

void CMyView::GuideFeedback(GuideDrag& guide, Point point) {
    if (!GetWindow()) return;
    auto client = GetWindow()->GetClientDC();
    if (!guide.guideFirstMove) XorGuideLine(*client, guide);
    guide.dragGuideY += float(point.y - guide.lastDragPoint.y);
    XorGuideLine(*client, guide);
    guide.lastDragPoint = point;
    guide.guideFirstMove = false;
}

// The inverting line spans the page as the drawn guide lines do.
void CMyView::XorGuideLine(Surface& client, const GuideDrag& guide) const {
    const int32_t y = TruncToInt(guide.dragGuideY);
    client.SetROP2(platform::gfx::RasterOp::NotXorPen);
    client.SelectPen(kGuideDragPen);
    client.MoveTo({TruncToInt(LogicalToClientX(float(PageBox().left))), y});
    client.LineTo({TruncToInt(LogicalToClientX(float(PageBox().right))), y});
}

// Guide lines are only ever added, so the line a drag took is still there.
CMyView::Point* CMyView::DraggedLine(const GuideDrag& guide) {
    return guide.line < m_guideLines.size() ? &m_guideLines[guide.line] : nullptr;
}

void CMyView::CommitGuide(const GuideDrag& guide, Point release) {
    if (Point* line = DraggedLine(guide)) line->y = release.y;
    InvalidateView();
}

void CMyView::CancelGuide(const GuideDrag& guide) {
    if (Point* line = DraggedLine(guide)) line->y = guide.takenY;
}

void CMyView::OnGuideMode() { m_guideMode = m_guideMode ? 0 : 1; }

void CMyView::OnUpdateGuideMode(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(m_guideMode != 0);
    cmdUI.Enable(true);
}
