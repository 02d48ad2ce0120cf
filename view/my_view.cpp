/*
 * Sets up the canvas view. The constructor ties it to the document's composition and the services,
 * and wires the message map. OnInitialUpdate gives the starting zoom sizes, cursors, glyph scale,
 * pen position and word gap, reads the grid choice from the profile, measures the selection and
 * fits the page, and only then marks the view initialised. ToggleGrid writes the choice back to
 * the same profile entry, so the next view starts with it.
 */
#include "view/my_view.h"

#include "document/my_doc.h"
#include "platform/base/profile.h"
#include "platform/base/ui_services.h"
#include "resources/cursor_ids.h"
#include "resources/settings_names.h"
#include "shaper/shaping_run.h"
#include "view/page_extent.h"

namespace {

constexpr int32_t kStartPageWidth = 1400;
constexpr int32_t kStartPageHeight = 800;
constexpr int32_t kSizingPaints = 3;
constexpr float kStartWordGap = 30.0f;
constexpr int kDefaultGrid = 1;

}  // namespace

CMyView::CMyView(CMyDoc& document, ViewServices& services)
    : CZoomView(document),
      composition_(document.m_composition),
      services_(services) {
    ConnectMessageMap();
}

void CMyView::OnInitialUpdate() {
    SetZoomSizes(kStartPageWidth, kStartPageHeight);
    LoadCursors();
    m_sizingPaints = kSizingPaints;
    m_glyphScale = shaper::kStartGlyphScale;
    SetPenPosition(shaper::kStartPenX, shaper::kStartBaselineY);
    m_wordGap = kStartWordGap;
    // With no profile entry the grid is shown, since IsGridShown treats any nonzero value as on.
    m_grid = services_.GetProfile().GetProfileInt(res::kCanvasSection, res::kGridEntry, kDefaultGrid);
    selection_.Recompute(Words());
    FitPageToLetters();
    m_initialised = 1;
}

void CMyView::FitPageToLetters() { SetPageBox(PageTakingIn(CanvasSize(), LettersExtent(Words()))); }

void CMyView::LoadCursors() {
    // Every symbol tool gets the same cursor.
    m_symbolCursors.fill(IDC_SYMBOL_TOOL);
    m_defaultCursor = IDC_CANVAS;
    m_zoomInCursor = IDC_ZOOM_IN;
    m_zoomOutCursor = IDC_ZOOM_OUT;
}

void CMyView::ToggleGrid() {
    // Any nonzero value turns off: a stored 2 becomes 0, then 1.
    m_grid = m_grid == 0 ? 1 : 0;
    services_.GetProfile().WriteProfileInt(res::kCanvasSection, res::kGridEntry, m_grid);
    InvalidateView();
}

void CMyView::InvalidateView() {
    // Does nothing while the view has no window; true asks for the erase.
    if (GetWindow()) GetWindow()->Invalidate(true);
}

void CMyView::OnUpdateAlwaysEnabled(platform::CmdUI& cmdUI) const { cmdUI.Enable(true); }
