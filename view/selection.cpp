/*
 * Keeps the selection flags on the letters and the Selection's own state in step. Each public
 * operation except Recompute bumps version_, sets or clears flags through the helpers below, then
 * calls Settle. Settle reads the flags back into hasSelBox_, markSelectedAlone_ and the box, and
 * takes any box a helper gathered while changing flags.
 */
#include "view/selection.h"

#include <algorithm>

#include "metrics/glyph_metrics.h"
#include "view/box_extent.h"
#include "view/letter_box.h"

namespace {

constexpr float kHalf = 0.5f;

// A letter that a press, a band or Select All can select through; one
// that no pen draws through the square it is given.
bool Selectable(const Letters& letter) { return !letter.m_locked && !letter.m_deleted; }

// A set flag on a locked or deleted letter is ignored here, so such a letter alone never makes a
// selection box.
bool SelectedThrough(const Letters& letter) { return letter.m_selected && Selectable(letter); }

bool HasLiveMark(const Letters& letter) { return letter.m_markKey >= 0 && !letter.m_markDeleted; }

bool MarkSelectedWithoutLetter(const Letters& letter) {
    return letter.m_markSelected && !letter.m_selected && HasLiveMark(letter) && !letter.m_locked &&
           !letter.m_deleted;
}

template <class Test>
bool AnyLetter(const Word& word, Test test) {
    return std::any_of(word.m_letters.begin(), word.m_letters.end(),
                       [&test](const auto& letter) { return test(*letter); });
}

template <class Test>
bool AnyLetter(const WordList& words, Test test) {
    return std::any_of(words.begin(), words.end(), [&test](const auto& word) { return AnyLetter(*word, test); });
}

// Deleted letters add nothing; a live mark adds its glyph box at the letter's m_scale, placed at
// m_markX, m_markY.
void AddLetter(BoxExtent& extent, const Letters& letter) {
    if (letter.m_deleted) return;
    const platform::RectF box = LetterBoxOf(letter);
    extent.Add(box.x, box.y, box.width, box.height);
    if (!HasLiveMark(letter)) return;
    const GlyphMetrics mark = GetGlyphMetrics(letter.m_markKey, letter.m_scale);
    extent.Add(letter.m_markX, letter.m_markY, mark.boxWidth, mark.boxHeight);
}

void AddWord(BoxExtent& extent, const Word& word) {
    for (const auto& letter : word.m_letters) AddLetter(extent, *letter);
}

// The comparisons are strict: a box at x 10 with width 20 has its centre at 20, which a band whose
// left is 20 does not take.
bool CentreInside(const Letters& letter, const LogicalBox& band) {
    const platform::RectF box = LetterBoxOf(letter);
    const float x = box.x + box.width * kHalf;
    const float y = box.y + box.height * kHalf;
    return band.left < x && x < band.right && band.top < y && y < band.bottom;
}

// Selects every letter of `word`, with its mark unless the mark is deleted.
void SelectWord(Word& word) {
    for (auto& letter : word.m_letters) {
        letter->m_selected = true;
        if (!letter->m_markDeleted) letter->m_markSelected = true;
    }
}

// Clears both flags on every letter, locked and deleted ones too.
void DeselectWord(Word& word) {
    for (auto& letter : word.m_letters) {
        letter->m_selected = false;
        letter->m_markSelected = false;
    }
}

// Clears the flags of every letter and mark; the box of those that were set.
std::optional<LogicalBox> ClearFlags(WordList& words) {
    // A letter counts in the box when either of its flags is set, with its whole mark box, and the
    // box is gathered before its flags are cleared.
    BoxExtent covered;
    for (auto& word : words)
        for (auto& letter : word->m_letters) {
            if (!letter->m_selected && !letter->m_markSelected) continue;
            AddLetter(covered, *letter);
            letter->m_selected = false;
            letter->m_markSelected = false;
        }
    return covered.Box();
}

// The box of the selected selectable letters, with their marks, which become
// selected too.
std::optional<LogicalBox> SelectedLettersBox(WordList& words) {
    BoxExtent selected;
    for (auto& word : words)
        for (auto& letter : word->m_letters) {
            if (!SelectedThrough(*letter)) continue;
            AddLetter(selected, *letter);
            // Whenever Settle measures through this, the live marks of the selected letters become
            // selected too.
            if (HasLiveMark(*letter)) letter->m_markSelected = true;
        }
    return selected.Box();
}

// A piece with one selected selectable letter gets every letter flagged, locked and deleted ones
// too; mark flags stay as they were.
std::optional<LogicalBox> ExtendToWords(WordList& words) {
    BoxExtent extended;
    for (auto& word : words) {
        if (!AnyLetter(*word, SelectedThrough)) continue;
        for (auto& letter : word->m_letters) letter->m_selected = true;
        AddWord(extended, *word);
    }
    return extended.Box();
}

// A piece joins when any selectable letter's centre lies inside the band. Flags already set on
// other pieces stay, but the box covers only the pieces the band took.
std::optional<LogicalBox> SelectWordsInBand(WordList& words, const LogicalBox& band) {
    BoxExtent banded;
    for (auto& word : words) {
        if (!AnyLetter(*word,
                       [&band](const Letters& letter) { return Selectable(letter) && CentreInside(letter, band); }))
            continue;
        SelectWord(*word);
        AddWord(banded, *word);
    }
    return banded.Box();
}

}  // namespace

