/*
 * Lays out retyped letters again with their first letter's pen and keeps the shapes they already
 * had. The text is shaped afresh, and where it yields exactly as many letters, each piece takes
 * back its old shapes. A piece whose shapes changed is placed again, and the shaped letters are
 * then moved out in order.
 */
#include "view/laid_out_again.h"

#include "metrics/glyph_metrics.h"
#include "shaper/pens.h"
#include "shaper/piece_choice.h"
#include "view/letter_text.h"

namespace {

// Gives each letter of the piece the shape of its counterpart in `shapes`
// where it holds the same place in its piece, and the piece the advance of
// those shapes; whether any changed.
bool TakeTheirShapes(Word& piece, std::span<const Letters* const> shapes, float scale) {
    bool reshaped = false;
    for (size_t i = 0; i < piece.m_letters.size(); ++i) {
        Letters& letter = *piece.m_letters[i];
        // A letter that holds another place in its piece keeps the shape the pen chose now.
        if (shapes[i]->m_glyphKey == letter.m_glyphKey || shapes[i]->m_positionCode != letter.m_positionCode) continue;
        letter.m_glyphKey = shapes[i]->m_glyphKey;
        // The metrics are measured again at the layout scale, since the glyph changed.
        letter.m_metrics = GetGlyphMetrics(letter.m_glyphKey, scale);
        reshaped = true;
    }
    if (!reshaped) return false;
    shaper::PieceAdvance advance;
    for (auto letter = piece.m_letters.rbegin(); letter != piece.m_letters.rend(); ++letter) advance.Add(**letter);
    return true;
}

size_t LetterCount(const WordList& words) {
    size_t count = 0;
    for (const auto& word : words) count += word->m_letters.size();
    return count;
}

}  // namespace

LaidOutAgain LayOutAgain(std::span<const Letters* const> letters, float penX, float baselineY, float scale) {
    LaidOutAgain laid;
    if (letters.empty()) return laid;
    const shaper::Pen* found = shaper::FindPen(letters.front()->m_penNumber);
    const shaper::Pen& pen = found ? *found : shaper::Pen01();
    const shaper::ShapingInput input{RetypedText(letters), penX, baselineY, scale, shaper::WordGapAt(scale)};
    WordList words;
    laid.end = shaper::ShapeText(pen, input, words);
    // Old shapes are mapped in order, one for one, only when the counts agree; otherwise every
    // letter keeps the shape the pen chose.
    if (LetterCount(words) == letters.size()) {
        bool reshaped = false;
        size_t first = 0;
        for (auto& word : words) {
            // The call comes before the "||" so that every word is visited, even after an earlier
            // one was reshaped.
            reshaped = TakeTheirShapes(*word, letters.subspan(first, word->m_letters.size()), scale) || reshaped;
            first += word->m_letters.size();
        }
        // Placing again from index 0 moves the letters to fit their restored shapes, and its end
        // replaces the first one.
        if (reshaped) laid.end = pen.place(input, words, 0);
    }
    // The letters move out of their words, so `words` is left holding null pointers.
    for (auto& word : words)
        for (auto& letter : word->m_letters) laid.letters.push_back(std::move(letter));
    return laid;
}
