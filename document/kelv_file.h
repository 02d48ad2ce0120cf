#pragma once
// The .kelv document stream: the int32 count of pieces, then each piece's
// letter count and letter records. No header, version or trailer; bytes
// after the last piece are ignored. A count of 0 or less reads nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "document/word.h"

namespace platform {
class Archive;
}

// Writes the piece count and every piece; returns the count written.
// Storing marks every letter saved, as its record keeps it: the saved flag
// set and the saved metrics taken from its metrics.
int32_t StoreWordList(platform::Archive& ar, WordList& words);

// Reads the piece count and the pieces into a new list. Throws
// platform::ArchiveError on a damaged stream; nothing partly read survives.
WordList ReadWordList(platform::Archive& ar, int32_t& wordCount);

struct KelvLoadResult {
    WordList words;
    int32_t wordCount = 0;  // the count as stored
    std::string error;      // empty on success; names the problem and its byte offset
    bool ok() const { return error.empty(); }
};

// Reads a whole .kelv stream without throwing.
KelvLoadResult LoadWordList(const std::vector<uint8_t>& bytes);
