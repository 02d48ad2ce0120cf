// Selecting pieces with a band: the press clears the selection, the band's
// free corner follows the pointer, and the release selects every piece that
// has a letter centred inside the band.

#include <algorithm>

#include "view/my_view.h"

void CMyView::StartBand(Point point) {
    ClearSelection();
    StartDrag(BandDrag{});
    ClientToLogical(point);
    m_bandRect = {point.x, point.y, point.x, point.y};
}

void CMyView::BandFeedback(Point point) { DragBandCorner(point); }

void CMyView::CommitBand(Point release) {
    DrawBand();
    const LogicalBox band{.left = float(std::min(m_pressPoint.x, release.x)),
                          .top = float(std::min(m_pressPoint.y, release.y)),
                          .right = float(std::max(m_pressPoint.x, release.x)),
                          .bottom = float(std::max(m_pressPoint.y, release.y))};
    selection_.SelectBand(m_words, band);
    if (selection_.HasSelBox()) InvalidatePadded(selection_.SelBoxDevice());
}

// The band is inverted: drawing it again erases it.
void CMyView::DrawBand() {
    if (!GetWindow()) return;
    auto dc = GetWindow()->GetClientDC();
    OnPrepareDC(*dc);
    DrawRubberBand(*dc, m_bandRect);
}
