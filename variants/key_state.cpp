/*
 * Copies a letter's key and glyph-choice flags into the key rules' view, and writes a changed
 * state back.
 */
#include "variants/key_state.h"

#include "document/letters.h"

namespace variants {

KeyLetter KeyLetterOf(const Letters& letter) {
    return {letter.m_code, letter.m_indexInWord,
            {letter.m_glyphKey, letter.m_hasShapeAlternates, letter.m_hasStretchAlternate, letter.m_noSeparateMark}};
}

// Only the four state fields change; the code and the index stay.
void WriteKeyState(Letters& letter, const KeyState& state) {
    letter.m_glyphKey = state.key;
    letter.m_hasShapeAlternates = state.hasShapeAlternates;
    letter.m_hasStretchAlternate = state.hasStretchAlternate;
    letter.m_noSeparateMark = state.noSeparateMark;
}

}  // namespace variants
