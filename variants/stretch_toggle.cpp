// ToggleStretchPen01 and ToggleStretchPen10: make or remove the stretched join
// between a letter and the next one by the pen's key tables, then join the
// pair again and let the earlier letters follow.

#include "variants/letter_variants.h"
#include "variants/pen01_stretch_keys.h"
#include "variants/pen10_stretch_keys.h"

namespace variants {
namespace {

using JoinRule = std::optional<JoinKeys> (*)(const JoinLetter&, const JoinLetter&, const JoinLetter*);

// A pen's tables, and whether a toggle also writes the next letter's
// m_variantFlag and clears the shape alternates of the letter before a
// stretched medial seen (pen "01" does, pen "10" does not).
struct StretchRules {
    JoinRule stretch;
    JoinRule restore;
    bool writesJoinFlags;
};

JoinLetter JoinLetterOf(const Letters& letter) {
    return {letter.m_code, letter.m_positionCode, letter.m_indexInWord, letter.m_glyphKey};
}

std::optional<JoinKeys> ResolveKeys(const StretchRules& rules, const Letters& letter, const Letters& next,
                                    const Letters* before) {
    const JoinLetter beforeJoin = before ? JoinLetterOf(*before) : JoinLetter{};
    const JoinLetter* beforePtr = before ? &beforeJoin : nullptr;
    const JoinRule rule = letter.m_stretched ? rules.restore : rules.stretch;
    return rule(JoinLetterOf(letter), JoinLetterOf(next), beforePtr);
}

// The keys and flags of a completed toggle; the letter before a medial seen
// takes its metrics at once.
void WriteToggle(const StretchRules& rules, const JoinKeys& keys, Letters& letter, Letters& next, Letters* before,
                 const LayoutSource& source) {
    if (before && keys.beforeKey) {
        before->m_glyphKey = *keys.beforeKey;
        if (rules.writesJoinFlags && !letter.m_stretched) before->m_hasShapeAlternates = false;
        RefreshLetterMetrics(*before, source);
    }
    letter.m_glyphKey = keys.letterKey;
    letter.m_stretched = !letter.m_stretched;
    if (rules.writesJoinFlags) next.m_variantFlag = letter.m_stretched;
    next.m_glyphKey = keys.nextKey;
}

VariantOutcome ToggleStretchBy(const StretchRules& rules, WordList& words, int pieceIndex, int letterIndex,
                               const LayoutSource& source) {
    Letters* letter = FindLetter(words, pieceIndex, letterIndex);
    Letters* next = FindLetter(words, pieceIndex, letterIndex + 1);
    if (!letter || !next || letter->m_deleted || letter->m_locked || letter->m_positionCode >= kFinal)
        return VariantOutcome::Unchanged;
    Letters* before = FindLetter(words, pieceIndex, letterIndex - 1);
    const std::optional<JoinKeys> keys = ResolveKeys(rules, *letter, *next, before);
    if (!keys) return VariantOutcome::Unchanged;
    Word& piece = *words[pieceIndex];
    // Centres are taken before any metrics change, the letter before's included.
    RememberMarkCentres(piece);
    WriteToggle(rules, *keys, *letter, *next, before, source);
    if (letter->m_positionCode == kMedial)
        RejoinPairMedial(piece, letterIndex, source);
    else
        RejoinPairInitial(piece, letterIndex, source);
    return VariantOutcome::Changed;
}

}  // namespace

VariantOutcome ToggleStretchPen01(WordList& words, int pieceIndex, int letterIndex, const LayoutSource& source) {
    return ToggleStretchBy({StretchKeysPen01, RestoreKeysPen01, true}, words, pieceIndex, letterIndex, source);
}

VariantOutcome ToggleStretchPen10(WordList& words, int pieceIndex, int letterIndex, const LayoutSource& source) {
    return ToggleStretchBy({StretchKeysPen10, RestoreKeysPen10, false}, words, pieceIndex, letterIndex, source);
}

}  // namespace variants
