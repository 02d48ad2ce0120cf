/*
 * Edits the letters of a word list in place by walking every letter in list order. Each edit tests
 * the letter's flags (selected, mark selected, locked, deleted) to decide whether it applies.
 * Moves shift a letter's position, its mark's position or both by the same offset.
 */
#include "view/letter_edits.h"

#include "document/parking.h"

namespace {

// Calls `change` on every letter of `words`, in list order.
template <class Change>
void ForEachLetter(WordList& words, Change change) {
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) change(*letter);
}

void Shift(Letters& letter, float dx, float dy) {
    letter.m_x += dx;
    letter.m_y += dy;
}

void ShiftMark(Letters& letter, float dx, float dy) {
    letter.m_markX += dx;
    letter.m_markY += dy;
}

}  // namespace

// Locked and deleted letters are moved too, and so are their marks.
void MoveSelected(WordList& words, float dx, float dy) {
    ForEachLetter(words, [=](Letters& letter) {
        if (!letter.m_selected) return;
        Shift(letter, dx, dy);
        ShiftMark(letter, dx, dy);
    });
}

// Only the mark flag is tested, so marks of locked or deleted letters also move.
void MoveSelectedMarks(WordList& words, float dx, float dy) {
    ForEachLetter(words, [=](Letters& letter) {
        if (letter.m_markSelected) ShiftMark(letter, dx, dy);
    });
}

// Locked and deleted letters stay put, marks included.
void NudgeSelected(WordList& words, float dx, float dy) {
    ForEachLetter(words, [=](Letters& letter) {
        if (letter.m_deleted || letter.m_locked) return;
        if (letter.m_selected) Shift(letter, dx, dy);
        // A selected letter carries its mark whether or not the mark is selected, and the mark
        // shifts once even when both flags are set.
        if (letter.m_selected || letter.m_markSelected) ShiftMark(letter, dx, dy);
    });
}

void LockSelected(WordList& words) {
    ForEachLetter(words, [](Letters& letter) {
        if (letter.m_selected && !letter.m_deleted) letter.m_locked = true;
    });
}

void UnlockAll(WordList& words) {
    ForEachLetter(words, [](Letters& letter) {
        if (!letter.m_deleted) letter.m_locked = false;
    });
}

// Letters already deleted are skipped, so each is deleted once.
void DeleteSelected(WordList& words) {
    ForEachLetter(words, [](Letters& letter) {
        if (letter.m_selected && !letter.m_deleted) DeleteAndPark(letter);
    });
}

void DeleteSelectedMarks(WordList& words) {
    ForEachLetter(words, [](Letters& letter) {
        if (letter.m_markSelected && !letter.m_deleted) DeleteAndParkMark(letter);
    });
}

// Returns at the first locked letter that is not deleted.
bool AnyLocked(const WordList& words) {
    for (const auto& word : words)
        for (const auto& letter : word->m_letters)
            if (letter->m_locked && !letter->m_deleted) return true;
    return false;
}
