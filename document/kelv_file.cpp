#include "document/kelv_file.h"

#include "platform/base/archive.h"

namespace {

// A stored piece holds at least its own letter count.
constexpr uint64_t kMinimumPieceSize = 4;

}  // namespace

int32_t StoreWordList(platform::Archive& ar, WordList& words) {
    auto count = static_cast<int32_t>(words.size());
    ar.WriteInt32(count);
    for (const auto& word : words) word->Serialize(ar);
    return count;
}

WordList ReadWordList(platform::Archive& ar, int32_t& wordCount) {
    WordList words;
    wordCount = ar.ReadInt32();
    if (wordCount > 0) ar.RequireRemaining(static_cast<uint64_t>(wordCount), kMinimumPieceSize, "piece count");
    for (int32_t i = 0; i < wordCount; ++i) {
        auto word = std::make_unique<Word>();
        word->Serialize(ar);
        words.push_back(std::move(word));
    }
    return words;
}

KelvLoadResult LoadWordList(const std::vector<uint8_t>& bytes) {
    KelvLoadResult result;
    try {
        auto ar = platform::Archive::ForLoading(bytes);
        result.words = ReadWordList(ar, result.wordCount);
    } catch (const platform::ArchiveError& e) {
        result.error = e.what();
    }
    return result;
}
