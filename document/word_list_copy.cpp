/*
 * Deep-copies word lists piece by piece. Each copied letter gets a new letter's saved metrics,
 * saved flag and reserved flag, so a copy never looks saved.
 */
#include "document/word_list_copy.h"

void ClearRecordOnlyFields(Letters& letter) {
    const Letters fresh;
    letter.m_savedMetrics = fresh.m_savedMetrics;
    letter.m_savedFlag = fresh.m_savedFlag;
    letter.m_reservedFlag4 = fresh.m_reservedFlag4;
}

std::unique_ptr<Letters> CopyLetter(const Letters& source) {
    auto copy = std::make_unique<Letters>(source);
    ClearRecordOnlyFields(*copy);
    return copy;
}

void CopyWordList(const WordList& source, WordList& destination) {
    // Reserving the combined size first means the appends below reallocate the destination at most
    // once.
    destination.reserve(destination.size() + source.size());
    for (const auto& word : source) {
        auto piece = std::make_unique<Word>();
        piece->m_letters.reserve(word->m_letters.size());
        for (const auto& letter : word->m_letters) piece->m_letters.push_back(CopyLetter(*letter));
        destination.push_back(std::move(piece));
    }
}
