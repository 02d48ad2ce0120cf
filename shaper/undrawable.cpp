/*
 * Counts the characters that end up with no glyph: those the traits drop outright, plus any new
 * letter whose glyph key is kNoGlyph.
 */
#include "shaper/undrawable.h"

#include "shaper/char_class.h"
#include "shaper/code_points.h"
#include "shaper/glyph_choice.h"

namespace shaper {

namespace {

// The second half of a surrogate pair: its first half is counted.
bool IsTrailingSurrogate(int code) { return code >= 0xDC00 && code <= 0xDFFF; }

}  // namespace

int CountUndrawable(const std::u16string& text, const WordList& words, size_t firstNew) {
    int dropped = 0;
    ForEachCharacter(text, [&dropped](int code, std::u16string_view, bool) {
        if (Has(TraitsOf(code), Trait::Dropped)) ++dropped;
    });
    int keyless = 0;
    for (size_t p = firstNew; p < words.size(); ++p)
        for (const auto& letter : words[p]->m_letters)
            if (letter->m_glyphKey == kNoGlyph && !IsTrailingSurrogate(letter->m_code)) ++keyless;
    return dropped + keyless;
}

}  // namespace shaper
