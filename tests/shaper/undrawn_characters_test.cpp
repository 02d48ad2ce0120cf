// Characters that no pen draws beside letters that it does: invisible format
// characters and selectors are skipped, marks are dropped, a tab is a blank,
// punctuation and symbols stand apart, and letters of no class keep their
// piece, as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/utf.h"
#include "shaper/char_class.h"
#include "shaper/glyph_choice.h"
#include "shaper/pens.h"
#include "shaper/shaping_run.h"

using namespace shaper;

namespace {

enum class Kind {
    Invisible,    // laid out as if it were not there
    Mark,         // laid out as if it were not there, and counted as not drawn
    Blank,        // laid out as a space
    Undrawn,      // a keyless letter of its own; the letters beside it keep their glyphs
    OfNoClass,    // a keyless letter inside its piece; the letter before it gets no glyph
};

struct Character {
    std::u16string text;
    Kind kind;
};

const Character kCharacters[] = {
    {u"\u00AB", Kind::Undrawn},     {u"\u00BB", Kind::Undrawn},   {u"\u061B", Kind::Undrawn},
    {u"\"", Kind::Undrawn},         {u"'", Kind::Undrawn},        {u"\t", Kind::Blank},
    {u"\u200E", Kind::Invisible},   {u"\u200F", Kind::Invisible}, {u"\u202A", Kind::Invisible},
    {u"\u202B", Kind::Invisible},   {u"\u202C", Kind::Invisible}, {u"\u202D", Kind::Invisible},
    {u"\u202E", Kind::Invisible},   {u"\u2066", Kind::Invisible}, {u"\u2067", Kind::Invisible},
    {u"\u2068", Kind::Invisible},   {u"\u2069", Kind::Invisible}, {u"\u200D", Kind::Invisible},
    {u"\uFEFF", Kind::Invisible},   {u"\u00AD", Kind::Invisible}, {u"A", Kind::OfNoClass},
    {u"\uFE0F", Kind::Invisible},   {u"\uFE00", Kind::Invisible}, {u"\U000E0100", Kind::Invisible},
    {u"\u034F", Kind::Invisible},   {u"\u0301", Kind::Mark},      {u"\u06E1", Kind::Mark},
    {u"\u064E", Kind::Mark},        {u"\u20DD", Kind::Mark},      {u"\U0001D167", Kind::Mark},
};

// Texts with the character at each X: «سلام» من, «کتاب»» دفتر, inside a word,
// and after the heart of an emoji, before an alef.
const std::u16string kTexts[] = {
    u"X\u0633\u0644\u0627\u0645X \u0645\u0646",
    u"X\u06A9\u062A\u0627\u0628XX \u062F\u0641\u062A\u0631",
    u"\u0645X\u0646",
    u"\u0628X\u0628X\u0628",
    u"\u0633\u0644\u2764X\u0627\u0645",
};

std::u16string Put(std::u16string text, const std::u16string& character) {
    std::u16string out;
    for (char16_t c : text) out += c == u'X' ? character : std::u16string(1, c);
    return out;
}

struct Layout {
    WordList words;
    int undrawable = 0;

    std::vector<const Letters*> All() const {
        std::vector<const Letters*> all;
        for (const auto& word : words)
            for (const auto& letter : word->m_letters) all.push_back(letter.get());
        return all;
    }

