// Bands: the selecting band clears the selection at the press and selects
// every piece that has a letter centred inside it at the release; the zoom
// tool's band zooms the page to it at the release. Their free corner follows
// the pointer.

#include <algorithm>

#include "view/my_view.h"

void CMyView::StartBand(Point point) {
    DeselectAll();
    StartDrag(BandDrag{});
    AnchorBand(point);
}

void CMyView::CommitBand(Point release) {
    DrawBand();
    const LogicalBox band{.left = float(std::min(m_pressPoint.x, release.x)),
                          .top = float(std::min(m_pressPoint.y, release.y)),
                          .right = float(std::max(m_pressPoint.x, release.x)),
                          .bottom = float(std::max(m_pressPoint.y, release.y))};
    selection_.SelectBand(Words(), band);
    if (selection_.HasSelBox()) InvalidatePadded(selection_.SelBoxDevice());
}

void CMyView::StartZoomBand(Point point) {
    StartDrag(ZoomBandDrag{});
    AnchorBand(point);
}

// The zoom disarms the tool.
void CMyView::CommitZoomBand() {
    DrawBand();
    ZoomToRect(BandRect());
    DisarmZoomTool();
    OnSetCursor();
}

// The band is inverted: drawing it again erases it.
void CMyView::DrawBand() {
    if (!GetWindow()) return;
    auto dc = GetWindow()->GetClientDC();
    OnPrepareDC(*dc);
    DrawRubberBand(*dc, BandRect());
}
