/*
 * Turns a zoom scale into the view's logical-to-device mapping and drives it from the zoom tools,
 * the band, the wheel and Ctrl. The page's logical size is the mapping's window extent and its
 * zoomed size the viewport extent. Each zoom recomputes the zoomed size from the unzoomed one;
 * UpdateZoomPageSizes then derives the bar steps, updates the bars and repaints, and the view
 * recentres on an anchor. Clicks convert to logical units in integer arithmetic, and logical units
 * convert back to client pixels in single precision. Ctrl+wheel zooms about an anchor: a Ctrl key
 * press arms it, the next Ctrl+wheel turn takes it, and any key release drops it.
 */
#include "view/zoom_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/view/virtual_keys.h"
#include "view/device_units.h"

namespace {

using platform::Point;
using platform::Size;

// The tools and too-small bands step by 1.25 a click; each wheel notch steps by 1.04.
constexpr float kToolZoomFactor = 1.25f;
constexpr float kWheelZoomFactor = 1.04f;
// ZoomOut refuses any scale below this; ZoomFit does not check it.
constexpr float kSmallestZoomOutScale = 1.0f;
// A band shorter than this on screen on both sides counts as a click.
constexpr int32_t kSmallestBandPixels = 10;
// The default page step is a tenth of the zoomed page, and the line step a tenth of the page step.
constexpr int32_t kStepDivisor = 10;
// The largest zoomed page side: conversions stay exact in single precision
// and window coordinates stay far from overflowing.
constexpr float kLargestZoomedSide = 16777216.0f;
constexpr platform::gfx::Color kRubberBandGrey{130, 130, 130};

// The zoomed size of a page side, or nothing when it does not fit.
std::optional<int32_t> ZoomedSide(int32_t unzoomed, float scale) {
    // Example: 800 units at scale 1.25 give 1000 pixels.
    const float zoomed = std::trunc(float(unzoomed) * scale);
    // The negated test rejects NaN as well as sizes out of range.
    if (!(zoomed >= 0.0f && zoomed <= kLargestZoomedSide)) return std::nullopt;
    return static_cast<int32_t>(zoomed);
}

// ((client + offset) × unzoomed) ÷ zoomed, truncated, from the page's
// origin; the origin for an empty page.
int32_t ClickAxis(int32_t client, int32_t offset, int32_t unzoomed, int32_t zoomed, int32_t origin) {
    // Example: client 100, scroll 50, unzoomed 800, zoomed 1000, origin 0 give 150 × 800 ÷ 1000 =
    // 120; the 64-bit product keeps large pages from overflowing.
    if (zoomed == 0) return origin;
    return ClampToInt((int64_t(client) + offset) * unzoomed / zoomed + origin);
}

float ClientAxis(float logical, int32_t zoomed, int32_t unzoomed, int32_t offset, int32_t origin) {
    // With an empty page only the scroll offset remains.
    if (unzoomed == 0) return -float(offset);
    return (logical - float(origin)) * float(zoomed) / float(unzoomed) - float(offset);
}

// A page side zoomed as the side it replaces was, in whole pixels, or
// nothing when it does not fit.
std::optional<int32_t> RezoomedSide(int32_t side, int32_t oldSide, int32_t oldZoomed) {
    // With no old side to scale from, the new side shows at one pixel per unit.
    if (oldSide <= 0) return side;
    // Example: an 800-unit side zoomed to 1000 pixels makes a new 900-unit side 1125 pixels.
    const double zoomed = std::trunc(double(side) * oldZoomed / oldSide);
    if (!(zoomed >= 0.0 && zoomed <= double(kLargestZoomedSide))) return std::nullopt;
    return static_cast<int32_t>(zoomed);
}

// A band side's zoom scale: the client extent over the band's logical extent.
float FitScale(int32_t clientEnd, int32_t bandExtent) {
    // An infinite scale loses to the other side's in the caller's minimum; when both sides are
    // empty the caller refuses the zoom.
    if (bandExtent == 0) return std::numeric_limits<float>::infinity();
    // Example: client right edge 999 and a 500-unit band give a scale of 2.
    return float(clientEnd + 1) / float(bandExtent);
}

}  // namespace

