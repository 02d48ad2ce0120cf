#pragma once
// The drag under way: none, or one of its kinds with what its feedback,
// commit and cancel need. The view starts, feeds and commits each kind in
// the kind's own file (my_view_band.cpp for both bands, my_view_move.cpp,
// my_view_resize.cpp, my_view_mark_drag.cpp, my_view_guides.cpp,
// my_view_pan.cpp; the zoom-out tool's click only zooms at its release,
// CZoomView::ZoomOutAt); cancelling is one path for all (my_view_drag.cpp).

#include <cstddef>
#include <cstdint>
#include <variant>

#include "platform/base/geometry.h"
#include "view/resize.h"
#include "view/selection_box.h"

// A band selecting the pieces whose letters it covers; the band itself is
// the zoom view's m_bandRect.
struct BandDrag {};

// The zoom-in tool's band, which the page is zoomed to; also m_bandRect.
struct ZoomBandDrag {};

// A press that the zoom-out tool took: its release zooms out about the
// release point.
struct ZoomOutClick {};

// The selection dragged: an inverting frame follows the pointer.
struct MoveDrag {
    platform::Point lastDragPoint;  // client pixels
    DeviceBox frame;
};

// A handle of the selection box dragged in resize mode.
struct ResizeDrag {
    platform::Point grabScroll;  // the scroll position at the grab
    int32_t grabLeft = 0;        // client left of the box at the grab
    int32_t grabEdgeY = 0;       // client y of the grabbed edge at the grab
    ResizeHandle grabbedHandle = ResizeHandle::None;
    DeviceBox frame;
};

// A mark dragged away from its letter.
struct MarkDrag {
    LogicalBox markBoxLogical;  // the mark's box at the press
    DeviceBox markBoxDevice;    // the inverting frame
    platform::Point lastMarkDragPoint;
};

// A guide line dragged up or down; its stored line is hidden meanwhile.
struct GuideDrag {
    size_t line = 0;             // its index among the guide lines
    int32_t takenY = 0;          // the line's logical y when taken
    float dragGuideY = 0;        // client y of the inverting line
    bool guideFirstMove = true;  // no inverting line is drawn yet
    platform::Point lastDragPoint;
};

// Panning armed by a Ctrl press: moves with Ctrl held scroll the page.
struct Panning {
    platform::Point panPoint;  // client pixels: the pointer when last panned
};

using Drag = std::variant<std::monostate, BandDrag, ZoomBandDrag, ZoomOutClick, MoveDrag, ResizeDrag, MarkDrag, GuideDrag,
                          Panning>;

// Calls the one of several callables that takes the drag's kind.
template <class... Callables>
struct DragVisitor : Callables... {
    using Callables::operator()...;
};
// Spelled out for compilers without aggregate deduction.
template <typename... Callables>
DragVisitor(Callables...) -> DragVisitor<Callables...>;