    // Code, key and place of every letter of a class, in order.
    std::vector<std::tuple<int, int, float, float>> Drawn() const {
        std::vector<std::tuple<int, int, float, float>> drawn;
        for (const Letters* l : All())
            if (ClassOf(l->m_code) != CharClass::None) drawn.emplace_back(l->m_code, l->m_glyphKey, l->m_x, l->m_y);
        return drawn;
    }
};

Layout Shape(const Pen& pen, const std::u16string& text) {
    Layout layout;
    const float scale = 0.05f;
    layout.undrawable = ShapeText(pen, {text, 500.0f, 200.0f, scale, WordGapAt(scale)}, layout.words).undrawable;
    return layout;
}

// Whether `letter` is followed, in its piece, by a letter of `code`.
bool FollowedBy(const Layout& layout, const Letters& letter, int code) {
    const auto& piece = layout.words[static_cast<size_t>(letter.m_wordIndex)]->m_letters;
    const auto next = static_cast<size_t>(letter.m_indexInWord) + 1;
    return next < piece.size() && piece[next]->m_code == code;
}

TEST(UndrawnCharacters, HideNoLetterBesideThem) {
    for (const Pen& pen : Pens())
        for (const Character& character : kCharacters)
            for (const std::u16string& text : kTexts) {
                const std::u16string typed = Put(text, character.text);
                const std::string name = "pen " + std::string(pen.name) + ": " + platform::ToUtf8(typed);
                const Layout layout = Shape(pen, typed);
                const auto xs = static_cast<int>(std::count(text.begin(), text.end(), u'X'));
                switch (character.kind) {
                    case Kind::Invisible:
                    case Kind::Mark:
                        EXPECT_EQ(layout.Drawn(), Shape(pen, Put(text, u"")).Drawn()) << name;
                        EXPECT_EQ(layout.undrawable - Shape(pen, Put(text, u"")).undrawable,
                                  character.kind == Kind::Mark ? xs : 0)
                            << name;
                        break;
                    case Kind::Blank:
                        EXPECT_EQ(layout.Drawn(), Shape(pen, Put(text, u" ")).Drawn()) << name;
                        EXPECT_EQ(layout.undrawable, Shape(pen, Put(text, u" ")).undrawable) << name;
                        break;
                    case Kind::Undrawn:
                    case Kind::OfNoClass:
                        for (const Letters* letter : layout.All()) {
                            if (letter->m_code == character.text[0]) {
                                EXPECT_EQ(letter->m_glyphKey, kNoGlyph) << name;
                                continue;
                            }
                            if (ClassOf(letter->m_code) == CharClass::None) continue;  // the emoji
                            // The rules give no glyph to a letter followed by one of no class.
                            const bool hidden =
                                character.kind == Kind::OfNoClass && FollowedBy(layout, *letter, character.text[0]);
                            EXPECT_EQ(letter->m_glyphKey == kNoGlyph, hidden)
                                << name << ": " << std::hex << letter->m_code;
                        }
                        EXPECT_GE(layout.undrawable, xs) << name;
                        break;
                }
            }
}

// An emoji, with the selector that most text copied from anywhere puts
// after it, is a keyless letter of its own: the letters on both sides take
// the forms they take beside a blank.
TEST(UndrawnCharacters, AnEmojiWithItsSelectorStandsApart) {
    constexpr int kIsolatedAlefPen01 = 5;
    for (const char16_t* emoji : {u"\u2764\uFE0F", u"\U0001F600\uFE0F", u"\u2764\uFE0F\u034F"}) {
        const std::u16string typed = std::u16string(u"\u0633\u0644") + emoji + u"\u0627\u0645";
        const Layout layout = Shape(Pen01(), typed);
        ASSERT_EQ(layout.words.size(), 4u) << platform::ToUtf8(typed);
        const Letters& alef = *layout.words[2]->m_letters.front();
        EXPECT_EQ(alef.m_glyphKey, kIsolatedAlefPen01) << platform::ToUtf8(typed);
        EXPECT_EQ(layout.words[1]->m_letters.front()->m_glyphKey, kNoGlyph);
        EXPECT_EQ(layout.undrawable, 1) << "the emoji, not its selector";
    }
}

// A character that no pen draws keeps the blanks typed before it for the
// next piece that is drawn: the word after it stands where it would without it.
TEST(UndrawnCharacters, PassTheBlanksBeforeThemOn) {
    for (const Pen& pen : Pens())
        for (float scale : {0.05f, 0.09f}) {
            auto place = [&pen, scale](const std::u16string& text) {
                WordList words;
                ShapeText(pen, {text, 500.0f, 200.0f, scale, WordGapAt(scale)}, words);
                const Letters& meem = *words.back()->m_letters.front();
                return std::pair(meem.m_x, meem.m_y);
            };
            const std::u16string plain = u"\u0645\u0646 \u0645";
            EXPECT_EQ(place(u"\u0645\u0646 \u00AB\u0645"), place(plain)) << pen.name << " at " << scale;
            EXPECT_EQ(place(u"\u0645\u0646 \u00AB\u00BB\u0645"), place(plain)) << pen.name << " at " << scale;
        }
}

}  // namespace
