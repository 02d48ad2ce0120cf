#pragma once
// The undo and redo history of a composition: each state a copy of the whole
// word list. The copies together hold at most kMaxUndoHistoryBytes of heap;
// past that the oldest states go, and Undo goes back only as far as the
// oldest kept. The state shown and the one before it always stay, so the
// last edit can always be undone.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "document/word.h"

// 32 MiB: hundreds of steps of a page of calligraphy (a copy of 500 letters
// takes about 110 KB), and at least 7 at the composition's limit (15,000
// pieces of a letter each take 4.0 MB; 15,000 letters in pieces of three
// 3.2 MB, 9 steps).
inline constexpr size_t kMaxUndoHistoryBytes = size_t{32} << 20;

// The heap a copy of `words` takes, each block counted as glibc's malloc
// holds it.
size_t HeapBytesOf(const WordList& words);

class UndoHistory {
public:
    // Starts over with a copy of `words` as the only state.
    void Reset(const WordList& words);
    // Records a copy of `words` as the state shown, after it or in its place.
    // Either drops the states undone, and then the oldest past the bound.
    void Record(const WordList& words);
    void ReplaceShown(const WordList& words);

    bool CanUndo() const { return undo_.size() > 1; }
    bool CanRedo() const { return !redo_.empty(); }
    // Steps back to the state before the one shown, or on to the last state
    // undone, and gives it; null at either end.
    const WordList* Undo();
    const WordList* Redo();

    // The heap the copies hold, as HeapBytesOf counts it.
    size_t HeldBytes() const { return heldBytes_; }
    // Names the state shown: each state recorded gets a name of its own, so
    // a state undone to or redone to is told from every other.
    uint64_t ShownId() const { return undo_.back().id; }

private:
    struct State {
        WordList words;
        size_t bytes;
        uint64_t id;
    };

    State Copy(const WordList& words);
    void DropOldestPastBound();

    std::deque<State> undo_;   // the oldest first; the last is the state shown
    std::vector<State> redo_;  // the last undone last
    size_t heldBytes_ = 0;
    uint64_t lastId_ = 0;
};
