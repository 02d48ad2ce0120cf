#pragma once
// Pen-01 glyph keys that more than one step of a pen-01 run reads: the glyph
// choice sets them and the placement treats their letters apart.

namespace shaper {

inline constexpr int kAllahHehKey = 209;  // eh_allah, the heh of the Allah piece

}  // namespace shaper
