#include "view/retype_start.h"

#include "shaper/shaping_run.h"

namespace {

bool Placed(const Letters& letter) { return letter.m_glyphKey != -1 && !letter.m_deleted; }

const Letters* FirstPlaced(const WordList& words) {
    for (const auto& word : words)
        for (const auto& letter : word->m_letters)
            if (Placed(*letter)) return letter.get();
    return nullptr;
}

}  // namespace

// A layout moves with its pen: laid out from the origin, the first letter's
// place is its offset from the pen.
std::optional<PenStart> StartOfLaidOutText(const shaper::Pen& pen, const std::u16string& text, const Letters& first) {
    WordList scratch;
    shaper::ShapeText(pen, {text, 0.0f, 0.0f, first.m_scale, shaper::WordGapAt(first.m_scale)}, scratch);
    const Letters* placed = FirstPlaced(scratch);
    if (!placed) return std::nullopt;
    return PenStart{first.m_x - placed->m_x, first.m_y - placed->m_y};
}
