/*
 * Writes and reads the .kelv stream through platform::Archive: the piece count, then each piece
 * through its own Serialize, which serves both the store and the load.
 */
#include "document/kelv_file.h"

#include <string>

#include "platform/base/archive.h"

void StoreWordList(platform::Archive& ar, WordList& words) {
    ar.WriteInt32(static_cast<int32_t>(words.size()));
    for (const auto& word : words) word->Serialize(ar);
}

platform::Result<LoadedWords> ReadWordList(platform::Archive& ar) {
    LoadedWords loaded;
    const int32_t wordCount = ar.ReadInt32();
    // No writer stores a negative piece count: such a file is not a document.
    if (wordCount < 0) ar.Refuse("piece count " + std::to_string(wordCount) + " is negative");
    // Every stored piece holds its letter count at least.
    if (wordCount > 0 && ar.RequireRemaining(static_cast<uint64_t>(wordCount), kStoredCountBytes, "piece count"))
        loaded.words.reserve(static_cast<size_t>(wordCount));
    for (int32_t i = 0; i < wordCount && !ar.Failed(); ++i) {
        loaded.words.push_back(std::make_unique<Word>());
        loaded.words.back()->Serialize(ar);
    }
    if (ar.Failed()) return *ar.Error();
    return loaded;
}

std::vector<uint8_t> SaveWordList(WordList& words) {
    auto ar = platform::Archive::ForStoring();
    StoreWordList(ar, words);
    return ar.Bytes();
}

platform::Result<LoadedWords> LoadWordList(std::span<const uint8_t> bytes) {
    auto ar = platform::Archive::ForLoading(bytes);
    return ReadWordList(ar);
}
