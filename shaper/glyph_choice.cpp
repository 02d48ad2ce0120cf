/*
 * Writes a chosen glyph key into a letter. Flags are only ever added, never cleared, and a rewrite
 * also fetches the new glyph's metrics.
 */
#include "shaper/glyph_choice.h"

#include "metrics/glyph_metrics.h"

namespace shaper {

void ApplyKey(Letters& letter, int key, uint8_t flags) {
    letter.m_glyphKey = key;
    if (flags & kFlagA) letter.m_hasShapeAlternates = true;
    if (flags & kFlagS) letter.m_hasStretchAlternate = true;
    if (flags & kFlagN) letter.m_noSeparateMark = true;
}

int SymbolKey(std::span<const SymbolRow> rows, int code) {
    for (const auto& row : rows)
        if (row.code == code) return row.key;
    // A linear scan, so when two rows share a code the first row wins.
    return kNoGlyph;
}

void RewriteKey(Letters& letter, int key, float glyphScale) {
    letter.m_glyphKey = key;
    letter.m_metrics = GetGlyphMetrics(key, glyphScale);
}

}  // namespace shaper
