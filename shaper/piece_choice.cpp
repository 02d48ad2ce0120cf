/*
 * Helpers that ChoosePiece calls for each letter: position codes by index, the Allah-ending test,
 * and a running piece advance that final and medial letters add to and the initial letter reads.
 */
#include "shaper/piece_choice.h"

#include <cmath>

#include "document/float_to_int.h"
#include "shaper/char_class.h"

namespace shaper {

namespace {

// The part of a joined letter's width that the piece advance counts.
float JoinedAdvance(const GlyphMetrics& m) { return m.exitX - std::fabs(m.entryDx); }

}  // namespace

bool EndsLikeAllah(const Word& word) {
    const auto& letters = word.m_letters;
    return letters.size() == kAllahPieceLetters && ClassOf(letters[2]->m_code) == CharClass::Heh &&
           ClassOf(letters[1]->m_code) == CharClass::Lam;
}

int32_t PositionCodeOf(size_t index, size_t count) {
    // A one-letter piece is isolated even though its index is 0.
    if (count == 1) return kIsolated;
    if (index == 0) return kInitial;
    return index + 1 == count ? kFinal : kMedial;
}

void PieceAdvance::Add(Letters& letter) {
    const GlyphMetrics& m = letter.m_metrics;
    switch (letter.m_positionCode) {
        case kFinal:
            // The running sum is truncated after each addition, so 10 plus an exit of 5.6 leaves
            // 15.
            m_sum = TruncToInt(static_cast<float>(m_sum) + m.exitX);
            break;
        case kMedial:
            m_sum = TruncToInt(static_cast<float>(m_sum) + JoinedAdvance(m));
            break;
        case kInitial:
            // The initial letter stores the total without adding to m_sum, so its own share is not
            // truncated.
            letter.m_pieceAdvance = JoinedAdvance(m) + static_cast<float>(m_sum);
            break;
        default:
            break;
    }
}

}  // namespace shaper
