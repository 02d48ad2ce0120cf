#pragma once
// How large a composition may grow. Letters come in by the text dialog, a
// paste and the symbol tools; each route asks the composition first, so no
// composition grows past what a saved file of it may hold and still open.

#include <cstdint>
#include <optional>
#include <string>

#include "document/kelv_file.h"
#include "document/word.h"

// The most letters a composition takes in, deleted letters included (they
// stay in the file), and the most pieces. A composition of 15,000 letters is
// far beyond any page of calligraphy, and lays out and saves in moments.
inline constexpr uint64_t kMaxCompositionLetters = 15000;
inline constexpr uint64_t kMaxCompositionPieces = kMaxCompositionLetters;

// Within both counts, the file can be no longer than when every piece takes
// its count and every letter its record, whatever the pieces hold: 2,010,004
// bytes, so it always opens again.
static_assert(StoredBytes(kMaxCompositionPieces, kMaxCompositionLetters) <= kMaxKelvFileBytes);

struct CompositionSize {
    uint64_t pieces = 0;
    uint64_t letters = 0;
};

CompositionSize SizeOf(const WordList& words);

// Why a composition may not grow to `size`, in words for the user; none when
// it may.
std::optional<std::string> RefusalToGrow(CompositionSize size);
