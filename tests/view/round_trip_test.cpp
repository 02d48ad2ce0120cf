// A random round trip: one to three texts of letters, blanks, line breaks,
// digits, punctuation, characters no pen draws (also at a line's start) and
// presentation forms, with words that end in a dal after a letter that does
// not join it before words that start with a dal, are typed apart with both
// pens. A word of several of them is changed in one Edit Word, which lays
// each changed text out where typing it anew would; a word of one of them is
// retyped, the whole is cut and pasted, and Edit Word of the whole then
// gives the texts as they read, each on a line of its own. The number of
// rounds comes from KELV_ROUND_TRIPS (the long run's 5,000), or is a few
// hundred.

#include <cstdlib>
#include <random>

#include "platform/base/utf.h"
#include "shaper/pens.h"
#include "shaper/presentation_forms.h"
#include "shaper/segmentation.h"
#include "tests/view/typed_text_fixture.h"

namespace {

constexpr int kDefaultRounds = 300;
constexpr unsigned kSeed = 74;
// Where the texts of a round are typed, far enough apart that no line of one
// runs into another.
constexpr platform::Point kTextPlaces[] = {{900, 120}, {700, 380}, {950, 640}};

// A text as tokens, each a word the round trip may retype or not, with the
// separator typed before it.
struct Token {
    std::u16string before;
    std::u16string text;
    bool retypable;
};
using Text = std::vector<Token>;

class TextMaker {
public:
    explicit TextMaker(std::mt19937& random) : random_(random) {}

    Text Make() {
        Text tokens;
        const int lines = Between(1, 3);
        for (int line = 0; line < lines; ++line) {
            std::u16string before =
                std::u16string(line > 0 ? u"\r\n" : u"") + Pick<std::u16string>({u"", u"", u"", u"  "});
            if (Between(0, 3) == 0) {  // a line that starts with characters no pen draws
                tokens.push_back({before, Undrawn(), false});
                before = u" ";
            }
            tokens.push_back({before, Word(), true});  // each line holds a drawn word
            for (int t = Between(1, 4); t > 1; --t) tokens.push_back(Other(Pick<std::u16string>({u" ", u" ", u"  "})));
        }
        return tokens;
    }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    template <typename T>
    T Pick(std::initializer_list<T> items) {
        return *(items.begin() + Between(0, static_cast<int>(items.size()) - 1));
    }

    std::u16string Word() {
        return Pick<std::u16string>({u"سلام", u"من", u"کتاب", u"خوب", u"در", u"خانه", u"هستم", u"نقش", u"کلک", u"دل",
                                     u"بسا", u"گل", u"پژوهش", u"چراغ", u"آب", u"باران", u"ژاله", u"سیم", u"مورد",
                                     u"بود", u"خورد", u"زد", u"دریافت", u"دره"});
    }

    std::u16string Undrawn() { return Pick<std::u16string>({u"\u00AB", u"%", u"ABC", u"\U0001F642"}); }

    std::u16string Number() {
        const char16_t zero = Pick<char16_t>({u'0', u'\u06F0', u'\u0660'});
        std::u16string digits;
        for (int i = Between(1, 4); i > 0; --i) digits += static_cast<char16_t>(zero + Between(0, 9));
        return digits;
    }

    Token Other(const std::u16string& before) {
        switch (Between(0, 5)) {
        case 0: return {before, Number(), false};
        case 1: return {before, Word() + Pick<std::u16string>({u"!", u"\u060C", u"\u061F", u".", u":"}), false};
        case 2: return {before, Undrawn() + Word(), false};
        case 3: return {before, Pick<std::u16string>({u"\uFEDB\uFE98\uFE8E\uFE8F", u"\uFEB3\uFEFC\uFEE1", u"\uFEE3\uFEE6"}),
                        false};
        default: return {before, Word(), true};
        }
    }

    std::mt19937& random_;
};

// The text as typed.
std::u16string Typed(const Text& tokens) {
    std::u16string text;
    for (const Token& token : tokens) text += token.before + token.text;
    return text;
}

// The texts as Edit Word shows them: as they read, each on a line of its own.
std::u16string Shown(const std::vector<Text>& texts) {
    std::u16string shown;
    for (const Text& text : texts) shown += (shown.empty() ? u"" : u"\r\n") + Typed(text);
    return shaper::WithPresentationFormsAsLetters(shown);
}

// How many letters the shaper makes of `typed`.
size_t LettersOf(const std::u16string& typed) {
    size_t count = 0;
    for (char16_t unit : shaper::WithPresentationFormsAsLetters(typed))
        count += shaper::MakesLetter(unit) || (unit >= 0xD800 && unit < 0xE000) ? 1 : 0;
    return count;
}

class RoundTrip : public EditWordOfTypedText {
protected:
    void TypeTexts(const std::vector<Text>& texts, int pen) {
        StartOver();
        for (size_t t = 0; t < texts.size(); ++t) TypeAt(kTextPlaces[t], Typed(texts[t]), pen);
    }