CZoomView::CZoomView(platform::Document& document) : ScrollView(document) { m_bCenter = true; }

void CZoomView::SetZoomSizes(int32_t width, int32_t height) {
    m_nMapMode = platform::gfx::MapMode::Anisotropic;
    m_canvas = {width, height};
    m_pageOrigin = {};
    m_totalLog = {width, height};
    // Viewport and window extents match, so the page shows at one unit per pixel, while
    // m_zoomScale keeps its old value.
    m_totalDev = m_totalLog;
    m_unzoomedSize = m_totalLog;
    m_unzoomedPage = {};
    m_unzoomedLine = {};
    m_wheelAnchor = {};
    m_anchorPending = false;
    m_ctrlDown = false;
    UpdateZoomPageSizes();
}

// The pixels the page gains left of and above the part shown move the
// scroll bars on by as many, so the letters shown stay where they are.
void CZoomView::SetPageBox(const Rect& page) {
    // An empty box, or the box already shown, changes nothing.
    if (page.IsEmpty() || (page.TopLeft() == m_pageOrigin && Size{page.Width(), page.Height()} == m_totalLog)) return;
    const auto width = RezoomedSide(page.Width(), m_unzoomedSize.cx, m_totalDev.cx);
    const auto height = RezoomedSide(page.Height(), m_unzoomedSize.cy, m_totalDev.cy);
    if (!width || !height) return;
    // Example: the origin moves from 0 to −100 on a 1200-unit side zoomed to 1500 pixels, so 100 ×
    // 1500 ÷ 1200 = 125 pixels are gained.
    const Point gained{ClampToInt(int64_t(m_pageOrigin.x - page.left) * *width / page.Width()),
                       ClampToInt(int64_t(m_pageOrigin.y - page.top) * *height / page.Height())};
    // Read before UpdateZoomPageSizes, which updates the bars.
    const Point bars = GetWindow() ? GetWindow()->GetScrollBarPosition() : Point{};
    m_pageOrigin = page.TopLeft();
    m_totalLog = {page.Width(), page.Height()};
    m_unzoomedSize = m_totalLog;
    m_totalDev = {*width, *height};
    UpdateZoomPageSizes();
    if (GetWindow()) GetWindow()->ScrollToPosition({bars.x + gained.x, bars.y + gained.y});
}

void CZoomView::UpdateZoomPageSizes() {
    // Stored steps count by size only; a zero step takes the tenths default below.
    m_pageDev = {std::abs(m_unzoomedPage.cx), std::abs(m_unzoomedPage.cy)};
    m_lineDev = {std::abs(m_unzoomedLine.cx), std::abs(m_unzoomedLine.cy)};
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / kStepDivisor;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / kStepDivisor;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / kStepDivisor;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / kStepDivisor;
    // Without a window only the steps change.
    if (!GetWindow()) return;
    UpdateBars();
    GetWindow()->Invalidate(true);
}

platform::gfx::Mapping CZoomView::ZoomMapping() const {
    platform::gfx::Mapping mapping;
    mapping.mode = m_nMapMode;
    // Extents are set only when all four are nonzero; otherwise the mapping keeps its default
    // extents.
    if (m_nMapMode == platform::gfx::MapMode::Anisotropic && m_totalLog.cx != 0 && m_totalLog.cy != 0 &&
        m_totalDev.cx != 0 && m_totalDev.cy != 0) {
        mapping.windowExt = m_totalLog;
        mapping.viewportExt = m_totalDev;
    }
    mapping.windowOrg = m_pageOrigin;
    mapping.viewportOrg = ViewportOrigin();
    return mapping;
}

void CZoomView::OnPrepareDC(Surface& dc) {
    dc.SetMapMode(m_nMapMode);
    dc.SetWindowOrg(m_pageOrigin);
    dc.SetWindowExt(m_totalLog);
    dc.SetViewportExt(m_totalDev);
    ScrollView::OnPrepareDC(dc);
}

void CZoomView::ClientToLogical(Point& point) const { point = ZoomMapping().DeviceToLogical(point); }

