/*
 * Chooses the pen-10 key of a piece's first letter or a medial letter from the joined tables, by
 * the letter's own class and the next letter's class and position. FindRow takes the first table
 * whose letter set holds the class, then the first row there whose final-next or medial-next set
 * holds the next letter's class. The Allah lams skip the tables: the medial lam also rewrites the
 * heh after it and sets the second mark, which ChooseInitialPen10 reads, so the medial call must
 * run first.
 */
#include "shaper/pen10_joined_forms.h"

#include <span>

#include "shaper/char_class.h"
#include "shaper/pen10_joined_tables.h"
#include "shaper/piece_choice.h"

namespace shaper {

namespace {

constexpr int kAllahHehKey = 3226;         // eh_01, the heh the Allah lams join
constexpr int kAllahMedialLamKey = 3594;   // mlam_allah
constexpr int kAllahInitialLamKey = 4018;  // slam_allah

// The row of `tables` for a letter of class `cls` before `next`, or null.
const JoinedRow* FindRow(std::span<const JoinedTable> tables, std::span<const JoinedRow> rows, CharClass cls,
                         const Letters& next) {
    const CharClass nextClass = ClassOf(next.m_code);
    // A next letter with no class matches no row, so the letter keeps its key.
    if (nextClass == CharClass::None) return nullptr;
    for (const auto& table : tables) {
        if (!Contains(table.letters, cls)) continue;
        for (const auto& row : rows.subspan(table.firstRow, table.rowCount))
            if (Contains(next.m_positionCode == kFinal ? row.finalNext : row.medialNext, nextClass)) return &row;
        // Only the first table holding the class is searched; no fallback to later tables.
        return nullptr;
    }
    return nullptr;
}

void ApplyRow(Letters& letter, const JoinedRow* row) {
    // With no row, the key and flags stay as they were.
    if (row) ApplyKey(letter, row->key, row->flags);
}

// The middle lam of lam, lam, heh right after the heh set the first mark.
bool IsAllahMedialLam(const Word& word, size_t index, const Pen10ChoiceState& state) {
    // Holds only for index 1 after an initial lam, as in lam, lam, heh.
    return state.AllahMark1() && EndsLikeAllah(word) && index == 1 &&
           ClassOf(word.m_letters[0]->m_code) == CharClass::Lam;
}

}  // namespace

void ChooseInitialPen10(Word& word, const Pen10ChoiceState& state) {
    Letters& letter = *word.m_letters[0];
    const CharClass cls = ClassOf(letter.m_code);
    if (cls == CharClass::Lam && state.AllahMark2()) {
        ApplyKey(letter, kAllahInitialLamKey, 0);
        return;
    }
    ApplyRow(letter, FindRow(kPen10InitialTables, kPen10InitialRows, cls, *word.m_letters[1]));
}

void ChooseMedialPen10(Word& word, size_t index, Pen10ChoiceState& state) {
    Letters& letter = *word.m_letters[index];
    if (IsAllahMedialLam(word, index, state)) {
        ApplyKey(letter, kAllahMedialLamKey, 0);
        // The heh's key is rewritten at the state's glyph scale.
        RewriteKey(*word.m_letters[index + 1], kAllahHehKey, state.GlyphScale());
        state.SetAllahMark2();
        return;
    }
    ApplyRow(letter, FindRow(kPen10MedialTables, kPen10MedialRows, ClassOf(letter.m_code), *word.m_letters[index + 1]));
}

}  // namespace shaper
