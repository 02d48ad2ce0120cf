/*
 * Implements the mapping arithmetic and the state-keeping setters shared by all back ends. Each
 * setter writes into the current DcState; SaveDC pushes a copy of it and RestoreDC pops the newest
 * copy back. Text mode only shifts by the origins, while anisotropic mode scales the offset from
 * the origin by the ratio of the extents.
 */
#include "platform/gfx/surface_base.h"

#include <cmath>

namespace platform::gfx {

namespace {

// std::lround rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
int32_t RoundToInt(double v) { return static_cast<int32_t>(std::lround(v)); }

}  // namespace

Point Mapping::LogicalToDevice(Point p) const {
    if (mode == MapMode::Text) return {p.x - windowOrg.x + viewportOrg.x, p.y - windowOrg.y + viewportOrg.y};
    // Division is done in double and then rounded. Example: windowOrg 0, windowExt 3, viewportExt
    // 2, viewportOrg 10: logical x 5 gives 5*2/3 = 3.33, rounded to 3, plus 10 = 13. Extents of
    // opposite signs flip the axis.
    return {RoundToInt(double(p.x - windowOrg.x) * viewportExt.cx / windowExt.cx) + viewportOrg.x,
            RoundToInt(double(p.y - windowOrg.y) * viewportExt.cy / windowExt.cy) + viewportOrg.y};
}

Point Mapping::DeviceToLogical(Point p) const {
    if (mode == MapMode::Text) return {p.x - viewportOrg.x + windowOrg.x, p.y - viewportOrg.y + windowOrg.y};
    // This is the inverse with the extents swapped. Rounding happens both ways, so a round trip
    // can land a pixel off when the extents do not divide evenly.
    return {RoundToInt(double(p.x - viewportOrg.x) * windowExt.cx / viewportExt.cx) + windowOrg.x,
            RoundToInt(double(p.y - viewportOrg.y) * windowExt.cy / viewportExt.cy) + windowOrg.y};
}

PointF Mapping::LogicalToDevice(PointF p) const {
    if (mode == MapMode::Text)
        return {p.x - float(windowOrg.x) + float(viewportOrg.x), p.y - float(windowOrg.y) + float(viewportOrg.y)};
    // There is no rounding here, so picture rectangles keep fractional device positions.
    return {float((p.x - double(windowOrg.x)) * viewportExt.cx / windowExt.cx + viewportOrg.x),
            float((p.y - double(windowOrg.y)) * viewportExt.cy / windowExt.cy + viewportOrg.y)};
}

// Text mode has fixed one-to-one extents; anisotropic mode starts from them.
void SurfaceBase::SetMapMode(MapMode mode) {
    dc_.mapping.mode = mode;
    // Switching to anisotropic keeps the extents already present, which are 1 by 1 after text
    // mode.
    if (mode == MapMode::Text) dc_.mapping.windowExt = dc_.mapping.viewportExt = {1, 1};
}

void SurfaceBase::SetWindowExt(Size s) {
    if (dc_.mapping.mode == MapMode::Anisotropic && s.cx != 0 && s.cy != 0) dc_.mapping.windowExt = s;
}

void SurfaceBase::SetViewportExt(Size s) {
    if (dc_.mapping.mode == MapMode::Anisotropic && s.cx != 0 && s.cy != 0) dc_.mapping.viewportExt = s;
}

void SurfaceBase::RestoreDC() {
    // An unmatched RestoreDC leaves the state unchanged.
    if (saved_.empty()) return;
    dc_ = saved_.back();
    saved_.pop_back();
}

RasterOp SurfaceBase::SetROP2(RasterOp op) {
    const RasterOp old = dc_.rop;
    dc_.rop = op;
    return old;
}

void SurfaceBase::SelectSolidBrush(Color color) {
    dc_.hollowBrush = false;
    dc_.brushColor = color;
}

}  // namespace platform::gfx
