#include "view/retype_start.h"

#include <cmath>

#include "shaper/shaping_run.h"

namespace {

bool Placed(const Letters& letter) { return letter.m_glyphKey != -1 && !letter.m_deleted; }

const Letters* FirstPlaced(const WordList& words) {
    for (const auto& word : words)
        for (const auto& letter : word->m_letters)
            if (Placed(*letter)) return letter.get();
    return nullptr;
}

const Letters* LastPlaced(const WordList& words) {
    for (auto word = words.rbegin(); word != words.rend(); ++word)
        for (auto letter = (*word)->m_letters.rbegin(); letter != (*word)->m_letters.rend(); ++letter)
            if (Placed(**letter)) return letter->get();
    return nullptr;
}

}  // namespace

std::optional<PenStart> StartOfLaidOutText(const shaper::Pen& pen, const std::u16string& text, const Letters& first) {
    return StartOfResizedText(pen, text, first, PlacedLetter::First, first.m_scale);
}

// A layout moves with its pen: laid out from the origin, the first letter's
// place is its offset from the pen. A resize scales the offsets between
// letters by the ratio of their scales, and the pen's offset with them; the
// ratio of a scale to itself is exactly one.
std::optional<PenStart> StartOfResizedText(const shaper::Pen& pen, const std::u16string& text, const Letters& standing,
                                           PlacedLetter which, float typedScale) {
    if (!std::isfinite(typedScale) || typedScale <= 0.0f) typedScale = standing.m_scale;
    WordList scratch;
    shaper::ShapeText(pen, {text, 0.0f, 0.0f, typedScale, shaper::WordGapAt(typedScale)}, scratch);
    const Letters* placed = which == PlacedLetter::First ? FirstPlaced(scratch) : LastPlaced(scratch);
    if (!placed) return std::nullopt;
    const float resized = standing.m_scale / typedScale;
    return PenStart{standing.m_x - placed->m_x * resized, standing.m_y - placed->m_y * resized};
}
