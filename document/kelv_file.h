#pragma once
// The .kelv document stream: the int32 count of pieces, then each piece's
// letter count and letter records. No header, version or trailer; bytes
// after the last piece are ignored. A count of 0 or less reads nothing.

#include <cstdint>
#include <vector>

#include "document/word.h"
#include "platform/base/result.h"

namespace platform {
class Archive;
}

// Writes the piece count and every piece; returns the count written.
// Storing marks every letter saved, as its record keeps it: the saved flag
// set and the saved metrics taken from its metrics.
int32_t StoreWordList(platform::Archive& ar, WordList& words);

struct LoadedWords {
    WordList words;
    int32_t wordCount = 0;  // the count as stored
};

// Reads the piece count and the pieces into a new list. A damaged stream
// gives the archive's first error, which names the problem and its byte
// offset; nothing partly read survives.
platform::Result<LoadedWords> ReadWordList(platform::Archive& ar);

// Reads a whole .kelv stream.
platform::Result<LoadedWords> LoadWordList(const std::vector<uint8_t>& bytes);
