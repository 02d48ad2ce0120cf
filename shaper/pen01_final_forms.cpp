/*
 * Chooses pen-01 keys for the letters that end a piece. Isolated letters go by their class row,
 * where the lone-dal mark can switch the key. Final letters take the first row that fits the
 * previous letter and the piece length.
 */
#include "shaper/pen01_final_forms.h"

#include "shaper/char_class.h"
#include "shaper/pen01_final_tables.h"

namespace shaper {

namespace {

const IsolatedRow* FindIsolatedRow(CharClass cls) {
    for (const auto& row : kIsolatedRows)
        if (row.letter == cls) return &row;
    return nullptr;
}

bool FinalRowFits(const FinalRow& row, CharClass letter, CharClass previous, size_t pieceLetters) {
    return row.letter == letter && (row.previous == kAnyClass || Contains(row.previous, previous)) &&
           (!row.twoLetterPiece || pieceLetters == 2);
}

}  // namespace

void ChooseIsolatedPen01(Letters& letter, Pen01ChoiceState& state) {
    const IsolatedRow* row = FindIsolatedRow(ClassOf(letter.m_code));
    if (!row) {
        // With no class row the symbol table decides, and an unknown code gets kNoGlyph as its
        // key.
        ApplyKey(letter, SymbolKey(kSymbolRows, letter.m_code), 0);
        return;
    }
    bool afterLoneDal = state.LoneDalMark() && row->keyAfterLoneDal != kNoGlyph;
    ApplyKey(letter, afterLoneDal ? row->keyAfterLoneDal : row->key, row->flags);
    if (row->setsLoneDal) state.SetLoneDalMark();
}

void ChooseFinalPen01(Word& word, Pen01ChoiceState& state) {
    const size_t n = word.m_letters.size();
    Letters& letter = *word.m_letters[n - 1];
    const CharClass cls = ClassOf(letter.m_code);
    // Requires at least two letters in the piece.
    const CharClass previous = ClassOf(word.m_letters[n - 2]->m_code);
    for (const auto& row : kFinalRows) {
        if (!FinalRowFits(row, cls, previous, n)) continue;
        // If no row fits, the key stays as it was. For example, alef after beh in a three-letter
        // piece skips the two-letter row and takes 122.
        ApplyKey(letter, row.key, row.flags);
        break;
    }
    if (EndsLikeAllah(word)) state.SetAllahMark1();
}

}  // namespace shaper
