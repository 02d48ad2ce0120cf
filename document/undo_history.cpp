#include "document/undo_history.h"

#include <algorithm>

#include "document/word_list_copy.h"

namespace {

// What glibc's malloc takes for a request on a 64-bit system: the request
// and an 8-byte header rounded up to 16 bytes, and no less than 32.
constexpr size_t kMallocHeader = 8;
constexpr size_t kMallocAlignment = 16;
constexpr size_t kMallocMinimumChunk = 32;

// The states kept whatever they hold: the one shown and the one before it.
constexpr size_t kStatesAlwaysKept = 2;

size_t HeapBlock(size_t request) {
    if (request == 0) return 0;
    const size_t rounded = (request + kMallocHeader + kMallocAlignment - 1) / kMallocAlignment * kMallocAlignment;
    return std::max(rounded, kMallocMinimumChunk);
}

template <class T>
size_t HeapBlockOf(size_t count) {
    return HeapBlock(count * sizeof(T));
}

}  // namespace

// A copy reserves every list at its length (CopyWordList).
size_t HeapBytesOf(const WordList& words) {
    size_t bytes = HeapBlockOf<WordList::value_type>(words.size());
    for (const auto& word : words) {
        const size_t letters = word->m_letters.size();
        bytes += HeapBlockOf<Word>(1) + HeapBlockOf<std::unique_ptr<Letters>>(letters) +
                 letters * HeapBlockOf<Letters>(1);
    }
    return bytes;
}

UndoHistory::State UndoHistory::Copy(const WordList& words) {
    State state;
    CopyWordList(words, state.words);
    state.bytes = sizeof(State) + HeapBytesOf(state.words);
    state.id = ++lastId_;
    return state;
}

void UndoHistory::Reset(const WordList& words) {
    undo_.clear();
    redo_.clear();
    undo_.push_back(Copy(words));
    heldBytes_ = undo_.back().bytes;
}

void UndoHistory::Record(const WordList& words) {
    for (const State& undone : redo_) heldBytes_ -= undone.bytes;
    redo_.clear();
    undo_.push_back(Copy(words));
    heldBytes_ += undo_.back().bytes;
    DropOldestPastBound();
}

void UndoHistory::ReplaceShown(const WordList& words) {
    heldBytes_ -= undo_.back().bytes;
    undo_.pop_back();
    Record(words);
}

void UndoHistory::DropOldestPastBound() {
    while (heldBytes_ > kMaxUndoHistoryBytes && undo_.size() > kStatesAlwaysKept) {
        heldBytes_ -= undo_.front().bytes;
        undo_.pop_front();
    }
}

const WordList* UndoHistory::Undo() {
    if (!CanUndo()) return nullptr;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return &undo_.back().words;
}

const WordList* UndoHistory::Redo() {
    if (!CanRedo()) return nullptr;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return &undo_.back().words;
}