Point CZoomView::ClickToLogical(Point client) const {
    // Client coordinates start at the visible part, so the scroll position is added to reach the
    // whole zoomed page.
    const Point offset = GetScrollPosition();
    return {ClickAxis(client.x, offset.x, m_unzoomedSize.cx, m_totalDev.cx, m_pageOrigin.x),
            ClickAxis(client.y, offset.y, m_unzoomedSize.cy, m_totalDev.cy, m_pageOrigin.y)};
}

float CZoomView::LogicalToClientX(float x) const {
    return ClientAxis(x, m_totalDev.cx, m_unzoomedSize.cx, GetScrollPosition().x, m_pageOrigin.x);
}

float CZoomView::LogicalToClientY(float y) const {
    return ClientAxis(y, m_totalDev.cy, m_unzoomedSize.cy, GetScrollPosition().y, m_pageOrigin.y);
}

Point CZoomView::GetLogicalCenter() const {
    const Rect client = GetClientRect();
    Point center{(client.right - client.left) / 2, (client.bottom - client.top) / 2};
    ClientToLogical(center);
    return center;
}

void CZoomView::CenterOnLogicalPoint(int32_t x, int32_t y) {
    // Adding the scroll position turns the client point into a point on the whole zoomed page.
    Point device = ZoomMapping().LogicalToDevice(Point{x, y});
    const Point position = GetScrollPosition();
    CenterOnPoint({device.x + position.x, device.y + position.y});
}

void CZoomView::ApplyZoom(float scale, Point anchor) {
    // Both sides are checked before any state changes, so a refused zoom leaves scale and page as
    // they were.
    const auto width = ZoomedSide(m_unzoomedSize.cx, scale);
    const auto height = ZoomedSide(m_unzoomedSize.cy, scale);
    if (!width || !height) return;
    m_zoomScale = scale;
    m_totalDev = {*width, *height};
    UpdateZoomPageSizes();
    CenterOnLogicalPoint(anchor.x, anchor.y);
}

void CZoomView::ZoomIn(float factor, std::optional<Point> anchor) {
    const Point about = anchor ? *anchor : GetLogicalCenter();
    ApplyZoom(m_zoomScale * factor, about);
}

void CZoomView::ZoomOut(float factor, std::optional<Point> anchor) {
    // Example: 1.2 ÷ 1.25 = 0.96 is below 1, so the scale stays 1.2 rather than stopping at 1.
    if (m_zoomScale / factor < kSmallestZoomOutScale) return;
    const Point about = anchor ? *anchor : GetLogicalCenter();
    ApplyZoom(m_zoomScale / factor, about);
}

void CZoomView::ZoomToRect(Rect band) {
    band.Normalize();
    const Point center{(band.left + band.right) / 2, (band.top + band.bottom) / 2};
    const platform::gfx::Mapping mapping = ZoomMapping();
    const Point topLeft = mapping.LogicalToDevice(band.TopLeft());
    const Point bottomRight = mapping.LogicalToDevice(band.BottomRight());
    // Measured in device pixels, so the test follows the present zoom: a band 8 units wide at
    // scale 2 spans 16 pixels and is fitted.
    if (std::max(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y) < kSmallestBandPixels) {
        ZoomIn(kToolZoomFactor, center);
        return;
    }
    const Rect client = GetClientRect();
    const float xScale = FitScale(client.right, band.right - band.left);
    const float yScale = FitScale(client.bottom, band.bottom - band.top);
    // The smaller scale fits the band both ways.
    const float scale = xScale < yScale ? xScale : yScale;
    // A band without extent either way gives no scale.
    if (!std::isfinite(scale)) return;
    ApplyZoom(scale, center);
}

