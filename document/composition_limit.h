#pragma once
// How large a composition may grow. Letters come in by the text dialog, a
// paste and the symbol tools; each route asks the composition first, so no
// composition grows past what a saved file of it may hold and still open.

#include <cstdint>
#include <optional>
#include <string>

#include "document/kelv_file.h"
#include "document/word.h"

// The most letters a composition takes in and the most pieces. Deleted
// letters count while they stay; a composition that needs room drops those
// it can do without first (droppable_letters.h). A composition of 15,000
// letters is far beyond any page of calligraphy, and lays out and saves in
// moments.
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

// Whether a composition of `size` is within both counts.
bool WithinLimit(CompositionSize size);

// Why a composition that keeps `kept` may not become one of `after`, in
// words for the user; none when it may. A composition within the limit may
// grow up to it. One past it (a document opened so) may change but not grow,
// as long as its file can still be opened again.
std::optional<std::string> RefusalToGrow(CompositionSize kept, CompositionSize after);

// What a document opened with a composition that keeps `kept` tells the
// user; none within the limit.
std::optional<std::string> NoticeOnOpening(CompositionSize kept);
