/*
 * Chooses the medial glyph of a pen-01 letter. The next letter's class, its position and sometimes
 * its key pick a row, the current letter's class picks one of the medial tables, and the previous
 * letter picks the column. The chosen cell either sets the letter's key and flags directly or runs
 * a rule. A rule can also rewrite the next letter's key, clear its alternates or set the Allah
 * mark in Pen01ChoiceState. Each call needs a letter on both sides, and the next letter's key is
 * read as it stands when the call is made.
 */
#include <algorithm>
#include <optional>

#include "shaper/class_groups.h"
#include "shaper/pen01_choice.h"
#include "shaper/pen01_joined_forms.h"
#include "shaper/pen01_keys.h"
#include "shaper/pen01_medial_tables.h"

namespace shaper {

namespace {

// Keys of a medial next beh, noon or yeh that select the tested-key row rather than the other-key
// row.
constexpr int kToothTestedKeys[] = {420, 453, 454};  // mbe_enoon, mbe_shakhes, mbe_shakhes_ebe
constexpr int kFinalBehAfterFirstBe = 1734;           // mbe_shakhes_b_ebe
constexpr int kFinalBehAfterFirstOrSeenTah = 454;     // mbe_shakhes_ebe
constexpr int kFinalBehOther = 442;                   // mbe_mbe_he_1
constexpr int kFinalBehNextKey = 132;                 // ebe_febe_1
constexpr int kAllahLamKey = 843;                     // mlam_allah

// A medial next tooth letter is split by its current glyph key, and a final one by its class;
// yeh's row takes every class that is neither beh nor noon.
MedialRow ToothRow(CharClass next, bool nextMedial, int nextKey) {
    if (nextMedial) {
        bool tested = std::find(std::begin(kToothTestedKeys), std::end(kToothTestedKeys), nextKey) !=
                      std::end(kToothTestedKeys);
        return tested ? MedialRow::ToothMedialTestedKey : MedialRow::ToothMedialOtherKey;
    }
    if (next == CharClass::Beh) return MedialRow::BehFinal;
    return next == CharClass::Noon ? MedialRow::NoonFinal : MedialRow::YehFinal;
}

// When the next kaf or gaf is medial, the letter after it decides the row, so index + 2 must lie
// inside the word.
MedialRow KafGafRow(const Word& word, size_t index, bool nextMedial) {
    if (!nextMedial) return MedialRow::KafGafFinal;
    CharClass after = ClassOf(word.m_letters[index + 2]->m_code);
    return Contains(kAlefKafGafLam, after) ? MedialRow::KafGafMedialThenAlefKafGafLam
                                           : MedialRow::KafGafMedialThenOther;
}

// The row of the next letter's situation; none for a next letter of no class.
std::optional<MedialRow> RowOf(const Word& word, size_t index) {
    const Letters& next = *word.m_letters[index + 1];
    const CharClass cls = ClassOf(next.m_code);
    const bool medial = next.m_positionCode == kMedial;
    // Ain and waw map to the final row whatever their position, while feh and qaf share that row
    // only when not medial; any class not listed ends in nullopt.
    switch (cls) {
        case CharClass::Alef:
            return MedialRow::Alef;
        case CharClass::Dal:
            return MedialRow::Dal;
        case CharClass::Reh:
            return MedialRow::Reh;
        case CharClass::Beh:
        case CharClass::Noon:
        case CharClass::Yeh:
            return ToothRow(cls, medial, next.m_glyphKey);
        case CharClass::Jeem:
            return MedialRow::Jeem;
        case CharClass::Seen:
            return medial ? MedialRow::SeenMedial : MedialRow::SeenFinal;
        case CharClass::Sad:
        case CharClass::Tah:
            return MedialRow::SadOrTah;
        case CharClass::Ain:
        case CharClass::Waw:
            return MedialRow::AinWawFehQafFinal;
        case CharClass::Feh:
        case CharClass::Qaf:
            return medial ? MedialRow::FehQafMedial : MedialRow::AinWawFehQafFinal;
        case CharClass::Kaf:
        case CharClass::Gaf:
            return KafGafRow(word, index, medial);
        case CharClass::Lam:
            return medial ? MedialRow::LamMedial : MedialRow::LamFinal;
        case CharClass::Meem:
            return medial ? MedialRow::MeemMedial : MedialRow::MeemFinal;
        case CharClass::Heh:
            return medial ? MedialRow::HehMedial : MedialRow::HehFinal;
        case CharClass::None:
            break;
    }
    return std::nullopt;
}

// Linear search that returns the first table whose class set holds the class, or null, in which
// case ChooseMedialPen01 leaves the letter unchanged.
const MedialTable* TableOf(CharClass cls) {
    for (const auto& table : kMedialTables)
        if (Contains(table.letters, cls)) return &table;
    return nullptr;
}

bool IsFirstBe(const Letters& previous) {
    return previous.m_indexInWord == 0 && Contains(kBeClasses, ClassOf(previous.m_code));
}

// Column 0 is always the first cell, so single-column tables are safe for any previous letter. For
// a kaf table, a previous gaf gives column 0, a word-initial be-class letter gives 1, and anything
// else gives 2.
size_t ColumnOf(MedialColumns columns, const Letters& previous) {
    const CharClass cls = ClassOf(previous.m_code);
    switch (columns) {
        case MedialColumns::Single:
            return 0;
        case MedialColumns::TahOrOther:
            return cls == CharClass::Tah ? 0 : 1;
        case MedialColumns::SeenOrTahOrOther:
            return Contains(kSeenOrTah, cls) ? 0 : 1;
        case MedialColumns::KafGafOrBeOrOther:
            if (Contains(kKafOrGaf, cls)) return 0;
            return IsFirstBe(previous) ? 1 : 2;
    }
    return 0;
}

// A medial beh, noon or yeh before a final beh.
void ApplyFinalBehRule(Letters& letter, const Letters& previous, Letters& next, float glyphScale) {
    // The default 442 leaves the next letter untouched. A word-initial previous letter gives 1734
    // if it is be-class and 454 otherwise, and a later seen or tah gives 454. Example: a
    // word-initial seen gives 454, and the next final beh is then rewritten to 132 at the state's
    // glyph scale.
    int key = kFinalBehOther;
    if (previous.m_indexInWord == 0)
        key = IsFirstBe(previous) ? kFinalBehAfterFirstBe : kFinalBehAfterFirstOrSeenTah;
    else if (Contains(kSeenOrTah, ClassOf(previous.m_code)))
        key = kFinalBehAfterFirstOrSeenTah;
    ApplyKey(letter, key, 0);
    if (key != kFinalBehOther) RewriteKey(next, kFinalBehNextKey, glyphScale);
}

// The middle lam of the three-letter Allah piece lam, lam, heh.
bool AllahRuleHolds(const Word& word, const Letters& previous, const Pen01ChoiceState& state) {
    return ClassOf(previous.m_code) == CharClass::Lam && state.AllahMark1() &&
           word.m_letters.size() == kAllahPieceLetters;
}

// Every rule except FinalBeh and a holding Allah rule applies the cell's own key and flags; the
// clear rules then switch off the named alternates of the next letter.
void ApplyCell(const MedialCell& cell, Word& word, size_t index, Pen01ChoiceState& state) {
    Letters& letter = *word.m_letters[index];
    const Letters& previous = *word.m_letters[index - 1];
    Letters& next = *word.m_letters[index + 1];
    switch (cell.rule) {
        case MedialRule::None:
            ApplyKey(letter, cell.key, cell.flags);
            break;
        case MedialRule::FinalBeh:
            ApplyFinalBehRule(letter, previous, next, state.GlyphScale());
            break;
        case MedialRule::ClearNextS:
            ApplyKey(letter, cell.key, cell.flags);
            next.m_hasStretchAlternate = false;
            break;
        case MedialRule::ClearNextAS:
            ApplyKey(letter, cell.key, cell.flags);
            next.m_hasShapeAlternates = false;
            next.m_hasStretchAlternate = false;
            break;
        case MedialRule::ClearNextA:
            ApplyKey(letter, cell.key, cell.flags);
            next.m_hasShapeAlternates = false;
            break;
        case MedialRule::LamAlefAfterLam:
            // In the tables this rule appears only in the lam table's alef row, third column,
            // where ruleKey 840 replaces 841 after a previous lam.
            ApplyKey(letter, ClassOf(previous.m_code) == CharClass::Lam ? cell.ruleKey : cell.key, cell.flags);
            break;
        case MedialRule::AllahAfterLam:
            if (!AllahRuleHolds(word, previous, state)) {
                ApplyKey(letter, cell.key, cell.flags);
                break;
            }
            // When the rule holds, the lam takes 843 with no flags, the next heh is rewritten to
            // the Allah heh key, and mark 2 is set on the shared state.
            ApplyKey(letter, kAllahLamKey, 0);
            RewriteKey(next, kAllahHehKey, state.GlyphScale());
            state.SetAllahMark2();
            break;
    }
}

}  // namespace

void ChooseMedialPen01(Word& word, size_t index, Pen01ChoiceState& state) {
    const auto row = RowOf(word, index);
    const MedialTable* table = TableOf(ClassOf(word.m_letters[index]->m_code));
    // Without a row or a table, the letter keeps whatever key it already had.
    if (!row || !table) return;
    const size_t column = ColumnOf(table->columns, *word.m_letters[index - 1]);
    // The MedialRow value indexes the cells directly, so the enum's order must match the row order
    // of every table.
    ApplyCell(table->cells[static_cast<size_t>(*row)][column], word, index, state);
}

}  // namespace shaper
