#pragma once
// The .kelv document stream: the int32 count of pieces, then each piece's
// letter count and letter records. No header, version or trailer; bytes
// after the last piece are ignored. A count of 0 or less reads nothing.

#include <cstddef>
#include <cstdint>
#include <span>

#include "document/word.h"
#include "platform/base/result.h"

namespace platform {
class Archive;
}

// The longest .kelv file opened. A letter is a 130-byte record, so even a
// composition of thousands of letters is a few hundred KB; 2 MiB holds 16,000
// letters. The bound also keeps a hostile file's cost small: see ReadWordList.
inline constexpr size_t kMaxKelvFileBytes = size_t{2} << 20;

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
platform::Result<LoadedWords> LoadWordList(std::span<const uint8_t> bytes);
