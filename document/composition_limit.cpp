/*
 * Measures a composition by its pieces and letters and turns a size past the limit into text for
 * the user. RefusalToGrow checks letters, then pieces, and lets a composition opened over the
 * limit change as long as neither count rises above the larger of what it keeps and its bound, and
 * its file would still open.
 */
#include "document/composition_limit.h"

#include <algorithm>

namespace {

const std::string kWhatToDo =
    " Nothing was changed. To make room, delete letters or pieces you no longer need (line breaks count as "
    "letters), or lay the text out in a new document.";

std::string Count(uint64_t n) { return std::to_string(n); }

// "1 piece", "2 pieces".
std::string Counted(uint64_t n, const std::string& thing) { return Count(n) + " " + thing + (n == 1 ? "" : "s"); }

bool FileOpensAgain(CompositionSize size) { return StoredBytes(size.pieces, size.letters) <= kMaxKelvFileBytes; }

// Whether a count would pass both the most a composition may hold and, for
// one opened with more, what it keeps now.
bool Grows(uint64_t kept, uint64_t after, uint64_t most) { return after > std::max(kept, most); }

// The first line of a refusal: the count that would grow, and its bound.
std::string Exceeding(const char* what, uint64_t kept, uint64_t after, uint64_t most) {
    std::string text = std::string("Too many ") + what + ".\nThe composition would hold " + Count(after) + " " +
                       what + ", and it can hold at most " + Count(most);
    // Only for a composition opened over the bound: kept 16000 adds "; opened with more, it holds
    // 16000 and may not grow" before the closing period.
    if (kept > most) text += "; opened with more, it holds " + Count(kept) + " and may not grow";
    return text + ".";
}

}  // namespace

CompositionSize SizeOf(const WordList& words) {
    CompositionSize size{words.size(), 0};
    for (const auto& word : words) size.letters += word->m_letters.size();
    return size;
}

bool WithinLimit(CompositionSize size) {
    return size.letters <= kMaxCompositionLetters && size.pieces <= kMaxCompositionPieces;
}

std::optional<std::string> RefusalToGrow(CompositionSize kept, CompositionSize after) {
    if (WithinLimit(after)) return std::nullopt;
    // Letters are checked before pieces, so a size past both bounds is refused for its letters.
    // Kept 16000 letters and after 15990 passes this check, since 15990 does not exceed 16000.
    if (Grows(kept.letters, after.letters, kMaxCompositionLetters))
        return Exceeding("letters", kept.letters, after.letters, kMaxCompositionLetters) + kWhatToDo;
    if (Grows(kept.pieces, after.pieces, kMaxCompositionPieces))
        return Exceeding("pieces", kept.pieces, after.pieces, kMaxCompositionPieces) + kWhatToDo;
    // Here neither count rises past its bound, yet one is over the limit, so the file length
    // decides: 16000 letters in one piece store 4 + 4 + 2,080,000 = 2,080,008 bytes, within the
    // 2,097,152 allowed.
    if (FileOpensAgain(after)) return std::nullopt;
    return "Too many pieces.\nThe composition would hold " + Count(after.pieces) + " pieces of " +
           Count(after.letters) + " letters, and its file would be longer than the " + Count(kMaxKelvFileBytes) +
           " bytes a document may have." + kWhatToDo;
}

std::optional<std::string> NoticeOnOpening(CompositionSize kept) {
    if (WithinLimit(kept)) return std::nullopt;
    return "This document holds " + Counted(kept.letters, "letter") + " in " + Counted(kept.pieces, "piece") +
           ", and a composition may hold at most " + Count(kMaxCompositionLetters) + " letters and " +
           Count(kMaxCompositionPieces) +
           " pieces. It opened as it is: its letters can be moved, reshaped, retyped and deleted, and it can be "
           "saved, but it may not grow until it holds fewer letters and pieces than that.";
}
