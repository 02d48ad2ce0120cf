/*
 * Turns the word list into the flat list of glyph boxes that an export draws, and grows an export
 * box around them. PlaceGlyphs walks the words and their letters in order and keeps the letters
 * IsExported passes for the choice, each followed by its mark when HasDrawnMark holds.
 * CoveringExportedGlyphs reuses that same list, so the box and the drawing agree on which glyphs
 * count.
 */
#include "export/placed_glyphs.h"

#include <algorithm>
#include <cmath>

#include "metrics/glyph_metrics.h"

namespace exporter {

std::vector<PlacedGlyph> PlaceGlyphs(const WordList& words, LetterChoice choice) {
    std::vector<PlacedGlyph> placed;
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) {
            if (!IsExported(*letter, choice)) continue;
            placed.push_back({letter->m_glyphKey, letter->m_x, letter->m_y, letter->m_metrics.boxWidth,
                              letter->m_metrics.boxHeight, letter->m_scale});
            if (!HasDrawnMark(*letter)) continue;
            // The mark's box comes from its own metrics at the mark's scale, not from the letter's
            // stored metrics.
            const GlyphMetrics mark = GetGlyphMetrics(letter->m_markKey, letter->m_markScale);
            placed.push_back({letter->m_markKey, letter->m_markX, letter->m_markY, mark.boxWidth, mark.boxHeight,
                              letter->m_markScale});
        }
    return placed;
}

ExportBox CoveringExportedGlyphs(const ExportBox& box, const WordList& words, LetterChoice choice) {
    constexpr int kNoGlyph = -1;  // an unplaced letter, drawn nowhere
    ExportBox covering = box;
    for (const PlacedGlyph& glyph : PlaceGlyphs(words, choice)) {
        // These are summed before the check, so a finite corner whose sum overflows to infinity
        // also drops the glyph.
        const float right = glyph.x + glyph.width, bottom = glyph.y + glyph.height;
        // A glyph that cannot be placed is not drawn either.
        if (glyph.key == kNoGlyph || !std::isfinite(glyph.x) || !std::isfinite(glyph.y) || !std::isfinite(right) ||
            !std::isfinite(bottom))
            continue;
        // With a box of {0, 0, 100, 100} and a glyph at x 90, width 20, the right side becomes 110
        // and the other sides stay as they are.
        covering = {std::min(covering.left, glyph.x), std::min(covering.top, glyph.y), std::max(covering.right, right),
                    std::max(covering.bottom, bottom)};
    }
    return covering;
}

}  // namespace exporter
