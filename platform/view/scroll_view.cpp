/*
 * Computes the window's scroll position, replacing it on each axis where the page is narrower than
 * the client area with the negated centring margin. ViewportOrigin negates that position, and
 * OnPaint applies it through OnPrepareDC before OnDraw. For example, a client area 800 pixels wide
 * and a page 600 wide give a margin of 100, a position x of -100, and a page drawn 100 pixels in.
 */
#include "platform/view/scroll_view.h"

#include <algorithm>

namespace platform {

namespace {

// The margin that centres a page of `page` pixels in `client` pixels.
int32_t CentringMargin(int32_t client, int32_t page) { return (client - page) / 2; }

}  // namespace

void ScrollView::OnPaint(gfx::Surface& dc) {
    OnPrepareDC(dc);
    OnDraw(dc);
}

void ScrollView::OnPrepareDC(gfx::Surface& dc) { dc.SetViewportOrg(ViewportOrigin()); }

// Every resize resends the page sizes, so the bars follow the new client area.
void ScrollView::OnSize(int, int) { UpdateBars(); }

// Without a window, the rectangle is empty.
Rect ScrollView::GetClientRect() const { return GetWindow() ? GetWindow()->GetClientRect() : Rect{}; }

Size ScrollView::GetTrueClientSize() const { return GetWindow() ? GetWindow()->GetTrueClientSize() : Size{}; }

Point ScrollView::GetScrollPosition() const {
    Point position = GetWindow() ? GetWindow()->GetScrollBarPosition() : Point{};
    if (m_bCenter) {
        const Rect client = GetClientRect();
        if (m_totalDev.cx < client.Width()) position.x = -CentringMargin(client.Width(), m_totalDev.cx);
        if (m_totalDev.cy < client.Height()) position.y = -CentringMargin(client.Height(), m_totalDev.cy);
    }
    return position;
}

Point ScrollView::ViewportOrigin() const {
    const Point position = GetScrollPosition();
    return {-position.x, -position.y};
}

void ScrollView::UpdateBars() {
    if (GetWindow()) GetWindow()->SetScrollSizes(m_totalDev, m_pageDev, m_lineDev);
}

void ScrollView::CenterOnPoint(Point center) {
    if (!GetWindow()) return;
    const Rect client = GetClientRect();
    // Only the lower bound is clamped here; the window keeps the position within its range. For
    // example, a client 400 wide and center.x 100 give 100 - 200, which becomes 0.
    GetWindow()->ScrollToPosition(
        {std::max(0, center.x - client.Width() / 2), std::max(0, center.y - client.Height() / 2)});
}

}  // namespace platform
