#include "tools/standin_pen/letter_survey.h"

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "document/word_list_copy.h"
#include "metrics/glyph_metrics.h"
#include "shaper/char_class.h"
#include "shaper/pens.h"
#include "variants/letter_variants.h"

namespace standin_pen {

namespace {

// The block the character classes live in.
constexpr char16_t kFirstArabic = 0x0600;
constexpr char16_t kLastArabic = 0x06FF;
// The longest text laid out: a letter between two joined ones sees both its
// neighbours' classes, and the marks that one piece leaves for the next (a
// lone dal before a reh, the lam, lam and heh of Allah) are set.
constexpr size_t kLongestText = 3;
// More steps than any alternate ring has keys: a walk round a ring ends
// where it began well before.
constexpr int kMostRingSteps = 64;

// Every letter of a character class.
std::vector<char16_t> ClassedLetters() {
    std::vector<char16_t> letters;
    for (char16_t c = kFirstArabic; c <= kLastArabic; ++c)
        if (shaper::ClassOf(c) != shaper::CharClass::None) letters.push_back(c);
    return letters;
}

// One letter for each class, to stand beside the letter looked at: the rules
// read a neighbour's class, not its letter. Each class's last code point is
// one that joins within a piece in either pen (the bare waw, not waw with
// hamza; heh, not teh marbuta).
std::vector<char16_t> OneLetterPerClass() {
    std::vector<char16_t> last(shaper::kCharClassCount, 0);
    for (char16_t c : ClassedLetters()) last[static_cast<size_t>(shaper::ClassOf(c))] = c;
    std::vector<char16_t> letters;
    for (char16_t c : last)
        if (c) letters.push_back(c);
    return letters;
}

// Every text of `length` letters with any classed letter at `focus` and a
// class's own letter at every other place.
std::vector<std::u16string> TextsAround(size_t length, size_t focus) {
    std::vector<std::u16string> texts{u""};
    for (size_t place = 0; place < length; ++place) {
        std::vector<std::u16string> longer;
        for (const std::u16string& text : texts)
            for (char16_t c : place == focus ? ClassedLetters() : OneLetterPerClass()) longer.push_back(text + c);
        texts = std::move(longer);
    }
    return texts;
}

// What tells piece states apart: each letter's character, key, flags and mark.
std::string StateOf(const Word& piece) {
    std::string state;
    for (const auto& l : piece.m_letters) {
        const int32_t fields[] = {l->m_code,
                                  l->m_glyphKey,
                                  l->m_markKey,
                                  l->m_hasShapeAlternates | l->m_hasStretchAlternate << 1 |
                                      l->m_noSeparateMark << 2 | l->m_stretched << 3 | l->m_hasMark << 4};
        state.append(reinterpret_cast<const char*>(fields), sizeof fields);
    }
    return state;
}

// What the glyph of a letter has to show: the letter and its form, the key
// and whether the mark is drawn apart.
using LetterState = std::tuple<int, int, int, int, bool, bool, int>;

LetterState StateOf(const Letters& l) {
    return {l.m_penNumber, l.m_code, l.m_positionCode, l.m_glyphKey, l.m_noSeparateMark, l.m_hasMark, l.m_markKey};
}

class Survey {
public:
    explicit Survey(const LetterVisitor& visit) : visit_(visit) {}

    void Shape(const shaper::Pen& pen, const std::u16string& text) {
        const shaper::ShapingInput input{text, shaper::kStartPenX, shaper::kStartBaselineY, shaper::kStartGlyphScale,
                                         shaper::WordGapAt(shaper::kStartGlyphScale)};
        WordList words;
        pen.shape(input, words);
        for (auto& piece : words) {
            if (!pieces_.insert(StateOf(*piece)).second) continue;
            for (auto& letter : piece->m_letters) letter->m_wordIndex = 0;
            WordList alone;
            alone.push_back(std::move(piece));
            WalkEveryLetter(alone);
        }
    }

private:
    // Each letter of the list's one piece round its alternate ring as laid
    // out, with its join to the next letter stretched, and with the previous
    // letter's join to it stretched.
    void WalkEveryLetter(const WordList& piece) {
        const int count = static_cast<int>(piece[0]->m_letters.size());
        for (int i = 0; i < count; ++i) {
            WalkRing(piece, i);
            for (int pair : {i, i - 1}) {
                WordList stretched;
                CopyWordList(piece, stretched);
                if (pair >= 0 && variants::ToggleStretch(stretched, 0, pair, source_) == variants::VariantOutcome::Changed)
                    WalkRing(stretched, i);
            }
        }
    }

    // Steps letter `i` through its ring until the piece comes back to a
    // state it has been in, visiting every letter on the way (a step may
    // rewrite the letter before).
    void WalkRing(const WordList& start, int i) {
        WordList words;
        CopyWordList(start, words);
        std::set<std::string> states{StateOf(*start[0])};
        for (int step = 0; step < kMostRingSteps; ++step) {
            Visit(*words[0]);
            if (variants::CycleLetterShape(words, 0, i, source_) != variants::VariantOutcome::Changed) return;
            if (!states.insert(StateOf(*words[0])).second) return;
        }
    }

    void Visit(const Word& piece) {
        for (const auto& letter : piece.m_letters)
            if (letters_.insert(StateOf(*letter)).second) visit_(*letter);
    }

    const LetterVisitor& visit_;
    const variants::LayoutSource source_{GetGlyphMetrics};
    std::set<std::string> pieces_;
    std::set<LetterState> letters_;
};

}  // namespace

void VisitProgramLetters(const LetterVisitor& visit) {
    Survey survey(visit);
    for (const shaper::Pen& pen : shaper::Pens())
        for (size_t length = 1; length <= kLongestText; ++length)
            for (size_t focus = 0; focus < length; ++focus)
                for (const std::u16string& text : TextsAround(length, focus)) survey.Shape(pen, text);
}

}  // namespace standin_pen
