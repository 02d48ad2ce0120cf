#pragma once
// Cuts paths down to a box, so that what a rasteriser is handed stays near
// what can be seen however far out a metafile puts its points. A fill keeps
// exactly its area inside the box, the cut running along the box's edges; a
// stroke keeps the parts of its segments inside the box, each cut end ending
// or starting a figure. Curves inside the box stay curves; a curve reaching
// out of it is cut down to pieces that lie inside, lie beyond one edge or
// are tiny, and all but the inside pieces become lines.

#include <array>

#include "platform/gfx/shapes.h"

namespace platform::gfx {

// Whether every point of the path, curve controls included, lies in the box.
bool PathInside(const Path& path, const RectD& box);

// A curve piece crossing the box becomes a line once it is smaller than
// this share of the box, or than `least` when that is larger.
inline constexpr double kCurveTolerance = 1.0 / 4096;

// The part of the filled area inside the box, for either fill rule: every
// figure is closed and cut to the box on its own.
Path ClipFill(const Path& path, const RectD& box, double least = 0);

// The parts of the stroked lines and curves inside the box. A closed figure
// that is cut open starts at a cut end, so its corners inside keep their joins.
Path ClipStroke(const Path& path, const RectD& box, double least = 0);

// How ClipFill and ClipStroke cut a curve before they cut at the box's edges.
class CurveCutter {
    // The pieces are seen from outside only through what the clips keep; a
    // test counts them through this probe, which nothing else uses.
    friend class CurveCutterProbe;
    // The pieces a curve (its start, controls and end) is cut into, as one
    // figure: curves inside the box, and lines for pieces beyond one of its
    // edges or crossing it within the tolerance. A curve reaching far out
    // takes a few pieces for each time it crosses the box's edges, however
    // far it reaches.
    static Path Pieces(const std::array<PointD, 4>& curve, const RectD& box, double least);
};

}  // namespace platform::gfx
