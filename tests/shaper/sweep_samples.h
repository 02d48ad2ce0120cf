#pragma once
// What the glyph-choice sweeps of both pens go over: one letter of each class,
// which classes end a piece, and words of empty letters.

#include <cstddef>
#include <memory>

#include "document/word.h"
#include "shaper/char_class.h"

namespace shaper_test {

// One letter of each class, and one of no class.
inline constexpr char16_t kSamples[shaper::kCharClassCount] = {
    u'A',      u'\u0627', u'\u0628', u'\u062C', u'\u062F', u'\u0631', u'\u0633', u'\u0635', u'\u0637', u'\u0639',
    u'\u0641', u'\u0642', u'\u06A9', u'\u06AF', u'\u0644', u'\u0645', u'\u0646', u'\u0648', u'\u0647', u'\u06CC'};

inline bool EndsPiece(shaper::CharClass c) {
    using shaper::CharClass;
    return c == CharClass::Alef || c == CharClass::Dal || c == CharClass::Reh || c == CharClass::Waw;
}

inline bool JoinsNext(shaper::CharClass c) { return c != shaper::CharClass::None && !EndsPiece(c); }

inline Word MakeWord(size_t letters) {
    Word word;
    for (size_t i = 0; i < letters; ++i) {
        word.m_letters.push_back(std::make_unique<Letters>());
        word.m_letters.back()->m_indexInWord = static_cast<int32_t>(i);
    }
    return word;
}

}  // namespace shaper_test
