#pragma once
// A path written as a metafile's path bracket: its points mapped onto the
// canvas and rounded to whole logical units, each run of lines and each run
// of curves as one record.

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/path.h"

namespace platform::gfx::emf {

PointL Rounded(PointD p);

// The fill mode that fills by the rule.
inline uint32_t FillModeOf(FillRule rule) { return rule == FillRule::EvenOdd ? kFillAlternate : kFillWinding; }

// BeginPath, the path's figures mapped by `toCanvas`, EndPath.
void WritePath(Writer& writer, const Path& path, const Affine& toCanvas);

}  // namespace platform::gfx::emf
