#pragma once
// Filled outlines of broad-nib strokes, in glyph box units (x right, y down).
// Outlines are filled with the non-zero rule, and every polygon is turned
// the same way, so overlapping polygons add up to their union.

#include <vector>

#include "platform/gfx/shapes.h"

namespace standin_pen {

using platform::gfx::PointD;
using Polygon = std::vector<PointD>;

// A flat nib: a pen tip of `width` held at `angle` radians above the
// horizontal, whatever the direction of the stroke. A nib with a `thickness`
// also draws a line that long across its width, so that a stroke along the
// nib's own direction, which the flat nib leaves as a hairline, keeps about
// that thickness.
struct Nib {
    double width = 0;
    double angle = 0;
    double thickness = 0;

    // Half the nib as a vector from its middle to its upper end.
    PointD Half() const;
    // Half the line across the nib, as a vector.
    PointD HalfAcross() const;
};

// The region a nib sweeps along a polyline: one polygon per run of segments
// that cross the nib from the same side, and for a thick nib the same for the
// line across it. A stroke at an angle a to the nib is at least as thick as
// the larger of width * sin(a) and thickness * cos(a). Every polygon runs
// clockwise on the screen (positive area with y down).
std::vector<Polygon> SweepNib(const std::vector<PointD>& path, const Nib& nib);

// The polygon cut to the rectangle 0..width by 0..height; it keeps the winding
// of every point inside. Empty when nothing is left.
Polygon ClipToBox(const Polygon& polygon, double width, double height);

// Twice the signed area, positive for a clockwise turn on the screen.
double TwiceArea(const Polygon& polygon);

}  // namespace standin_pen
