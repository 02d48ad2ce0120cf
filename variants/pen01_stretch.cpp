// ToggleStretchPen01: makes or removes the stretched join between a letter and
// the next one, then joins the pair again and lets the earlier letters follow.

#include "variants/letter_variants.h"
#include "variants/pen01_stretch_keys.h"

namespace variants {
namespace {

constexpr int32_t kMedial = 2;
constexpr int32_t kFinal = 3;

JoinLetter JoinLetterOf(const Letters& letter) {
    return {letter.m_code, letter.m_positionCode, letter.m_indexInWord, letter.m_glyphKey};
}

std::optional<JoinKeys> ResolveKeys(const Letters& letter, const Letters& next, const Letters* before) {
    const JoinLetter beforeJoin = before ? JoinLetterOf(*before) : JoinLetter{};
    const JoinLetter* beforePtr = before ? &beforeJoin : nullptr;
    return letter.m_stretched ? RestoreKeysPen01(JoinLetterOf(letter), JoinLetterOf(next), beforePtr)
                              : StretchKeysPen01(JoinLetterOf(letter), JoinLetterOf(next), beforePtr);
}

// The keys and flags of a completed toggle; the letter before a medial seen
// takes its metrics at once.
void WriteToggle(const JoinKeys& keys, Letters& letter, Letters& next, Letters* before,
                 const MetricsSource& metrics) {
    if (before && keys.beforeKey) {
        before->m_glyphKey = *keys.beforeKey;
        if (!letter.m_stretched) before->m_hasShapeAlternates = false;
        RefreshLetterMetrics(*before, metrics);
    }
    letter.m_glyphKey = keys.letterKey;
    letter.m_stretched = !letter.m_stretched;
    next.m_variantFlag = letter.m_stretched;
    next.m_glyphKey = keys.nextKey;
}

}  // namespace

VariantOutcome ToggleStretchPen01(WordList& words, int pieceIndex, int letterIndex, const MetricsSource& metrics) {
    Letters* letter = FindLetter(words, pieceIndex, letterIndex);
    Letters* next = FindLetter(words, pieceIndex, letterIndex + 1);
    if (!letter || !next || letter->m_deleted || letter->m_locked || letter->m_positionCode >= kFinal)
        return VariantOutcome::Unchanged;
    Letters* before = FindLetter(words, pieceIndex, letterIndex - 1);
    const std::optional<JoinKeys> keys = ResolveKeys(*letter, *next, before);
    if (!keys) return VariantOutcome::Unchanged;
    Word& piece = *words[pieceIndex];
    // Centres are taken before any metrics change, the letter before's included.
    RememberMarkCentres(piece);
    WriteToggle(*keys, *letter, *next, before, metrics);
    if (letter->m_positionCode == kMedial)
        RejoinPairMedial(piece, letterIndex, metrics);
    else
        RejoinPairInitial(piece, letterIndex, metrics);
    return VariantOutcome::Changed;
}

}  // namespace variants
