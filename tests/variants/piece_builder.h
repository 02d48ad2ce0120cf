/*
 * Builds a WordList from nested rows of letter data, one Word per inner vector, so tests can set
 * glyph keys and flags directly; KeysOf reads a piece's glyph keys back in letter order.
 */
#pragma once
// Pieces of letters for the variant tests: each letter by its character, key,
// position and flags, its index pair set from where it stands.

#include <memory>
#include <vector>

#include "document/word.h"

namespace variants_test {

struct LetterRow {
    int32_t code;
    int key;
    int32_t position;
    bool alternates = true;   // m_hasShapeAlternates
    bool stretched = false;   // m_stretched
    bool noSeparateMark = false;
};

inline WordList MakeWords(const std::vector<std::vector<LetterRow>>& pieces) {
    WordList words;
    for (const auto& rows : pieces) {
        auto piece = std::make_unique<Word>();
        for (const LetterRow& row : rows) {
            auto letter = std::make_unique<Letters>();
            letter->m_code = row.code;
            letter->m_glyphKey = row.key;
            letter->m_positionCode = row.position;
            letter->m_hasShapeAlternates = row.alternates;
            letter->m_hasStretchAlternate = true;
            letter->m_stretched = row.stretched;
            letter->m_noSeparateMark = row.noSeparateMark;
            // Both indices come from the counts before each push, so the second letter of the
            // third piece gets index 1 in word 2; every letter also gets a stretch alternate and
            // scale 1.
            letter->m_indexInWord = static_cast<int32_t>(piece->m_letters.size());
            letter->m_wordIndex = static_cast<int32_t>(words.size());
            letter->m_scale = 1;
            piece->m_letters.push_back(std::move(letter));
        }
        words.push_back(std::move(piece));
    }
    return words;
}

// Keys come back in letter order, so two pieces compare equal only with the same keys at the same
// places.
inline std::vector<int> KeysOf(const Word& piece) {
    std::vector<int> keys;
    for (const auto& letter : piece.m_letters) keys.push_back(letter->m_glyphKey);
    return keys;
}

}  // namespace variants_test