    // Selects the pieces of the letters [first, first + count) in list order.
    void SelectLetters(size_t first, size_t count) {
        size_t at = 0;
        for (size_t w = 0; w < Words().size(); ++w)
            for (size_t l = 0; l < Words()[w]->m_letters.size(); ++l, ++at)
                if (at >= first && at < first + count) SelectStored(*view, w);
    }

    // Edit Word on the pieces of one word alone, which gives it a yeh more.
    void RetypeWord(const std::vector<Text>& texts, size_t text, size_t word, int pen, const std::string& name) {
        size_t first = LettersOf(Typed(Text(texts[text].begin(), texts[text].begin() + long(word))) +
                                 texts[text][word].before);
        for (size_t t = 0; t < text; ++t) first += LettersOf(Typed(texts[t]));
        const std::u16string& typed = texts[text][word].text;
        view->DeselectAll();
        SelectLetters(first, LettersOf(typed));
        services.answers.push_back(std::nullopt);
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
        std::u16string shown = services.requests.back().text;
        const size_t at = shown.find(typed);
        ASSERT_NE(at, std::u16string::npos) << name << " shows " << platform::ToUtf8(shown);
        shown.insert(at + typed.size(), u"\u06CC");
        services.answers.push_back(EnteredText{shown, pen});
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
    }
};

int Rounds() {
    const char* count = std::getenv("KELV_ROUND_TRIPS");
    return count ? std::atoi(count) : kDefaultRounds;
}

// A retypable word of `text`, picked at random.
size_t AWordOf(const Text& text, std::mt19937& random) {
    std::vector<size_t> retypable;
    for (size_t t = 0; t < text.size(); ++t)
        if (text[t].retypable) retypable.push_back(t);
    return retypable[std::uniform_int_distribution<size_t>(0, retypable.size() - 1)(random)];
}

TEST_F(RoundTrip, EditWordGivesTheTextsAsTheyReadAfterChangingRetypingCuttingAndPasting) {
    std::mt19937 random(kSeed);
    TextMaker maker(random);
    for (int n = 0, rounds = Rounds(); n < rounds; ++n) {
        const int pen = n % 2 ? shaper::kPen10Number : shaper::kPen01Number;
        std::vector<Text> texts(static_cast<size_t>(maker.Between(1, 3)));
        for (Text& text : texts) text = maker.Make();
        const std::string name =
            "round " + std::to_string(n) + ", pen " + std::to_string(pen) + ": " + platform::ToUtf8(Shown(texts));
        TypeTexts(texts, pen);
        ASSERT_EQ(EditAll(std::nullopt), Shown(texts)) << name;

        // A word of each text but one, or of the one text, changed together,
        // and a line of a word that no text holds added to one of them.
        const size_t unchanged = texts.size() > 1 ? size_t(maker.Between(0, int(texts.size()) - 1)) : texts.size();
        for (size_t t = 0; t < texts.size(); ++t)
            if (t != unchanged) texts[t][AWordOf(texts[t], random)].text += u"\u06CC";
        texts[unchanged == 0 ? texts.size() - 1 : 0].push_back({u"\r\n", u"\u0646\u0648", true});
        EditAll(EnteredText{Shown(texts), pen});
        ASSERT_EQ(EditAll(std::nullopt), Shown(texts)) << name << ", changed together";
        const auto changed = PlacesFrom(Words(), 0);
        TypeTexts(texts, pen);
        ASSERT_EQ(changed.size(), PlacesFrom(Words(), 0).size()) << name << ", changed together";
        ExpectNear(changed, PlacesFrom(Words(), 0), name + ", changed together");

        const size_t text = size_t(maker.Between(0, int(texts.size()) - 1));
        const size_t word = AWordOf(texts[text], random);
        RetypeWord(texts, text, word, pen, name);
        texts[text][word].text += u"\u06CC";
        ASSERT_EQ(EditAll(std::nullopt), Shown(texts)) << name << ", retyped";

        ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL));
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_CUT));
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_PASTE));
        ASSERT_EQ(EditAll(std::nullopt), Shown(texts)) << name << ", cut and pasted";
    }
}

}  // namespace
