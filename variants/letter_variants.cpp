#include "variants/letter_variants.h"

namespace variants {

Letters* FindLetter(WordList& words, int piece, int letter) {
    if (piece < 0 || static_cast<size_t>(piece) >= words.size() || !words[piece]) return nullptr;
    auto& letters = words[piece]->m_letters;
    if (letter < 0 || static_cast<size_t>(letter) >= letters.size()) return nullptr;
    return letters[letter].get();
}

namespace {

// Every pen but pen "10" takes the pen-01 routines.
bool TakesPen01Routines(WordList& words, int piece, int letter) {
    const Letters* found = FindLetter(words, piece, letter);
    return found && found->m_penNumber != kPen10Number;
}

}  // namespace

// Pen "10" letters change nothing until the pen has its routines.
VariantOutcome CycleLetterShape(WordList& words, int piece, int letter, const MetricsSource& metrics) {
    if (!TakesPen01Routines(words, piece, letter)) return VariantOutcome::Unchanged;
    return CycleLetterShapePen01(words, piece, letter, metrics);
}

VariantOutcome ToggleStretch(WordList& words, int piece, int letter, const MetricsSource& metrics) {
    if (!TakesPen01Routines(words, piece, letter)) return VariantOutcome::Unchanged;
    return ToggleStretchPen01(words, piece, letter, metrics);
}

}  // namespace variants
