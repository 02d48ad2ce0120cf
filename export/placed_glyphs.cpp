#include "export/placed_glyphs.h"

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
            const GlyphMetrics mark = GetGlyphMetrics(letter->m_markKey, letter->m_markScale);
            placed.push_back({letter->m_markKey, letter->m_markX, letter->m_markY, mark.boxWidth, mark.boxHeight,
                              letter->m_markScale});
        }
    return placed;
}

}  // namespace exporter
