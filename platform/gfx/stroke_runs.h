#pragma once
// A stroke cut into runs that the same pen draws one after another as it
// draws the whole: a drawing can stop between them (draw_meter.h), where Qt
// offsets and fills a stroke in one step. A figure cut part way goes on in
// the next run from the start of the run before's last segment, so that
// the join between them is drawn; a closed one ends with its closing
// segment and its first again, for the join where it closes.

#include <cstddef>
#include <vector>

#include "platform/gfx/path.h"

namespace platform::gfx {

// The most segments of a run a drawing draws a long stroke in.
inline constexpr size_t kSegmentsPerStrokeRun = 256;
// Whether a stroke along the path is drawn in runs rather than whole.
inline bool DrawnInRuns(const Path& path) { return path.Verbs().size() > kSegmentsPerStrokeRun; }

// The path in runs of at most `segments` segments (a figure cut part way
// past that, with its close and first segment again), whole figures
// together while they fit; figures are cut only when `cutFigures` (a dashed
// pen would start its pattern anew with each piece).
std::vector<Path> StrokeRuns(const Path& path, size_t segments, bool cutFigures);

}  // namespace platform::gfx
