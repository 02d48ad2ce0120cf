#pragma once
// The framework's view: the part of a document window that shows the
// document and takes the user's input. It is plain C++; a widget of the
// platform forwards its window's events to the handlers below, and the view
// reaches its window only through ViewWindow.

#include <cstdint>
#include <memory>

#include "platform/base/command_target.h"
#include "platform/base/geometry.h"

namespace platform {

class Document;

namespace gfx {
class Surface;
}

// Key and button state passed with mouse messages.
inline constexpr uint32_t MK_LBUTTON = 0x0001;
inline constexpr uint32_t MK_RBUTTON = 0x0002;
inline constexpr uint32_t MK_SHIFT = 0x0004;
inline constexpr uint32_t MK_CONTROL = 0x0008;
inline constexpr uint32_t MK_MBUTTON = 0x0010;
inline constexpr uint32_t MK_ALT = 0x1000;  // the Alt key: our own flag, added by the window from the event

// What a view asks of the window it lives in.
class ViewWindow {
public:
    virtual ~ViewWindow() = default;
    virtual Rect GetClientRect() const = 0;
    // The client size with the room of any shown scroll bar given back.
    virtual Size GetTrueClientSize() const = 0;
    // The scroll bars' positions in pixels; 0 on an axis without a bar.
    virtual Point GetScrollBarPosition() const = 0;
    // Moves the scroll bars, each kept within its range.
    virtual void ScrollToPosition(Point position) = 0;
    // Sets the scrolled area in client pixels; a page or line of 0 keeps the
    // platform's step.
    virtual void SetScrollSizes(Size total, Size page, Size line) = 0;
    virtual void Invalidate(bool erase = true) = 0;
    virtual void InvalidateRect(const Rect& rect, bool erase = true) = 0;
    // A surface on the window's client area in client pixels, outside any
    // paint: what it draws shows at once and stays until the next repaint.
    virtual std::unique_ptr<gfx::Surface> GetClientDC() = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual bool HasCapture() const = 0;
    // Whether a key (VK_CONTROL, VK_SHIFT, VK_MENU) is held now.
    virtual bool IsKeyDown(int virtualKey) const = 0;
    // One of the cursors the program knows by resource id; 0 is the arrow.
    virtual void SetCursor(int cursorId) = 0;
    virtual Point ClientToScreen(Point client) const = 0;
    // Shows popup menu `menuId` at a screen point; its commands go the usual
    // route, starting at this view.
    virtual void ShowContextMenu(int menuId, Point screen) = 0;
};

class View : public CommandTarget {
public:
    explicit View(Document& document) : document_(document) {}

    Document& GetDocument() const { return document_; }
    ViewWindow* GetWindow() const { return window_; }
    void AttachWindow(ViewWindow* window) { window_ = window; }

    // Called once, after the document is new or loaded and before the first
    // paint.
    virtual void OnInitialUpdate() {}

    // Paints the client area on `dc`, a surface in client pixels whose
    // invalid part the window has already erased.
    virtual void OnPaint(gfx::Surface& /*dc*/) {}

    // Input forwarded from the window. Points are client pixels.
    virtual void OnLButtonDown(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnLButtonUp(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnLButtonDblClk(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnRButtonDown(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnRButtonUp(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnMButtonDown(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnMButtonUp(uint32_t /*flags*/, Point /*point*/) {}
    virtual void OnMouseMove(uint32_t /*flags*/, Point /*point*/) {}
    // `delta` in the platform's wheel units (120 per notch). True when the
    // window must not scroll by it.
    virtual bool OnMouseWheel(uint32_t /*flags*/, int /*delta*/, Point /*point*/) { return false; }
    // `key` is a virtual-key code (see virtual_keys.h).
    virtual void OnKeyDown(int /*key*/, int /*repeat*/) {}
    virtual void OnKeyUp(int /*key*/) {}
    // The window no longer holds the mouse: released, or taken by another.
    virtual void OnCaptureChanged() {}
    // The window lost the keyboard focus (a dialog opened, another window
    // was activated).
    virtual void OnKillFocus() {}
    // Sets the cursor while the pointer is over the window.
    virtual void OnSetCursor() {}
    virtual void OnSize(int /*cx*/, int /*cy*/) {}
    // A context menu asked for from the keyboard (the menu key, Shift+F10);
    // the point is (-1, -1). A right click never asks for one: the view's
    // right-button handlers decide what a right click does.
    virtual void OnContextMenu(Point /*screen*/) {}

private:
    Document& document_;
    ViewWindow* window_ = nullptr;
};

}  // namespace platform
