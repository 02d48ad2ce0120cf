// A random round trip: texts of letters, blanks, line breaks, digits,
// punctuation, characters no pen draws and presentation forms are typed
// with both pens, a word of each is retyped, the whole is cut and pasted,
// and Edit Word of the whole then gives the text as it reads. The number of
// texts comes from KELV_ROUND_TRIPS (the long run's 5,000), or is a few
// hundred.

#include <cstdlib>
#include <random>

#include "shaper/presentation_forms.h"
#include "platform/base/utf.h"
#include "shaper/pens.h"
#include "shaper/segmentation.h"
#include "tests/view/typed_text_fixture.h"

namespace {

constexpr int kDefaultTexts = 300;
constexpr unsigned kSeed = 74;

// A text as tokens, each a word the round trip may retype or not, with the
// separator typed before it.
struct Token {
    std::u16string before;
    std::u16string text;
    bool retypable;
};

class TextMaker {
public:
    explicit TextMaker(unsigned seed) : random_(seed) {}

    std::vector<Token> Make() {
        std::vector<Token> tokens;
        const int lines = Between(1, 3);
        for (int line = 0; line < lines; ++line) {
            const int count = Between(1, 4);
            for (int t = 0; t < count; ++t) {
                std::u16string before = t > 0 ? Pick<std::u16string>({u" ", u" ", u"  "}) : line > 0 ? u"\r\n" : u"";
                if (t == 0) tokens.push_back({before, Word(), true});  // each line holds a drawn word
                else tokens.push_back(Other(before));
            }
        }
        return tokens;
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    template <typename T>
    T Pick(std::initializer_list<T> items) {
        return *(items.begin() + Between(0, static_cast<int>(items.size()) - 1));
    }

    std::u16string Word() {
        return Pick<std::u16string>({u"سلام", u"من", u"کتاب", u"خوب", u"در", u"خانه", u"هستم", u"نقش", u"کلک", u"دل",
                                     u"بسا", u"گل", u"پژوهش", u"چراغ", u"آب", u"باران", u"ژاله", u"سیم"});
    }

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
        case 2: return {before, Pick<std::u16string>({u"\u00AB", u"%", u"A", u"\U0001F642"}) + Word(), false};
        case 3: return {before, Pick<std::u16string>({u"\uFEDB\uFE98\uFE8E\uFE8F", u"\uFEB3\uFEFC\uFEE1", u"\uFEE3\uFEE6"}),
                        false};
        default: return {before, Word(), true};
        }
    }

    std::mt19937 random_;
};

std::u16string Joined(const std::vector<Token>& tokens) {
    std::u16string text;
    for (const Token& token : tokens) text += token.before + token.text;
    return shaper::WithPresentationFormsAsLetters(text);
}

// How many letters the shaper makes of `text`.
size_t LettersOf(const std::u16string& text) {
    size_t count = 0;
    for (char16_t unit : text) count += shaper::MakesLetter(unit) || (unit >= 0xD800 && unit < 0xE000) ? 1 : 0;
    return count;
}

class RoundTrip : public EditWordOfTypedText {
protected:
    // Selects the pieces of the letters [first, first + count) in list order.
    void SelectLetters(size_t first, size_t count) {
        size_t at = 0;
        for (size_t w = 0; w < Words().size(); ++w)
            for (const auto& letter : Words()[w]->m_letters) {
                if (at >= first && at < first + count) SelectStored(*view, w);
                ++at;
                (void)letter;
            }
    }
};

int TextCount() {
    const char* count = std::getenv("KELV_ROUND_TRIPS");
    return count ? std::atoi(count) : kDefaultTexts;
}

TEST_F(RoundTrip, EditWordGivesTheTextAsItReadsAfterRetypingCuttingAndPasting) {
    TextMaker maker(kSeed);
    std::mt19937 choose(kSeed);
    const int texts = TextCount();
    for (int n = 0; n < texts; ++n) {
        const int pen = n % 2 ? shaper::kPen10Number : shaper::kPen01Number;
        std::vector<Token> tokens = maker.Make();
        const std::u16string typed = Joined(tokens);
        const std::string name = "text " + std::to_string(n) + ", pen " + std::to_string(pen) + ": " +
                                 platform::ToUtf8(typed);
        StartOver();
        TypeAt(kTypedAt, typed, pen);
        ASSERT_EQ(EditAll(std::nullopt), typed) << name;

        std::vector<size_t> retypable;
        for (size_t t = 0; t < tokens.size(); ++t)
            if (tokens[t].retypable) retypable.push_back(t);
        const size_t word = retypable[std::uniform_int_distribution<size_t>(0, retypable.size() - 1)(choose)];
        std::vector<Token> before(tokens.begin(), tokens.begin() + long(word));
        const size_t first = LettersOf(Joined(before) + tokens[word].before);
        view->DeselectAll();
        SelectLetters(first, LettersOf(tokens[word].text));
        services.answers.push_back(std::nullopt);
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
        std::u16string shown = services.requests.back().text;
        const size_t at = shown.find(tokens[word].text);
        ASSERT_NE(at, std::u16string::npos) << name << " shows " << platform::ToUtf8(shown);
        shown.insert(at + tokens[word].text.size(), u"\u06CC");
        SelectLetters(first, LettersOf(tokens[word].text));
        services.answers.push_back(EnteredText{shown, pen});
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
        tokens[word].text += u"\u06CC";
        const std::u16string retyped = Joined(tokens);
        ASSERT_EQ(EditAll(std::nullopt), retyped) << name << ", retyped";

        ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL));
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_CUT));
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_PASTE));
        ASSERT_EQ(EditAll(std::nullopt), retyped) << name << ", cut and pasted";
    }
}

}  // namespace