void CZoomView::ZoomFit() {
    const Size window = GetTrueClientSize();
    // The unzoomed width divides the scale below, so it must be positive.
    if (window.cx <= 0 || window.cy <= 0 || m_totalLog.cx <= 0 || m_totalLog.cy <= 0 || m_unzoomedSize.cx <= 0)
        return;
    Size fitted = window;
    const float pageRatio = float(m_totalLog.cx) / float(m_totalLog.cy);
    const float windowRatio = float(window.cx) / float(window.cy);
    // Example: page 800×600 (ratio 1.33) in a 1000×500 window (ratio 2) keeps the height 500 and
    // narrows the width to 666.
    if (pageRatio > windowRatio)
        fitted.cy = TruncToInt(float(fitted.cx) / pageRatio);
    else if (pageRatio < windowRatio)
        fitted.cx = TruncToInt(float(fitted.cy) * pageRatio);
    if (fitted.cx <= 0 || fitted.cy <= 0) return;
    m_totalDev = fitted;
    // The scale comes from the width alone.
    m_zoomScale = float(m_totalDev.cx) / float(m_unzoomedSize.cx);
    UpdateBars();
    if (GetWindow()) GetWindow()->Invalidate(true);
}

void CZoomView::DrawRubberBand(Surface& dc, const Rect& band) {
    dc.SaveDC();
    dc.SetROP2(platform::gfx::RasterOp::NotXorPen);
    dc.SelectPen({platform::gfx::PenStyle::Dot, 0, kRubberBandGrey});
    // The outline closes back on its first corner.
    dc.MoveTo({band.left, band.top});
    dc.LineTo({band.right, band.top});
    dc.LineTo({band.right, band.bottom});
    dc.LineTo({band.left, band.bottom});
    dc.LineTo({band.left, band.top});
    dc.RestoreDC();
}

void CZoomView::AnchorBand(Point point) {
    ClientToLogical(point);
    // Both corners start at the press point; only the right and bottom move while dragging, so the
    // band can be inverted until ZoomToRect normalises it.
    m_bandRect = {point.x, point.y, point.x, point.y};
}

void CZoomView::DragBandCorner(Point point) {
    if (!GetWindow()) return;
    auto dc = GetWindow()->GetClientDC();
    // The surface takes the zoom mapping so that the outline and DPtoLP work in logical units.
    OnPrepareDC(*dc);
    // Drawing the old outline again erases it before the corner moves.
    DrawRubberBand(*dc, m_bandRect);
    const Point corner = dc->DPtoLP(point);
    m_bandRect.right = corner.x;
    m_bandRect.bottom = corner.y;
    DrawRubberBand(*dc, m_bandRect);
}

void CZoomView::ZoomOutAt(Point client) {
    ClientToLogical(client);
    ZoomOut(kToolZoomFactor, client);
}

void CZoomView::OnRButtonDown(uint32_t, Point point) {
    m_zoomMode = kNoZoomTool;
    // The truncating click conversion, so the pen lands where a click maps.
    const Point logical = ClickToLogical(point);
    m_penX = float(logical.x);
    m_baselineY = float(logical.y);
}

bool CZoomView::OnMouseWheel(uint32_t flags, int delta, Point point) {
    if (flags & platform::MK_CONTROL) {
        // Taken once per Ctrl press, so successive turns zoom about the same logical point even as
        // the view recentres it.
        if (m_anchorPending) {
            m_anchorPending = false;
            ClientToLogical(point);
            m_wheelAnchor = point;
        }
        // A zero delta zooms neither way.
        if (delta > 0)
            ZoomIn(kWheelZoomFactor, m_wheelAnchor);
        else if (delta < 0)
            ZoomOut(kWheelZoomFactor, m_wheelAnchor);
    }
    // The window scrolls by the wheel only without Ctrl and Shift.
    return (flags & (platform::MK_CONTROL | platform::MK_SHIFT)) != 0;
}

void CZoomView::TrackCtrlKey() {
    // A repeated key-down while Ctrl stays held does not re-arm the anchor.
    if (GetWindow() && GetWindow()->IsKeyDown(platform::VK_CONTROL) && !m_ctrlDown) {
        m_anchorPending = true;
        m_ctrlDown = true;
    }
}

void CZoomView::OnKeyDown(int, int) { TrackCtrlKey(); }

void CZoomView::OnKeyUp(int) {
    // Any key release clears the tracking, not only Ctrl's.
    m_anchorPending = false;
    m_ctrlDown = false;
}
