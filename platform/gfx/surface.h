#pragma once
// The drawing surface: what a device context offers the view and the
// exporters. Logical coordinates go through the mapping (text mode: one unit
// per pixel; anisotropic: window extent onto viewport extent) to device
// pixels. Lines leave out their end pixel; rectangles cover columns left ..
// right-1 and rows top .. bottom-1; pens of width 0 and 1 are one device
// pixel wide; raster mode NotXorPen makes every line and outline undo itself
// when drawn a second time.

#include <cstdint>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

class Image;

enum class MapMode { Text, Anisotropic };
enum class PenStyle { Solid, Dot };
enum class RasterOp { CopyPen, NotXorPen };
enum class BkMode { Transparent, Opaque };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int32_t width = 0;  // 0 and 1 both draw one device pixel
    Color color;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// How pictures are painted: with anti-aliased edges or not, and blended
// over what is below (source-over) or replacing it (source-copy).
struct RenderQuality {
    bool antialias = true;
    bool sourceCopy = false;
};

// The mapping from logical units to device pixels.
struct Mapping {
    MapMode mode = MapMode::Text;
    Point windowOrg, viewportOrg;
    Size windowExt{1, 1}, viewportExt{1, 1};

    Point LogicalToDevice(Point p) const;
    Point DeviceToLogical(Point p) const;
    PointF LogicalToDevice(PointF p) const;
    friend bool operator==(const Mapping&, const Mapping&) = default;
};

class Surface {
public:
    virtual ~Surface() = default;

    virtual void SetMapMode(MapMode mode) = 0;
    virtual void SetWindowOrg(Point p) = 0;
    virtual void SetWindowExt(Size s) = 0;     // anisotropic mode only; zero extents are refused
    virtual void SetViewportOrg(Point p) = 0;
    virtual void SetViewportExt(Size s) = 0;   // anisotropic mode only; zero extents are refused
    virtual Point LPtoDP(Point p) const = 0;
    virtual Point DPtoLP(Point p) const = 0;

    // Saves and restores the mapping, pen, brush, raster and background modes.
    virtual void SaveDC() = 0;
    virtual void RestoreDC() = 0;

    virtual RasterOp SetROP2(RasterOp op) = 0;  // returns the previous mode
    // Background mode and colour paint the gaps of dotted pens (default
    // opaque white, as a fresh device context).
    virtual void SetBkMode(BkMode mode) = 0;
    virtual void SetBkColor(Color color) = 0;
    virtual void SelectPen(const Pen& pen) = 0;
    virtual void SelectHollowBrush() = 0;       // rectangles become outlines
    virtual void SelectSolidBrush(Color color) = 0;

    virtual void MoveTo(Point p) = 0;
    virtual void LineTo(Point p) = 0;
    virtual void Rectangle(const Rect& r) = 0;

    // Draws the picture stretched into a logical float rectangle; an image
    // without content draws nothing.
    virtual void DrawImage(const Image& image, const RectF& logical) = 0;
};

}  // namespace platform::gfx
