#include "view/retype_start.h"

#include <cmath>

#include "view/laid_out_again.h"

// A layout moves with its pen: laid out from the origin, a letter's place is
// its offset from the pen. A resize scales the offsets between letters by
// the ratio of their scales, and the pen's offset with them.
std::optional<PenStart> StartOfResizedText(std::span<const Letters* const> letters, float typedScale) {
    size_t last = letters.size();
    while (last > 0 && letters[last - 1]->m_glyphKey == -1) --last;
    if (last == 0) return std::nullopt;
    const Letters& standing = *letters[last - 1];
    if (!std::isfinite(typedScale) || typedScale <= 0.0f) typedScale = standing.m_scale;
    const LaidOutAgain laid = LayOutAgain(letters, 0.0f, 0.0f, typedScale);
    if (laid.letters.size() != letters.size() || laid.letters[last - 1]->m_glyphKey == -1) return std::nullopt;
    const Letters& placed = *laid.letters[last - 1];
    const float resized = standing.m_scale / typedScale;
    return PenStart{standing.m_x - placed.m_x * resized, standing.m_y - placed.m_y * resized};
}
