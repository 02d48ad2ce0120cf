#pragma once
// Curves flattened into lines as a rasterizer flattens them: into pieces
// whose control points lie within a fraction of a pixel of their chords.

#include <vector>

#include "platform/gfx/shapes.h"

namespace platform::gfx {

// The rasterizer flattens a curve into pieces until its control points lie
// within about this many pixels of each piece's chord; each halving brings
// them four times nearer.
inline constexpr double kFlatPixels = 0.5;
// Points nearer than this (across plus up and down, in pixels) to the last
// point kept are left out of a flattened path.
inline constexpr double kNearPixels = kFlatPixels / 2;

// How many pieces the curve from `a` with controls `b`, `c` to `d` (in
// pixels) is flattened into, at most `most`: FlatPiecesOf its OffChord, how
// far its controls lie from its chord together (from its start when the
// chord has no length; infinite where the distances overflow, so that such a
// curve is cut finest).
double FlatPieces(PointD a, PointD b, PointD c, PointD d, double most);
double OffChord(PointD a, PointD b, PointD c, PointD d);
double FlatPiecesOf(double offChord, double most);

// The path with every curve flattened into at most `most` lines, as
// `toDest` maps it onto pixels, leaving out points less than kNearPixels
// from the last one kept (but for each figure's last, and for the farthest
// from its start of a figure that would otherwise shrink to a point).
Path Flattened(const Path& path, const Affine& toDest, int most);
// How many lines that path holds.
double FlatSegments(const Path& path, const Affine& toDest, int most);

// Bounds of FlatSegments on destinations `toDest` scaled by any share,
// summed over paths (AddPath): at least a line for every run of segments
// after a move or a close, at most a line for every line and every piece
// of every curve.
class FlatSegmentBounds {
public:
    void AddPath(const Path& path, const Affine& toDest);
    // Once every path is added: MostAt counts the curves by their distances
    // from their chords, in order.
    void Finish();
    double Least() const { return least_; }
    double MostAt(double share, int most) const;

private:
    double least_ = 0, lines_ = 0;
    std::vector<double> offChords_;  // of the curves, on `toDest`
};

}  // namespace platform::gfx
