#include "shaper/pen01_choice.h"

#include <cmath>

#include "metrics/glyph_metrics.h"
#include "shaper/pen01_final_forms.h"
#include "shaper/pen01_joined_forms.h"

namespace shaper {

namespace {

void ChooseKey(Word& word, size_t index, Pen01ChoiceState& state) {
    switch (word.m_letters[index]->m_positionCode) {
        case kIsolated:
            ChooseIsolatedPen01(*word.m_letters[index], state);
            break;
        case kFinal:
            ChooseFinalPen01(word, state);
            break;
        case kMedial:
            ChooseMedialPen01(word, index, state);
            break;
        case kInitial:
            ChooseInitialPen01(word, state);
            break;
        default:
            break;
    }
}

// The part of a joined letter's width that the piece advance counts.
float JoinedAdvance(const GlyphMetrics& m) { return m.exitX - std::fabs(m.entryDx); }

}  // namespace

int32_t PositionCodeOf(size_t index, size_t count) {
    if (count == 1) return kIsolated;
    if (index == 0) return kInitial;
    return index + 1 == count ? kFinal : kMedial;
}

void PieceAdvance::Add(Letters& letter) {
    const GlyphMetrics& m = letter.m_metrics;
    switch (letter.m_positionCode) {
        case kFinal:
            m_sum = static_cast<int>(static_cast<float>(m_sum) + m.exitX);
            break;
        case kMedial:
            m_sum = static_cast<int>(static_cast<float>(m_sum) + JoinedAdvance(m));
            break;
        case kInitial:
            letter.m_pieceAdvance = JoinedAdvance(m) + static_cast<float>(m_sum);
            break;
        default:
            break;
    }
}

void ChoosePiecePen01(Word& word, int pieceOrdinal, Pen01ChoiceState& state) {
    state.StartPiece(pieceOrdinal);
    const size_t count = word.m_letters.size();
    PieceAdvance advance;
    for (size_t index = count; index-- > 0;) {
        Letters& letter = *word.m_letters[index];
        state.StartLetter();
        letter.m_positionCode = PositionCodeOf(index, count);
        ChooseKey(word, index, state);
        letter.m_metrics = GetGlyphMetrics(letter.m_glyphKey, state.GlyphScale());
        advance.Add(letter);
    }
}

}  // namespace shaper
