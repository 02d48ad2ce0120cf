/*
 * Finds a symbol tool by its command and builds the one-letter piece that placing a symbol adds.
 */
#include "view/symbol_tools.h"

#include "metrics/glyph_metrics.h"

namespace {

constexpr float kHalf = 0.5f;

}  // namespace

int SymbolToolIndex(int command) {
    const std::span<const SymbolTool> tools = SymbolTools();
    for (size_t index = 0; index < tools.size(); ++index)
        if (tools[index].command == command) return static_cast<int>(index);
    return -1;
}

std::unique_ptr<Word> MakeSymbolPiece(int glyphKey, float scale, platform::Point center, int32_t wordIndex) {
    auto letter = std::make_unique<Letters>();
    letter->m_wordIndex = wordIndex;
    letter->m_indexInWord = 0;
    letter->m_glyphKey = glyphKey;
    letter->m_code = kSymbolCode;
    letter->m_metrics = GetGlyphMetrics(glyphKey, scale);
    letter->m_scale = scale;
    // Centres the box on `center`: a centre of (100, 40) with a 20 by 30 box gives x 90 and y 25.
    letter->m_x = static_cast<float>(center.x) - letter->m_metrics.boxWidth * kHalf;
    letter->m_y = static_cast<float>(center.y) - letter->m_metrics.boxHeight * kHalf;
    auto piece = std::make_unique<Word>();
    piece->m_letters.push_back(std::move(letter));
    return piece;
}