// hasSelBox_ must be set first, since markSelectedAlone_ depends on it. When a box exists but none
// is measured, the box is zeros. Example: a selection of only a locked letter gives no box and
// ends resize mode.
void Selection::Settle(WordList& words, std::optional<LogicalBox> measured) {
    hasSelBox_ = AnyLetter(words, SelectedThrough);
    markSelectedAlone_ = !hasSelBox_ && AnyLetter(words, MarkSelectedWithoutLetter);
    if (hasSelBox_ && !measured) measured = SelectedLettersBox(words);
    selBoxLogical_ = hasSelBox_ && measured ? *measured : LogicalBox{};
    if (!hasSelBox_) resizeMode_ = false;
}

std::optional<LogicalBox> Selection::Clear(WordList& words) {
    ++version_;
    const std::optional<LogicalBox> covered = ClearFlags(words);
    Settle(words);
    return covered;
}

std::optional<LogicalBox> Selection::SelectPiece(WordList& words, size_t word, bool keepOthers) {
    ++version_;
    // Flags are cleared unless keepOthers holds and no mark is selected alone; otherwise dropped
    // is nullopt. `word` must index `words`.
    const std::optional<LogicalBox> dropped =
        keepOthers && !markSelectedAlone_ ? std::nullopt : ClearFlags(words);
    SelectWord(*words[word]);
    Settle(words);
    return dropped;
}

void Selection::TogglePiece(WordList& words, size_t word) {
    ++version_;
    Word& piece = *words[word];
    // Any set m_selected counts, a locked letter's too, so a piece whose only selected letter is
    // locked is deselected.
    if (AnyLetter(piece, [](const Letters& letter) { return letter.m_selected; }))
        DeselectWord(piece);
    else
        SelectWord(piece);
    Settle(words);
}

void Selection::ExtendToWholePieces(WordList& words) {
    if (!hasSelBox_) return;
    ++version_;
    Settle(words, ExtendToWords(words));
}

void Selection::SelectBand(WordList& words, const LogicalBox& band) {
    ++version_;
    Settle(words, SelectWordsInBand(words, band));
}

void Selection::SelectMarkAlone(WordList& words, LetterPlace place) {
    ++version_;
    ClearFlags(words);
    // Settle counts this mark as alone only when it is live and its letter is selectable;
    // otherwise nothing ends up selected.
    LetterAt(words, place).m_markSelected = true;
    Settle(words);
}

void Selection::SelectAll(WordList& words) {
    ++version_;
    for (const auto& word : words) {
        // Pieces with no selectable letter keep the flags they had.
        if (!AnyLetter(*word, Selectable)) continue;
        for (const auto& letter : word->m_letters) letter->m_selected = letter->m_markSelected = true;
    }
    Settle(words);
}

void Selection::Recompute(WordList& words) { Settle(words); }
