#pragma once
// The framework's scrolling view: a page of a size in device pixels shown in
// the window, scrolled by the window's scroll bars, and centred on each axis
// where it is smaller than the client area. Plain C++ over ViewWindow.

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/view/view.h"

namespace platform {

class ScrollView : public View {
public:
    using View::View;

    // Sets the mapping of `dc` for drawing the page: the derived view sets
    // the mapping mode and extents, this sets the viewport origin.
    virtual void OnPrepareDC(gfx::Surface& dc);
    // Draws the page on a prepared surface.
    virtual void OnDraw(gfx::Surface& dc) = 0;
    void OnPaint(gfx::Surface& dc) override;
    void OnSize(int cx, int cy) override;

    // The scroll position in pixels: the bar's position, or on an axis where
    // the page is centred, minus the centring margin.
    Point GetScrollPosition() const;
    // Where the page's origin lands in the client area.
    Point ViewportOrigin() const;
    Size GetTrueClientSize() const;
    Rect GetClientRect() const;
    // Gives the window the page's size and steps; its bars follow.
    void UpdateBars();
    // Scrolls so that a point of the page (device pixels from the page's
    // origin) comes to the centre of the client area, as far as the bars allow.
    void CenterOnPoint(Point center);

protected:
    gfx::MapMode m_nMapMode = gfx::MapMode::Text;
    Size m_totalLog;  // page size in logical units
    Size m_totalDev;  // page size in device pixels
    Size m_pageDev;   // page step of the bars
    Size m_lineDev;   // line step of the bars
    bool m_bCenter = false;
};

}  // namespace platform
