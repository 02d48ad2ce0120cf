/*
 * Carries out Selection's operations. Each one except Recompute bumps version_, sets or clears the
 * selection flags on the letters, then calls Settle, which reads the flags back into hasSelBox_,
 * markSelectedAlone_ and the logical box. Only a letter that shows a glyph and is neither locked
 * nor deleted counts toward the box.
 */
#include "view/selection_state.h"

#include <algorithm>

#include "view/selection.h"

namespace {

template <class Test>
bool AnyLetter(const WordList& words, Test test) {
    return std::any_of(words.begin(), words.end(), [&test](const auto& word) {
        return std::any_of(word->m_letters.begin(), word->m_letters.end(),
                           [&test](const auto& letter) { return test(*letter); });
    });
}

// A glyph key of -1 means no glyph, so a selected letter without one makes no box by itself.
bool IsShown(const Letters& letter) { return letter.m_glyphKey != -1 && !letter.m_locked && !letter.m_deleted; }

bool SelectedThrough(const Letters& letter) { return letter.m_selected && IsShown(letter); }

bool MarkSelectedWithoutLetter(const Letters& letter) {
    return letter.m_markSelected && !letter.m_selected && letter.m_markKey >= 0 && !letter.m_markDeleted &&
           !letter.m_locked && !letter.m_deleted;
}

}  // namespace

void Selection::Settle(WordList& words, std::optional<LogicalBox> measured) {
    hasSelBox_ = AnyLetter(words, SelectedThrough);
    // Set after hasSelBox_, which it depends on.
    markSelectedAlone_ = !hasSelBox_ && AnyLetter(words, MarkSelectedWithoutLetter);
    if (hasSelBox_ && !measured) measured = SelectedLettersBox(words);
    selBoxLogical_ = hasSelBox_ && measured ? *measured : LogicalBox{};
    if (!hasSelBox_) resizeMode_ = false;
}

std::optional<LogicalBox> Selection::Clear(WordList& words) {
    ++version_;
    const std::optional<LogicalBox> covered = ClearSelection(words);
    Settle(words);
    return covered;
}

void Selection::SelectPiece(WordList& words, size_t word) {
    // Other pieces stay selected; flags are cleared only when a mark was selected alone.
    if (markSelectedAlone_) ClearSelection(words);
    ++version_;
    SelectWord(*words[word]);
    Settle(words);
}

void Selection::TogglePiece(WordList& words, size_t word) {
    ++version_;
    Word& piece = *words[word];
    // The flags of letters without a glyph count too.
    const bool selected = std::any_of(piece.m_letters.begin(), piece.m_letters.end(),
                                      [](const auto& letter) { return letter->m_selected; });
    if (selected)
        DeselectWord(piece);
    else
        SelectWord(piece);
    Settle(words);
}

void Selection::ExtendToWholePieces(WordList& words) {
    // Without a box nothing changes, the version included.
    if (!hasSelBox_) return;
    ++version_;
    Settle(words, ExtendSelectionToWords(words));
}

void Selection::SelectBand(WordList& words, const LogicalBox& band) {
    ++version_;
    Settle(words, SelectWordsInBand(words, band));
}

void Selection::SelectMarkAlone(WordList& words, LetterPlace place) {
    ++version_;
    ClearSelection(words);
    LetterAt(words, place).m_markSelected = true;
    Settle(words);
}

void Selection::SelectAll(WordList& words) {
    ++version_;
    for (const auto& word : words) {
        // Pieces made only of glyphless, locked or deleted letters are skipped; the rest are
        // selected whole, glyphless letters included.
        if (!std::any_of(word->m_letters.begin(), word->m_letters.end(),
                         [](const auto& letter) { return IsShown(*letter); }))
            continue;
        for (const auto& letter : word->m_letters) letter->m_selected = letter->m_markSelected = true;
    }
    Settle(words);
}

// There is no version bump here.
void Selection::Recompute(WordList& words) { Settle(words); }
