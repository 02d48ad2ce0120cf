#include "document/composition_limit.h"

CompositionSize SizeOf(const WordList& words) {
    CompositionSize size{words.size(), 0};
    for (const auto& word : words) size.letters += word->m_letters.size();
    return size;
}

std::optional<std::string> RefusalToGrow(CompositionSize size) {
    const std::string nothingAdded = " Nothing was added.";
    if (size.letters > kMaxCompositionLetters)
        return "Too many letters.\nThe composition would hold " + std::to_string(size.letters) +
               " letters, and it can hold at most " + std::to_string(kMaxCompositionLetters) +
               " (deleted letters count too)." + nothingAdded;
    if (size.pieces > kMaxCompositionPieces)
        return "Too many pieces.\nThe composition would hold " + std::to_string(size.pieces) +
               " pieces, and it can hold at most " + std::to_string(kMaxCompositionPieces) + "." + nothingAdded;
    return std::nullopt;
}
