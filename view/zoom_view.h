#pragma once
// The zooming scroll view under the canvas. Its page is a rectangle in
// logical units (the canvas, widened where the letters pass its edges; its
// origin is the canvas's top-left corner) and is shown at a zoom scale:
// logical units map onto
// client pixels through a mapping whose viewport is the page size times the
// scale, the page centred on each axis where it is smaller than the window.
// It zooms by a factor about a point, to a band, to the whole page and by
// Ctrl and the wheel; it keeps the pen position where typed text
// starts; and it converts between client pixels and logical units.

#include <cstdint>
#include <optional>

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/view/scroll_view.h"

inline constexpr int32_t kNoZoomTool = 0;
inline constexpr int32_t kZoomInTool = 1;
inline constexpr int32_t kZoomOutTool = 2;

class CZoomView : public platform::ScrollView {
public:
    using Point = platform::Point;
    using Rect = platform::Rect;
    using Surface = platform::gfx::Surface;

    explicit CZoomView(platform::Document& document);

    // Sets the canvas, and the page with it, to width by height logical
    // units, shown at one pixel per unit; the zoom scale is kept for the
    // next zoom.
    void SetZoomSizes(int32_t width, int32_t height);
    // Shows the page as the logical rectangle `page` at the present zoom;
    // what the window shows stays where it was.
    void SetPageBox(const Rect& page);
    // Page and line steps of the bars from the zoomed page; updates the bars
    // and repaints.
    void UpdateZoomPageSizes();
    void OnPrepareDC(Surface& dc) override;

    // Multiplies the scale by `factor` and centres `anchor` (logical; the
    // client area's centre when absent).
    void ZoomIn(float factor, std::optional<Point> anchor = std::nullopt);
    // Divides the scale likewise; refused when the scale would fall below 1.
    void ZoomOut(float factor, std::optional<Point> anchor = std::nullopt);
    // Fits a logical band into the client area, or zooms in by 1.25 about its
    // centre when it is less than 10 pixels on screen both ways.
    void ZoomToRect(Rect band);
    // Fits the whole page into the client area, keeping its proportions.
    void ZoomFit();
    void CenterOnLogicalPoint(int32_t x, int32_t y);
    // The logical point at the centre of the client area.
    Point GetLogicalCenter() const;
    // The dotted grey inverting outline of a logical band; drawing it twice
    // restores the pixels.
    static void DrawRubberBand(Surface& dc, const Rect& band);

    // A client point in logical units through the view's mapping (rounded).
    void ClientToLogical(Point& point) const;
    // The click conversion: per axis ((client + scroll position) × unzoomed
    // size) ÷ zoomed size, truncated toward zero.
    Point ClickToLogical(Point client) const;
    // Logical units to client pixels: logical × zoomed ÷ unzoomed − scroll
    // position, in single precision.
    float LogicalToClientX(float x) const;
    float LogicalToClientY(float y) const;

    // The armed zoom tool: kNoZoomTool, kZoomInTool or kZoomOutTool.
    int32_t ZoomMode() const { return m_zoomMode; }
    // Arms `tool`, or disarms it when it is armed.
    void ToggleZoomTool(int32_t tool) { m_zoomMode = m_zoomMode == tool ? kNoZoomTool : tool; }

    // The zoom-out tool's click: zooms out by the tool's factor about a client
    // point. The canvas view calls it at the release of a press that the tool
    // took; the zoom-in tool's band is the canvas view's drag too.
    void ZoomOutAt(Point client);
    // Disarms the zoom tools and sets the pen position.
    void OnRButtonDown(uint32_t flags, Point point) override;
    bool OnMouseWheel(uint32_t flags, int delta, Point point) override;
    void OnKeyDown(int key, int repeat) override;
    void OnKeyUp(int key) override;

    // Where the next typed text starts and the baseline of the current text
    // line, logical.
    float PenX() const { return m_penX; }
    float BaselineY() const { return m_baselineY; }
    float ZoomScale() const { return m_zoomScale; }
    // The zoom band, logical: the press point, then the latest pointer point.
    const Rect& BandRect() const { return m_bandRect; }
    // The logical point that Ctrl+wheel zooms about, and whether the next
    // wheel turn with Ctrl held takes it afresh.
    Point WheelAnchor() const { return m_wheelAnchor; }
    bool AnchorPending() const { return m_anchorPending; }
    bool CtrlDown() const { return m_ctrlDown; }
    // The zoomed page size at scale 1.
    const platform::Size& UnzoomedSize() const { return m_unzoomedSize; }

    const platform::Size& PageSize() const { return m_totalLog; }
    // The page's top-left corner, logical: the canvas's origin or left of
    // and above it.
    const Point& PageOrigin() const { return m_pageOrigin; }
    // The canvas as SetZoomSizes set it, from the origin.
    const platform::Size& CanvasSize() const { return m_canvas; }
    // The page as a logical rectangle.
    Rect PageBox() const {
        return {m_pageOrigin.x, m_pageOrigin.y, m_pageOrigin.x + m_totalLog.cx, m_pageOrigin.y + m_totalLog.cy};
    }
    const platform::Size& ZoomedPageSize() const { return m_totalDev; }
    const platform::Size& PageStep() const { return m_pageDev; }
    const platform::Size& LineStep() const { return m_lineDev; }

protected:
    // Ends the pointer's Ctrl tracking of a key press; the canvas view's own
    // key handler ends with it too.
    void TrackCtrlKey();
    // Moves the band's free corner to a client point, erasing the old outline
    // and drawing the new one.
    void DragBandCorner(Point point);
    // Starts the band at a client point.
    void AnchorBand(Point point);
    void SetPenPosition(float x, float y) {
        m_penX = x;
        m_baselineY = y;
    }
    void DisarmZoomTool() { m_zoomMode = kNoZoomTool; }

private:
    platform::gfx::Mapping ZoomMapping() const;
    // Shows the page at `scale` and centres `anchor`; refused when the
    // zoomed page would not fit the window's coordinates.
    void ApplyZoom(float scale, Point anchor);

    float m_penX = 0;       // where the next typed text starts, logical
    float m_baselineY = 0;  // baseline of the current text line, logical
    platform::Size m_canvas;        // the canvas, from the origin
    Point m_pageOrigin;             // the page's top-left corner, logical
    platform::Size m_unzoomedSize;  // the zoomed page size at scale 1
    platform::Size m_unzoomedPage;  // page step at scale 1; 0 takes the default
    platform::Size m_unzoomedLine;  // line step at scale 1; 0 takes the default
    int32_t m_zoomMode = kNoZoomTool;
    Rect m_bandRect;  // logical: press point, then the latest pointer point
    float m_zoomScale = 1.0f;
    Point m_wheelAnchor;  // logical point that Ctrl+wheel zooms about
    bool m_anchorPending = false;
    bool m_ctrlDown = false;
};
