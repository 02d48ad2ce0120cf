/*
 * Chooses the first letter's key from its class table, by the next letter's class and by whether
 * that letter is medial. A cell gives a default key, and its clauses, tried in order, can override
 * that key and rewrite the next letter's key.
 */
#include <algorithm>

#include "shaper/class_groups.h"
#include "shaper/pen01_choice.h"
#include "shaper/pen01_initial_tables.h"
#include "shaper/pen01_joined_forms.h"

namespace shaper {

namespace {

const InitialTable* TableOf(CharClass cls) {
    for (const auto& table : kInitialTables)
        if (Contains(table.letters, cls)) return &table;
    return nullptr;
}

bool ClauseHolds(const InitialClause& clause, const Word& word, const Pen01ChoiceState& state) {
    const Letters& next = *word.m_letters[1];
    switch (clause.condition) {
        case InitialCondition::NextKeyIn:
            return std::find(clause.nextKeys.begin(), clause.nextKeys.end(), next.m_glyphKey) !=
                   clause.nextKeys.end();
        case InitialCondition::AfterNextAlefKafGafLam:
            // Index 2 is read only when the piece has a third letter.
            return next.m_positionCode == kMedial && word.m_letters.size() > 2 &&
                   Contains(kAlefKafGafLam, ClassOf(word.m_letters[2]->m_code));
        case InitialCondition::SecondAllahMark:
            return state.AllahMark2();
    }
    return false;
}

const InitialClause* HoldingClause(const InitialCell& cell, const Word& word, const Pen01ChoiceState& state) {
    for (size_t c = 0; c < cell.clauseCount; ++c)
        if (ClauseHolds(cell.clauses[c], word, state)) return &cell.clauses[c];
    return nullptr;
}

}  // namespace

void ChooseInitialPen01(Word& word, Pen01ChoiceState& state) {
    Letters& letter = *word.m_letters[0];
    Letters& next = *word.m_letters[1];
    const InitialTable* table = TableOf(ClassOf(letter.m_code));
    const CharClass nextClass = ClassOf(next.m_code);
    // If the class has no table, or the next letter has no class, the letter's key stays
    // unchanged.
    if (!table || nextClass == CharClass::None) return;
    // Rows run from alef to yeh, so the row is the class value less one.
    const size_t row = static_cast<size_t>(nextClass) - 1;
    const InitialCell& cell = table->cells[row][next.m_positionCode == kMedial ? kNextMedial : kNextFinal];
    // A blank cell, such as a medial next alef, gives no key.
    if (cell.key == kNoGlyph) return;
    if (const InitialClause* clause = HoldingClause(cell, word, state)) {
        ApplyKey(letter, clause->key, clause->flags);
        // For example, initial meem before a medial beh keyed 453 takes 1521, and the beh becomes
        // 455 with fresh metrics while its flags stay.
        if (clause->nextKeyBecomes != kNoGlyph) RewriteKey(next, clause->nextKeyBecomes, state.GlyphScale());
        return;
    }
    ApplyKey(letter, cell.key, cell.flags);
    // Only the cell path clears the next letter's S flag; a holding clause never does.
    if (cell.clearsNextS) next.m_hasStretchAlternate = false;
}

}  // namespace shaper
