/*
 * Chooses pen-10 keys for the letters that end a piece from generated tables. An isolated letter
 * takes its class's row; a class with no row gets a symbol key found by its character code. A
 * final letter takes the first row of its class whose condition on the previous letter holds, then
 * may set the first Allah mark.
 */
#include "shaper/pen10_final_forms.h"

#include "shaper/char_class.h"
#include "shaper/class_groups.h"
#include "shaper/piece_choice.h"
#include "shaper/pen10_final_tables.h"

namespace shaper {

namespace {

const Pen10ClassRow* FindIsolatedRow(CharClass cls) {
    for (const auto& row : kPen10IsolatedRows)
        if (row.letter == cls) return &row;
    return nullptr;
}

bool ConditionHolds(FinalCondition condition, const Word& word) {
    const size_t n = word.m_letters.size();
    // The final letter is last, so the piece must hold at least two letters.
    const Letters& previous = *word.m_letters[n - 2];
    switch (condition) {
        case FinalCondition::AfterLam:
            return ClassOf(previous.m_code) == CharClass::Lam;
        case FinalCondition::AfterFirstKafOrGaf:
            return previous.m_indexInWord == 0 && Contains(kKafOrGaf, ClassOf(previous.m_code));
        case FinalCondition::Always:
        case FinalCondition::Otherwise:
            // A class's conditional rows come before its Otherwise row.
            return true;
    }
    return false;
}

}  // namespace

void ChooseIsolatedPen10(Letters& letter) {
    if (const Pen10ClassRow* row = FindIsolatedRow(ClassOf(letter.m_code)))
        ApplyKey(letter, row->key, row->flags);
    else
        ApplyKey(letter, SymbolKey(kPen10SymbolRows, letter.m_code), 0);
}

void ChooseFinalPen10(Word& word, Pen10ChoiceState& state) {
    const size_t n = word.m_letters.size();
    Letters& letter = *word.m_letters[n - 1];
    const CharClass cls = ClassOf(letter.m_code);
    // The first matching row wins, so a class's conditional rows must come before its Otherwise
    // row; with no match ApplyKey is not called.
    for (const auto& row : kPen10FinalRows) {
        if (row.letter != cls || !ConditionHolds(row.condition, word)) continue;
        ApplyKey(letter, row.key, row.flags);
        break;
    }
    if (EndsLikeAllah(word)) state.SetAllahMark1();
}

}  // namespace shaper
