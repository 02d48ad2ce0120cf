// Guide lines: added by Alt and a press or by guide mode's next press, taken
// by a press near one and dragged up or down. They are not part of the
// composition, so no change of them is recorded for undo.

#include "platform/base/ui_services.h"
#include "view/feedback_pens.h"
#include "view/my_view.h"

namespace {

// Where a dragged guide line's own drawing waits, above the page.
constexpr int32_t kHiddenGuideY = -10;

}  // namespace

void CMyView::AddGuideLine(Point point) {
    m_lastClickPoint = ClickToLogical(point);
    m_guideLines.push_back(m_lastClickPoint);
    InvalidateView();
}

bool CMyView::TakeGuideLine(Point point) {
    const std::optional<size_t> guide = FindGuideNear(m_guideLines, m_lastClickPoint.y);
    if (!guide) return false;
    m_lastDragPoint = point;
    m_guide.m_guideDragging = 1;
    m_guide.m_draggedGuide = m_currentGuide = int32_t(*guide);
    StartDrag();
    m_guideLines[*guide].y = kHiddenGuideY;
    m_guide.m_dragGuideY = float(point.y);
    m_guide.m_guideFirstMove = 1;
    InvalidateView();
    return true;
}

void CMyView::GuideFeedback(Point point) {
    if (!m_guide.m_guideFirstMove) XorGuideLine();
    m_guide.m_dragGuideY += float(point.y - m_lastDragPoint.y);
    XorGuideLine();
    m_lastDragPoint = point;
    m_guide.m_guideFirstMove = 0;
}

// The inverting line spans the page as the drawn guide lines do.
void CMyView::XorGuideLine() {
    if (!GetWindow()) return;
    auto dc = GetWindow()->GetClientDC();
    const int32_t y = TruncToInt(m_guide.m_dragGuideY);
    dc->SetROP2(platform::gfx::RasterOp::NotXorPen);
    dc->SelectPen(kGuideDragPen);
    dc->MoveTo({TruncToInt(LogicalToClientX(0.0f)), y});
    dc->LineTo({TruncToInt(LogicalToClientX(float(PageSize().cx))), y});
}

void CMyView::CommitGuide(Point release) {
    m_guideLines[size_t(m_guide.m_draggedGuide)].y = release.y;
    m_guide.m_guideDragging = 0;
    EndDrag();
    InvalidateView();
}

void CMyView::OnGuideMode() { m_guideMode = m_guideMode ? 0 : 1; }

void CMyView::OnUpdateGuideMode(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(m_guideMode != 0);
    cmdUI.Enable(true);
}
