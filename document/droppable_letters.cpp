#include "document/droppable_letters.h"

#include <cstddef>
#include <utility>

namespace {

bool IsLineBreak(const Letters& letter) { return letter.m_code == kLineBreakCode; }

struct FlatLetter {
    const Letters* letter;
    size_t piece;  // its piece's index in the list
};

std::vector<FlatLetter> Flatten(const WordList& words) {
    std::vector<FlatLetter> flat;
    for (size_t w = 0; w < words.size(); ++w)
        for (const auto& letter : words[w]->m_letters) flat.push_back({letter.get(), w});
    return flat;
}

// Walks the letters from one end, telling whether the text on the side
// walked from is shown: the nearest letter that is no line break is not
// deleted, or there is none.
class ShownSide {
public:
    bool Shown() const { return shown_; }
    void Pass(const Letters& letter) {
        if (!IsLineBreak(letter)) shown_ = !letter.m_deleted;
    }

private:
    bool shown_ = true;
};

// For each piece, whether it keeps anything: a letter shown, or a line break
// with text shown on both sides.
std::vector<bool> PiecesKept(const WordList& words) {
    const std::vector<FlatLetter> flat = Flatten(words);
    std::vector<bool> shownAfter(flat.size());
    ShownSide after;
    for (size_t i = flat.size(); i-- > 0;) {
        shownAfter[i] = after.Shown();
        after.Pass(*flat[i].letter);
    }
    std::vector<bool> kept(words.size(), false);
    ShownSide before;
    for (size_t i = 0; i < flat.size(); ++i) {
        const Letters& letter = *flat[i].letter;
        const bool keptLineBreak = IsLineBreak(letter) && before.Shown() && shownAfter[i];
        if (!letter.m_deleted || keptLineBreak) kept[flat[i].piece] = true;
        before.Pass(letter);
    }
    return kept;
}

}  // namespace

CompositionSize KeptSize(const WordList& words) {
    const std::vector<bool> kept = PiecesKept(words);
    CompositionSize size;
    for (size_t w = 0; w < words.size(); ++w) {
        if (!kept[w]) continue;
        ++size.pieces;
        size.letters += words[w]->m_letters.size();
    }
    return size;
}

void DropDeletedPieces(WordList& words) {
    const std::vector<bool> kept = PiecesKept(words);
    WordList left;
    for (size_t w = 0; w < words.size(); ++w)
        if (kept[w]) left.push_back(std::move(words[w]));
    words = std::move(left);
}
