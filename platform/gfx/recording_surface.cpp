/*
 * Gives each surface call a text line, appended to calls_, then passes the call to SurfaceBase so
 * mapping and selection state evolve as on a real surface. Rectangle and DrawImage only log.
 * Arguments are written as given: integers in decimal, floats via ShortestDecimal, and colours as
 * three channel numbers. Tests read the log through Calls or Text, and Clear empties it between
 * checks.
 */
#include "platform/gfx/recording_surface.h"

#include "platform/base/decimal.h"
#include "platform/gfx/image.h"

namespace platform::gfx {

namespace {

// Integer values, such as coordinates and extents, are printed by std::to_string.
std::string Num(int32_t v) { return std::to_string(v); }

// Float values are printed in the shortest decimal form, so the text does not depend on the float
// formatting's precision.
std::string Num(float v) { return ShortestDecimal(v); }

std::string Pt(Point p) { return Num(p.x) + " " + Num(p.y); }
// Channels are written in r, g, b order, separated by spaces.
std::string Rgb(Color c) { return Num(c.r) + " " + Num(c.g) + " " + Num(c.b); }

}  // namespace

void RecordingSurface::SetMapMode(MapMode mode) {
    // Any mode other than Text is written as Anisotropic.
    Log(std::string("SetMapMode ") + (mode == MapMode::Text ? "Text" : "Anisotropic"));
    SurfaceBase::SetMapMode(mode);
}
void RecordingSurface::SetWindowOrg(Point p) {
    Log("SetWindowOrg " + Pt(p));
    SurfaceBase::SetWindowOrg(p);
}
void RecordingSurface::SetWindowExt(Size s) {
    Log("SetWindowExt " + Num(s.cx) + " " + Num(s.cy));
    SurfaceBase::SetWindowExt(s);
}
void RecordingSurface::SetViewportOrg(Point p) {
    Log("SetViewportOrg " + Pt(p));
    SurfaceBase::SetViewportOrg(p);
}
void RecordingSurface::SetViewportExt(Size s) {
    Log("SetViewportExt " + Num(s.cx) + " " + Num(s.cy));
    SurfaceBase::SetViewportExt(s);
}
void RecordingSurface::SaveDC() {
    Log("SaveDC");
    SurfaceBase::SaveDC();
}
void RecordingSurface::RestoreDC() {
    Log("RestoreDC");
    SurfaceBase::RestoreDC();
}
RasterOp RecordingSurface::SetROP2(RasterOp op) {
    // Any operation other than CopyPen is written as NotXorPen. The base's return value is passed
    // through unchanged.
    Log(std::string("SetROP2 ") + (op == RasterOp::CopyPen ? "CopyPen" : "NotXorPen"));
    return SurfaceBase::SetROP2(op);
}
void RecordingSurface::SetBkMode(BkMode mode) {
    Log(std::string("SetBkMode ") + (mode == BkMode::Opaque ? "Opaque" : "Transparent"));
    SurfaceBase::SetBkMode(mode);
}
void RecordingSurface::SetBkColor(Color color) {
    Log("SetBkColor " + Rgb(color));
    SurfaceBase::SetBkColor(color);
}
void RecordingSurface::SelectPen(const Pen& pen) {
    // Any style other than Solid is written as Dot. For example, "SelectPen Dot 0 255 0 0" is a
    // dotted pen of width 0 with colour 255 0 0.
    Log(std::string("SelectPen ") + (pen.style == PenStyle::Solid ? "Solid " : "Dot ") + Num(pen.width) + " " +
        Rgb(pen.color));
    SurfaceBase::SelectPen(pen);
}
void RecordingSurface::SelectHollowBrush() {
    Log("SelectHollowBrush");
    SurfaceBase::SelectHollowBrush();
}
void RecordingSurface::SelectSolidBrush(Color color) {
    Log("SelectSolidBrush " + Rgb(color));
    SurfaceBase::SelectSolidBrush(color);
}
void RecordingSurface::MoveTo(Point p) {
    Log("MoveTo " + Pt(p));
    SurfaceBase::MoveTo(p);
}
void RecordingSurface::LineTo(Point p) {
    Log("LineTo " + Pt(p));
    SurfaceBase::MoveTo(p);
}
void RecordingSurface::Rectangle(const Rect& r) {
    Log("Rectangle " + Num(r.left) + " " + Num(r.top) + " " + Num(r.right) + " " + Num(r.bottom));
}
// An image without content is logged as "<no content>" in place of its source, followed by the
// logical rectangle's x, y, width and height.
void RecordingSurface::DrawImage(const Image& image, const RectF& logical) {
    Log("DrawImage " + (image.HasContent() ? image.Source() : std::string("<no content>")) + " " + Num(logical.x) +
        " " + Num(logical.y) + " " + Num(logical.width) + " " + Num(logical.height));
}

// Each call is followed by a newline, including the last one. No calls give an empty string.
std::string RecordingSurface::Text() const {
    std::string text;
    for (const auto& line : calls_) text += line + "\n";
    return text;
}

}  // namespace platform::gfx
