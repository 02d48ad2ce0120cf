#pragma once
// The .kelv document stream: the int32 count of pieces, then each piece's
// letter count and letter records. No header, version or trailer; bytes
// after the last piece are ignored. A negative piece count refuses the
// stream; a letter count of 0 or less reads no letters.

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
// letters, and the composition's own limit (composition_limit.h) keeps every
// save within it. The bound also keeps what any file costs small in absolute
// terms: loading takes at most 16 times the stream's length (see
// ReadWordList), 32 MiB at this bound, and opening a document, which also
// holds the file's bytes and the undo history's copy of the list, at most 32
// times, 64 MiB.
inline constexpr size_t kMaxKelvFileBytes = size_t{2} << 20;

// The piece count and each piece's letter count are int32s.
inline constexpr uint64_t kStoredCountBytes = 4;

// The length of the stream of `pieces` pieces holding `letters` letters in all.
constexpr uint64_t StoredBytes(uint64_t pieces, uint64_t letters) {
    return kStoredCountBytes + pieces * kStoredCountBytes + letters * Letters::kRecordSize;
}

// Writes the piece count and every piece. Storing marks every letter saved,
// as its record keeps it: the saved flag set and the saved metrics taken from
// its metrics.
void StoreWordList(platform::Archive& ar, WordList& words);

struct LoadedWords {
    WordList words;
};

// Reads the piece count and the pieces into a new list. A damaged stream
// gives the archive's first error, which names the problem and its byte
// offset; nothing partly read survives.
//
// The heap it takes is at most 16 times the stream's length, counting the
// archive's copy of the bytes. Empty pieces are the costliest: 4 bytes in the
// stream each, but a pointer in the list and a Word of its own, 56 bytes with
// the heap's block header, so every list is reserved at its exact length.
// Letters take under 3 times their 130-byte records.
platform::Result<LoadedWords> ReadWordList(platform::Archive& ar);

// The whole .kelv stream of a list, stored as StoreWordList stores it.
std::vector<uint8_t> SaveWordList(WordList& words);

// Reads a whole .kelv stream.
platform::Result<LoadedWords> LoadWordList(std::span<const uint8_t> bytes);
