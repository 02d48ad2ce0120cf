#pragma once
// The figures of the arc records and of rounded rectangles, in logical units,
// as a device context draws them: an ellipse inscribed in a box, cut by two
// radials of its centre, drawn counterclockwise on the screen (y down)
// unless the arc direction says clockwise. Curves are cubic, at most a
// quarter turn each.

#include "platform/gfx/emf/records.h"
#include "platform/gfx/path.h"

namespace platform::gfx::emf {

// Part of an ellipse: centre, radii, where it starts and how far it turns,
// in radians, counterclockwise on the screen when positive.
struct EllipticArc {
    PointD center;
    double rx = 0, ry = 0;
    double start = 0, sweep = 0;

    PointD At(double angle) const;
    PointD First() const { return At(start); }
    PointD Last() const { return At(start + sweep); }
};

// The arc of the ellipse inscribed in `box` from the radial through `from`
// to the radial through `to`; a whole turn when the two meet the ellipse at
// one point.
EllipticArc ArcInBox(const RectL& box, PointL from, PointL to, bool clockwise);

// The arc of AngleArc: degrees, counterclockwise when positive; sweeps past
// a whole turn draw one whole turn and the rest.
EllipticArc ArcOfAngles(PointL center, uint32_t radius, float startDegrees, float sweepDegrees);

// Appends the arc's curves to `path`, which must have a figure open at its
// first point.
void AppendArc(Path& path, const EllipticArc& arc);

// A closed figure of the box with corners rounded by quarters of an ellipse
// `corner` wide and high (at most the box's size).
Path RoundRectFigure(const RectL& box, SizeL corner);

}  // namespace platform::gfx::emf
