/*
 * Routes each variant operation to the pen-01 or pen-10 routine by the clicked letter's pen, after
 * a bounds-checked lookup.
 */
#include "variants/letter_variants.h"

namespace variants {

Letters* FindLetter(WordList& words, int piece, int letter) {
    // Out-of-range indices and an empty piece slot both give null.
    if (piece < 0 || static_cast<size_t>(piece) >= words.size() || !words[piece]) return nullptr;
    auto& letters = words[piece]->m_letters;
    if (letter < 0 || static_cast<size_t>(letter) >= letters.size()) return nullptr;
    return letters[letter].get();
}

namespace {

bool TakesPen10Routines(WordList& words, int piece, int letter) {
    const Letters* found = FindLetter(words, piece, letter);
    // A letter that cannot be found counts as not pen 10, so the pen-01 routine receives the call
    // and does its own lookup.
    return found && shaper::TakesPen10Rules(found->m_penNumber);
}

}  // namespace

// Pen "10" letters take the pen-10 routines, every other pen the pen-01 ones.
VariantOutcome CycleLetterShape(WordList& words, int piece, int letter, const LayoutSource& source) {
    if (TakesPen10Routines(words, piece, letter)) return CycleLetterShapePen10(words, piece, letter, source);
    return CycleLetterShapePen01(words, piece, letter, source);
}

VariantOutcome ToggleStretch(WordList& words, int piece, int letter, const LayoutSource& source) {
    if (TakesPen10Routines(words, piece, letter)) return ToggleStretchPen10(words, piece, letter, source);
    return ToggleStretchPen01(words, piece, letter, source);
}

}  // namespace variants
