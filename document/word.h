#pragma once
// One connected piece of a composition: its letters in text order, the first
// typed letter (the rightmost on the canvas) first. A piece owns its letters.

#include <cstdint>
#include <memory>
#include <vector>

#include "document/letters.h"

class Word {
public:
    // Stores or loads the piece: its letter count, then each letter record.
    // Loading appends to the letters already held; a count of 0 or less reads
    // none. A count the remaining bytes cannot hold fails the archive before
    // anything is allocated, and a piece not read whole changes nothing.
    void Serialize(platform::Archive& ar);

    std::vector<std::unique_ptr<Letters>> m_letters;
};

// An ordered list of pieces: the composition, one of its undo snapshots or
// the clipboard.
using WordList = std::vector<std::unique_ptr<Word>>;
