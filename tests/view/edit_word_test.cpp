#include <array>
#include <functional>
#include <limits>
#include <tuple>

#include "document/float_to_int.h"
#include "platform/base/utf.h"
#include "shaper/char_class.h"
#include "shaper/pens.h"
#include "shaper/segmentation.h"
#include "tests/view/typed_text_fixture.h"
#include "tests/view/view_commands.h"
#include "tests/view/view_fixture.h"
#include "view/letter_text.h"

namespace {

using platform::Point;

const std::optional<int> kPen01 = shaper::kPen01Number;
const std::optional<int> kPen10 = shaper::kPen10Number;

TEST(LetterToString, GivesTheCharacterOfEveryCodeTheShaperLaysOut) {
    struct Case {
        int32_t code;
        std::u16string text;
    };
    const Case cases[] = {
        {0x0622, u"آ"}, {0x063A, u"غ"}, {0x0641, u"ف"}, {0x0648, u"و"}, {0x064A, u"ي"}, {0x067E, u"پ"},
        {0x0686, u"چ"}, {0x0698, u"ژ"}, {0x06A9, u"ک"}, {0x06AF, u"گ"}, {0x0649, u"ی"}, {0x06CC, u"ی"},
        {'7', u"7"},    {0x0665, u"٥"}, {0x06F5, u"۵"}, {'!', u"!"},    {0x060C, u"،"}, {0x061F, u"؟"},
        {0x0621, u"ء"}, {13, u"\r\n"},      {111, u""},     {0x0640, u""},  {0x063B, u"\u063B"},
        {0x0750, u"\u0750"}, {'A', u"A"}, {0x00AB, u"«"}, {0x061B, u"؛"}, {'"', u"\""}, {0xD83D, u"\xD83D"},
        {'\t', u""}, {' ', u""}, {0x200C, u""}, {0x200F, u""}, {0xFEFF, u""}, {0x1B, u""}, {0x10000, u""}, {-1, u""},
        {0x064E, u""}, {0x0749, u""}, {0x0301, u""}, {0x06E1, u""}, {0xFE0F, u""}, {0x034F, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(LetterToString(c.code), c.text) << std::hex << c.code;
}

// Every character that the shaper keeps as a letter, drawn or not, comes
// back; every other one (a symbol's code among them) does not.
TEST(LetterToString, GivesBackEveryCharacterTheShaperKeepsAsALetter) {
    for (int32_t code = 0; code <= 0xFFFF; ++code) {
        if (code == 13 || code == 0x0649) continue;
        EXPECT_EQ(LetterToString(code).empty(), !shaper::MakesLetter(code)) << std::hex << code;
    }
    EXPECT_EQ(WordEndCodes().size(), 30u);
    for (int code : WordEndCodes())
        EXPECT_TRUE(shaper::Has(shaper::TraitsOf(code), shaper::Trait::DualJoining)) << std::hex << code;
}

// A letter of `code` in `position`, typed with pen `penNumber` at glyph
// scale 0.04 (one blank unit a blank) after `blanks` blank units of its own.
Letters Typed(int32_t code, int32_t position, int32_t blanks = 0, int32_t penNumber = 0) {
    Letters letter;
    letter.m_code = code;
    letter.m_positionCode = position;
    letter.m_blanksBefore = blanks;
    letter.m_penNumber = penNumber;
    letter.m_scale = 0.04f;
    return letter;
}

// The blanks between two letters come from the second one's blank units
// beyond its pen's own; without any, a word-end letter, final or isolated
// and joining both ways, is followed by a half-space. A line break's
// carriage return and line feed each give one blank's units.
TEST(RetypedText, GivesBackTheBlanksTheLettersRecord) {
    constexpr int32_t beh = 0x0628, alef = 0x0627, yeh = 0x0649, cr = 13;
    struct Case {
        Letters first;
        Letters second;
        std::u16string text;
    };
    const Case cases[] = {
        {Typed(beh, kFinal), Typed(beh, kInitial), u"\u0628\u200C\u0628"},
        {Typed(beh, kIsolated), Typed(beh, kIsolated, 1), u"\u0628 \u0628"},
        {Typed(beh, kMedial), Typed(beh, kFinal), u"\u0628\u0628"},
        {Typed(yeh, kIsolated), Typed(beh, kIsolated, 2), u"\u06CC  \u0628"},
        {Typed(alef, kFinal), Typed(beh, kInitial), u"\u0627\u0628"},
        {Typed(alef, kFinal), Typed(beh, kInitial, 1), u"\u0627 \u0628"},
        {Typed(alef, kIsolated), Typed(beh, kInitial, 3), u"\u0627   \u0628"},
        {Typed(0x0631, kFinal, 0, 9), Typed(beh, kInitial, 6, 9), u"\u0631 \u0628"},
        {Typed(0x0631, kFinal, 0, 9), Typed(beh, kInitial, 5, 9), u"\u0631\u0628"},
        {Typed(beh, kFinal), Typed(cr, 0, 1), u"\u0628\r\n"},
        {Typed(beh, kFinal), Typed(cr, 0, 2), u"\u0628 \r\n"},
        {Typed(cr, 0, 1), Typed(beh, kInitial, 1), u"\r\n\u0628"},
        {Typed(cr, 0, 1), Typed(beh, kInitial, 2), u"\r\n \u0628"},
        {Typed(cr, 0, 1), Typed(cr, 0, 2), u"\r\n\r\n"},
        {Typed(alef, kFinal), Typed(beh, kInitial, std::numeric_limits<int32_t>::max()),
         u"\u0627" + std::u16string(100, u' ') + u"\u0628"},
    };
    for (const Case& c : cases) {
        const Letters* letters[] = {&c.first, &c.second};
        EXPECT_EQ(RetypedText(letters), c.text) << std::hex << c.first.m_code << " " << c.second.m_code << std::dec
                                                << " after " << c.second.m_blanksBefore;
    }
    // A letter of a text typed apart records no line feed of the line break before it.
    const Letters lineBreak = Typed(cr, 0, 1), apart = Typed(beh, kInitial, 1);
    const Letters* pair[] = {&lineBreak, &apart};
    const size_t secondStartsAText[] = {1};
    EXPECT_EQ(RetypedText(pair, secondStartsAText), u"\r\n \u0628");
    const Letters last = Typed(beh, kFinal);
    const Letters* alone[] = {&last};
    EXPECT_EQ(RetypedText(alone), u"\u0628") << "no blank at the end";
}

class EditWord : public ViewTest {
protected:
    void SetUp() override {
        Start();
        view->ShapeText(shaper::Pen01(), u"سلام ۲");
        SetSymbolTool(0);
        view->PlaceArmedSymbol({700, 300});
        SetSymbolTool(-1);
        symbolKey = Words().back()->m_letters[0]->m_glyphKey;
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters) letter->m_selected = true;
        view->CalcSelectionBox();
        before = Words().size();
        firstJoin = {LetterAt(0, 0).m_x - LetterAt(0, 0).m_metrics.entryDx,
                     LetterAt(0, 0).m_y - LetterAt(0, 0).m_metrics.entryDy};
    }

    size_t Visible() const {
        size_t count = 0;
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters) count += letter->m_deleted ? 0 : 1;
        return count;
    }

    int32_t symbolKey = 0;
    size_t before = 0;
    std::pair<float, float> firstJoin;
};

TEST_F(EditWord, TheDialogShowsTheSelectedTextOverTheView) {
    ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD));
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].text, u"سلام ۲") << "the digit is kept, the symbol has no text";
    EXPECT_EQ(services.requests[0].anchor, (Point{300 + 500, 200 + 350})) << "the middle of the client area";
}

TEST_F(EditWord, OkLaysTheTextOutFromWhereTheOldTextStartedAndKeepsTheSymbol) {
    services.answers.push_back(EnteredText{u"", kPen01});
    RunCommand(*view, ID_EDIT_WORD);
    EXPECT_NEAR(view->PenX(), shaper::kStartPenX, 0.01f) << "an empty text leaves the pen where it starts";
    EXPECT_NEAR(view->BaselineY(), shaper::kStartBaselineY, 0.01f);
    ASSERT_EQ(Visible(), 1u) << "only the symbol is left";
    const Letters& symbol = LetterAt(0, 0);
    EXPECT_EQ(symbol.m_glyphKey, symbolKey);
    EXPECT_FLOAT_EQ(symbol.m_x + symbol.m_metrics.boxWidth / 2, 700.0f) << "the symbol stays in place";
    EXPECT_EQ(LetterAt(1, 0).m_x, 100000.0f) << "the emptied pieces, after it";
    EXPECT_EQ(LetterAt(1, 0).m_markX, 100000.0f);
    EXPECT_FALSE(view->HasSelBox());
    view->OnEditUndo();
    EXPECT_EQ(Visible(), 6u) << "one Undo brings the letters back";
}

// The new pieces take the place of the old ones in the list, before the
// symbol typed after them; the emptied pieces go to the end of it.
TEST_F(EditWord, OkLaysTheNewTextOutInPlaceOfTheOld) {
    services.answers.push_back(EnteredText{u"باب", kPen01});
    RunCommand(*view, ID_EDIT_WORD);
    ASSERT_EQ(Words().size(), before + 2) << "beh-alef, then beh";
    const Word& retyped = *Words()[0];
    ASSERT_EQ(retyped.m_letters.size(), 2u);
    EXPECT_EQ(retyped.m_letters[0]->m_code, 0x0628);
    EXPECT_EQ(retyped.m_letters[0]->m_wordIndex, 0);
    EXPECT_EQ(LetterAt(2, 0).m_glyphKey, symbolKey);
    EXPECT_EQ(LetterAt(2, 0).m_wordIndex, 2);
    for (size_t w = 3; w < Words().size(); ++w) EXPECT_TRUE(LetterAt(w, 0).m_deleted) << w;
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters) EXPECT_FALSE(letter->m_selected);
}

// Escape leaves the letters and the selection as they were: Cut then cuts
// the selected pieces.
// Pieces that keep a letter that is not retyped (here a locked one) stay,
// and the new text takes its place in the list right after them, before the
// pieces typed after it.
TEST_F(EditWord, TheNewTextFollowsPiecesThatKeepALetter) {
    LetterAt(0, 0).m_locked = true;
    view->DeselectAll();
    SelectStored(*view, 0);  // سلا, of which لا is retyped
    services.answers.push_back(EnteredText{u"لاله", kPen01});
    ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD));
    ASSERT_EQ(Words().size(), before + 2);
    const int32_t firstCodes[] = {0x0633, 0x0644, 0x0644, 0x0645, 0x06F2};  // سلا, لا, له, م, ۲
    for (size_t w = 0; w < std::size(firstCodes); ++w) {
        EXPECT_EQ(LetterAt(w, 0).m_code, firstCodes[w]) << w;
        EXPECT_EQ(LetterAt(w, 0).m_wordIndex, int32_t(w)) << w;
    }
    EXPECT_FALSE(LetterAt(0, 0).m_deleted);
    EXPECT_TRUE(LetterAt(0, 1).m_deleted);
}

TEST_F(EditWord, CancelChangesNoLetterAndKeepsTheSelection) {
    RunCommand(*view, ID_EDIT_WORD);
    EXPECT_EQ(Visible(), 6u);
    EXPECT_EQ(Words().size(), before);
    EXPECT_TRUE(view->HasSelBox());
    EXPECT_TRUE(LetterAt(0, 0).m_selected);
    ASSERT_TRUE(RunCommand(*view, ID_EDIT_CUT));
    EXPECT_EQ(Visible(), 0u);
}

// The third letter starts the retyped text: laid out again with a word
// added, the text puts it where it was.
TEST_F(EditWord, LockedAndDeletedLettersAreNeitherRetypedNorTheStart) {
    LetterAt(0, 0).m_locked = true;
    LetterAt(0, 1).m_deleted = true;
    const Letters& third = LetterAt(0, 2);
    services.answers.push_back(EnteredText{u"ام ۲ دل", kPen01});
    const float thirdX = third.m_x, thirdY = third.m_y;
    RunCommand(*view, ID_EDIT_WORD);
    EXPECT_EQ(services.requests[0].text, u"ام ۲");
    const Letters& retyped = LetterAt(1, 0);  // after the piece that keeps its locked letter
    EXPECT_NEAR(retyped.m_x, thirdX, 0.01f);
    EXPECT_NEAR(retyped.m_y, thirdY, 0.01f);
    EXPECT_FALSE(LetterAt(0, 0).m_deleted) << "locked";
    EXPECT_NE(LetterAt(0, 1).m_x, 100000.0f) << "already deleted: not moved";
}

TEST_F(EditWord, TheTextIsLaidOutWithTheDialogsPen) {
    services.answers.push_back(EnteredText{u"باب", kPen10});
    RunCommand(*view, ID_EDIT_WORD);
    ASSERT_GT(Words().size(), before);
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters)
            if (!letter->m_deleted && letter->m_glyphKey != symbolKey) {
                EXPECT_EQ(letter->m_penNumber, 9);
            }
    EXPECT_EQ(Visible(), 1u + 3u) << "the symbol and the new letters";
}

TEST_F(EditWord, NothingToRetypeOpensAnEmptyDialogAtItsOwnPlace) {
    view->DeselectAll();
    SelectStored(*view, Words().size() - 1);  // the symbol alone
    RunCommand(*view, ID_EDIT_WORD);
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].text, u"");
    EXPECT_EQ(services.requests[0].anchor, (Point{0, 0}));
}

TEST_F(EditWord, UndoBringsBackTheRetypedPiecesSelectedAsTheyAreDrawn) {
    Record();  // the selection recorded, as an edit of the selected pieces leaves it
    services.answers.push_back(EnteredText{u"باغ", kPen01});
    RunCommand(*view, ID_EDIT_WORD);
    ASSERT_TRUE(RunCommand(*view, ID_UNDO));
    EXPECT_TRUE(LetterAt(0, 0).m_selected);
    EXPECT_TRUE(view->HasSelBox());
    for (int id : {ID_EDIT_CUT, ID_EDIT_WORD, ID_LOCK_LETTERS, ID_DELETE_LETTERS})
        EXPECT_TRUE(UpdateOf(*view, id).enabled) << id;
}

}  // namespace

namespace {

// Every blank and half-space typed comes back, after any letter and before
// the first, with both pens; so do line breaks, with the blanks around them,
// also after the last letter, before a line that no pen draws and after one
// that starts with characters no pen draws, and no line break comes where
// none was typed (a reh after a lone dal takes another shape); a tab comes
// back as a blank. A half-space comes back only where the letters
// would join without it. The text shown is kept through changed texts laid
// out again: a letter typed before it twice comes back twice, and nothing
// else changes.
TEST_F(EditWordOfTypedText, TheDialogShowsTheTextAsTyped) {
    const struct Case {
        std::u16string typed;
        std::u16string shown = typed;
    } cases[] = {
        {u"بسا من"}, {u"من نقش بسا کلک خیال"}, {u"دارا دل"}, {u"سر کلک"}, {u"باد ذوق"}, {u"گاز ژاله"},
        {u"ماو  دو"}, {u"نمی‌ماند کتاب‌ها"}, {u"سلام ۲"}, {u"نقش کلک\r\nمن دل"}, {u"سر \r\n\r\n دارا"},
        {u"سلام!"}, {u"دل،"}, {u"کی؟"}, {u"من."}, {u"سلام(من)"}, {u"کی۲"}, {u" سلام"}, {u"  سر کلک"},
        {u"\r\nسلام"}, {u" \r\n\r\n دل"},
        {u"سلام\r\n%"}, {u"سلام\r\n %"}, {u"سلام\r\n\t%", u"سلام\r\n %"}, {u"سلام\r\n\r\n«»"},
        {u"سلام\r\n%\r\nمن"}, {u"بگیرید:\r\n\t%s", u"بگیرید:\r\n %"}, {u"سلام من\r\n"},
        {u"سلام\r\n\r\n"}, {u"سلام \r\n"}, {u"سلام\r\nمن\r\n"}, {u"سلام\r\n%\r\n"},
        {u"پیام مورد دریافت شد"}, {u"او بود در خانه"}, {u"خورد دریا"}, {u"ABC سلام\r\nکتاب"},
        {u"«سلام»\r\n            کتاب"},
    };
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (const Case& c : cases) {
            const std::string name = "pen " + std::to_string(pen) + ": " + platform::ToUtf8(c.typed);
            StartOver();
            TypeAt(kTypedAt, c.typed, pen);
            std::u16string shown = EditAll(std::nullopt);
            EXPECT_EQ(shown, c.shown) << name;
            EXPECT_EQ(services.requests.back().penNumber, pen);
            const auto typed = StatesOf(Words());
            ConfirmAllWith();
            EXPECT_EQ(StatesOf(Words()), typed) << name << ": OK on the text shown";
            for (int change = 1; change <= 2; ++change) {
                const std::u16string changed = u"ب" + shown;
                EditAll(EnteredText{changed, pen});
                shown = EditAll(std::nullopt);
                EXPECT_EQ(shown, changed) << name << " after change " << change;
            }
        }
}

// After resizes that leave the letters at 0.03 or larger, the dialog shows
// the blanks and line breaks as typed, and a changed text is laid out with
// them as that text typed at the new size is.
TEST_F(EditWordOfTypedText, AResizeKeepsTheTypedBlanks) {
    const struct {
        std::u16string text;
        int sizeIndex;  // the letter-size entry typed with: 4 is 0.05, 7 is 0.08, 8 is 0.09
        std::vector<float> factors;
    } cases[] = {
        {u"سر کلک", 7, {0.5f}},
        {u"سر  کلک", 3, {2.0f}},
        {u"سر  کلک", 5, {0.48f}},
        {u"زر و سیم", 8, {0.5f}},
        {u" من  نقش\r\nبسا   دل", 6, {0.6f, 1.9f}},
        {u"سر \r\n\r\n دارا", 4, {1.5f, 0.7f, 1.3f}},
        {u"سر کلک  دل", 6, {0.3f, 1.6f}},  // through 0.02, where a typed blank adds nothing
        {u"\r\nبسا من", 3, {0.8f}},
    };
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (const auto& c : cases) {
            const std::string name = "pen " + std::to_string(pen) + ": " + platform::ToUtf8(c.text);
            StartOver();
            services.letterSize.index = c.sizeIndex;
            TypeAt(kTypedAt, c.text, pen);
            for (float factor : c.factors) ResizeAllBy(factor);
            EXPECT_EQ(EditAll(std::nullopt), c.text) << name << " at " << view->GlyphScale();
            EditAll(EnteredText{c.text + u"ی", pen});
            const auto changed = ShapeFrom(Words(), 0);
            StartOver();
            TypeAt(kTypedAt, c.text + u"ی", pen);
            const auto typedAnew = ShapeFrom(Words(), 0);
            ASSERT_EQ(changed.size(), typedAnew.size()) << name;
            ExpectNear(changed, typedAnew, name);
        }
}

// A resize scales the letters and the places between them, but not the
// line breaks, which lie parked at the size the text was typed at: the
// letter after a line break still starts a line of its text, and the blank
// units its line feed gave it are no typed blank. Both pens, the largest
// size and a small one, shrinking and growing, by either handle.
TEST_F(EditWordOfTypedText, AResizeByAnyFactorKeepsTheLineBreaks) {
    const std::u16string texts[] = {u"من\r\nبا", u"سلام  من\r\nبا تو", u"من\r\nتو"};
    const float factors[] = {0.5f, 0.61f, 0.73f, 0.9f, 1.04f, 1.17f, 1.51f, 1.87f, 2.0f};
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (int sizeIndex : {8, 2})  // 0.09 and 0.03
            for (const std::u16string& text : texts)
                for (size_t f = 0; f < std::size(factors); ++f) {
                    const ResizeHandle handle = f % 2 ? ResizeHandle::Top : ResizeHandle::Bottom;
                    UseLetterSize(sizeIndex);
                    StartOver();
                    TypeAt(kTypedAt, text, pen);
                    ASSERT_EQ(LetterAt(0, 0).m_scale, shaper::LetterSizeScale(sizeIndex));
                    ResizeAllBy(factors[f], handle);
                    EXPECT_EQ(EditAll(std::nullopt), text) << "pen " << pen << ", size " << sizeIndex << " by "
                                                           << factors[f] << ": " << platform::ToUtf8(text);
                }
}

// A changed text keeps the letters before the change where they were: the
// rebuilt blanks and line breaks lay them out as typed.
TEST_F(EditWordOfTypedText, AChangedTextKeepsTheLettersBeforeTheChangeInPlace) {
    const std::u16string texts[] = {u"بنویس شب خوش",     u"من نقش بسا کلک", u"نقش کلک\r\nمن دل",
                                    u"سر \r\n\r\n دارا", u"  من نقش",       u"\r\n \r\nنقش کلک",
                                    u"نقش کلک\r\n",     u"نقش\r\n«»\r\n"};
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (const std::u16string& text : texts) {
            const std::string name = "pen " + std::to_string(pen) + ": " + platform::ToUtf8(text);
            StartOver();
            services.letterSize.index = 6;  // 0.07: two blank units a blank
            TypeAt(kTypedAt, text, pen);
            const auto before = PlacesFrom(Words(), 0);
            ConfirmAllWith(u" \u0645\u0646");
            const auto after = PlacesFrom(Words(), 0);
            ASSERT_EQ(after.size(), before.size() + 2u) << name;
            ExpectNear(std::vector(after.begin(), after.begin() + long(before.size())), before, name);
        }
}

// OK on the text the dialog showed, with its pen, keeps the calligrapher's
// work: no letter changes, no undo step is recorded (Undo takes back the
// work itself) and the selection is cleared.
TEST_F(EditWordOfTypedText, OkOnTheShownTextChangesNothing) {
    const struct {
        const char* name;
        std::function<void()> work;
    } cases[] = {
        {"a letter re-shaped", [this] { ReshapeALetter(); }},
        {"a piece dragged away", [this] { DragFirstPiece(); }},
        {"a second text typed apart", [this] { TypeAt({500, 500}, u"دل", shaper::kPen01Number); }},
    };
    for (const auto& c : cases) {
        StartOver();
        TypeAt(kTypedAt, u"بسا من", shaper::kPen01Number);
        const auto typed = StatesOf(Words());
        c.work();
        const auto worked = StatesOf(Words());
        ASSERT_NE(worked, typed) << c.name;
        ConfirmAllWith();
        EXPECT_EQ(StatesOf(Words()), worked) << c.name;
        EXPECT_FALSE(view->HasSelBox()) << c.name;
        ASSERT_TRUE(RunCommand(*view, ID_UNDO)) << c.name;
        EXPECT_EQ(StatesOf(Words()), typed) << c.name;
    }
}

// Characters that no pen draws come back from Edit Word as typed, with both
// pens, but for the invisible format characters and selectors, which the
// shaper skips, the marks, which it drops as it drops the vowel signs, and a
// tab, which comes back as the blank it is. OK on the text shown changes
// nothing, and a longer text is laid out from where the typed one started.
TEST_F(EditWordOfTypedText, CharactersNoPenDrawsComeBack) {
    const std::u16string invisible[] = {u"\u200E", u"\u200F", u"\u202A", u"\u202B", u"\u202C", u"\u202D",
                                        u"\u202E", u"\u2066", u"\u2067", u"\u2068", u"\u2069", u"\u200D",
                                        u"\uFEFF", u"\u00AD"};
    std::vector<std::pair<std::u16string, std::u16string>> characters = {
        {u"\u00AB", u"\u00AB"}, {u"\u00BB", u"\u00BB"}, {u"\u061B", u"\u061B"}, {u"\"", u"\""},
        {u"'", u"'"},           {u"A", u"A"},           {u"\t", u" "},
        {u"\u0301", u""},       {u"\u06E1", u""},       {u"\uFE0F", u""}, {u"\u034F", u""},
    };
    for (const std::u16string& mark : invisible) characters.emplace_back(mark, u"");
    // «سلام» من, «کتاب»» دفتر, a character inside a word, and on two lines.
    const std::u16string texts[] = {u"X\u0633\u0644\u0627\u0645X \u0645\u0646",
                                    u"X\u06A9\u062A\u0627\u0628XX \u062F\u0641\u062A\u0631", u"\u0645X\u0646",
                                    u"X\u0633\u0644\u0627\u0645X\r\nX\u062A\u0648X \u0645\u0646"};
    auto put = [](const std::u16string& text, const std::u16string& character) {
        std::u16string out;
        for (char16_t c : text) out += c == u'X' ? character : std::u16string(1, c);
        return out;
    };
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (const auto& [typed, kept] : characters)
            for (const std::u16string& text : texts) {
                const std::u16string shown = put(text, kept);
                const std::string name = "pen " + std::to_string(pen) + ": " + platform::ToUtf8(put(text, typed));
                StartOver();
                TypeAt(kTypedAt, put(text, typed), pen);
                EXPECT_EQ(EditAll(std::nullopt), shown) << name;
                const auto states = StatesOf(Words());
                ConfirmAllWith();
                EXPECT_EQ(StatesOf(Words()), states) << name;
                ConfirmAllWith(u" \u062A\u0648");
                const auto changed = PlacesFrom(Words(), 0);
                StartOver();
                TypeAt(kTypedAt, shown + u" \u062A\u0648", pen);
                const auto typedAnew = PlacesFrom(Words(), 0);
                ASSERT_EQ(changed.size(), typedAnew.size()) << name;
                ExpectNear(changed, typedAnew, name);
            }
}

// Another pen for the same text lays it out again with that pen.
TEST_F(EditWordOfTypedText, OkOnTheShownTextWithAnotherPenLaysItOutAgain) {
    TypeAt(kTypedAt, u"بسا من", shaper::kPen01Number);
    const size_t typed = Words().size();
    EditAll(EnteredText{u"بسا من", shaper::kPen10Number});
    ASSERT_GT(Words().size(), typed);
    EXPECT_EQ(Words().front()->m_letters.front()->m_penNumber, shaper::kPen10Number);
}

// The line breaks of a text retyped before lie parked among the pieces and
// give no line break to a later Edit Word.
TEST_F(EditWordOfTypedText, ParkedLineBreaksStayOut) {
    TypeAt({950, 100}, u"\u0632", shaper::kPen01Number);
    TypeAt(kTypedAt, u"نقش\r\nمن", shaper::kPen01Number);
    // A band over the two-line text alone.
    view->OnLButtonDown(platform::MK_LBUTTON, {100, 200});
    view->OnMouseMove(platform::MK_LBUTTON, {990, 650});
    view->OnLButtonUp(0, {990, 650});
    services.answers.push_back(EnteredText{u"دل\r\nگل", shaper::kPen01Number});
    ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD));
    EXPECT_EQ(services.requests.back().text, u"نقش\r\nمن");
    EXPECT_EQ(EditAll(std::nullopt), u"\u0632\r\nدل\r\nگل") << "typed apart";
}

// The line breaks that follow a deleted letter are no line breaks of the
// text typed after them: it keeps the blank it starts with, and the line
// break before a locked piece stays with the text it was typed in.
TEST_F(EditWordOfTypedText, LineBreaksAfterADeletedLetterAreNotTheNextTextsOwn) {
    TypeAt(kTypedAt, u"من\r\nبا", shaper::kPen01Number);
    TypeAt({600, 150}, u"نقش\r\n\r\n", shaper::kPen01Number);
    TypeAt({400, 520}, u" تو", shaper::kPen01Number);
    const auto onPiece = [this](size_t piece, int32_t code, int command) {
        ASSERT_EQ(LetterAt(piece, 0).m_code, code);
        const Point at = CentreOf(LetterAt(piece, 0));
        view->OnLButtonDown(platform::MK_LBUTTON, at);
        view->OnLButtonUp(0, at);
        ASSERT_TRUE(RunCommand(*view, command));
    };
    onPiece(2, 0x0628, ID_LOCK_LETTERS);    // با
    onPiece(3, 0x0646, ID_DELETE_LETTERS);  // نقش, before its two line breaks
    EXPECT_EQ(EditAll(std::nullopt), u"من\r\n تو");
}

// A line break is told by where the letter after it stands. A text typed
// apart after one that ends in a line break keeps the blanks it starts with
// and takes none of that text's line breaks, whether its first piece is
// selected alone or with the first text; a line break it was typed with stays
// with it. A letter on a later line of its own text, selected alone, takes
// the line breaks before it, also after resizes. Both pens, two sizes.
TEST_F(EditWordOfTypedText, ALineBreakGoesWithTheTextItWasTypedIn) {
    constexpr Point kApart{600, 520};
    const struct {
        std::u16string first;   // typed at kTypedAt
        std::u16string second;  // typed at kApart, or on the first's lines when empty
        std::u16string pieceShows;  // its first piece selected alone
        std::u16string bothShow;    // both texts selected
        std::vector<float> factors;  // resizes of both before
    } cases[] = {
        {u"م\r\n", u" ب", u" ب", u"م\r\n ب", {}},
        {u"م\r\n", u"  با", u"  با", u"م\r\n  با", {}},
        {u"سر\r\n", u"  \r\nمن", u"  \r\nمن", u"سر\r\n  \r\nمن", {}},
        {u"م\r\n", u" \r\nب", u" \r\nب", u"م\r\n \r\nب", {}},
        {u"م\r\n", u"\r\nب", u"\r\nب", u"م\r\n\r\nب", {}},
        {u"م\r\n", u"ب", u"ب", u"م\r\nب", {}},
        {u"سر\r\n من", u"", u"\r\n من", u"سر\r\n من", {}},
        {u" نقش کلک\r\n\r\n  من", u"", u"\r\n\r\n  من", u" نقش کلک\r\n\r\n  من", {0.6f, 1.9f}},
        {u"سر\r\n من", u"", u"\r\n من", u"سر\r\n من", {1.5f, 0.7f}},
    };
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (int sizeIndex : {3, 7})
            for (const auto& c : cases) {
                const std::string name = "pen " + std::to_string(pen) + ", size " + std::to_string(sizeIndex) + ": " +
                                         platform::ToUtf8(c.first) + " | " + platform::ToUtf8(c.second);
                StartOver();
                services.letterSize.index = sizeIndex;
                TypeAt(kTypedAt, c.first, pen);
                if (!c.second.empty()) TypeAt(kApart, c.second, pen);
                for (float factor : c.factors) ResizeAllBy(factor);
                EXPECT_EQ(EditAll(std::nullopt), c.bothShow) << name;
                // A click on the last piece, which starts a line after a line break.
                const size_t last = Words().size() - 1;
                ASSERT_GT(last, 0u) << name;
                view->OnLButtonDown(platform::MK_LBUTTON, CentreOf(LetterAt(last, 0)));
                view->OnLButtonUp(0, CentreOf(LetterAt(last, 0)));
                services.answers.push_back(std::nullopt);
                ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
                EXPECT_EQ(services.requests.back().text, c.pieceShows) << name;
            }
}

// A line break typed after the last letter of a text comes back with the
// piece that ends the text, selected alone, but not with a piece that a
// later line of its text follows; a text typed apart takes none of it.
TEST_F(EditWordOfTypedText, ALineBreakAfterTheLastLetterGoesWithIt) {
    const struct {
        std::u16string first;   // typed at kTypedAt
        std::u16string second;  // typed apart, unless empty
        size_t piece;           // selected alone, counted back from the end
        std::u16string shows;
    } cases[] = {
        {u"سلام من\r\n", u"", 2, u" من\r\n"},
        {u"سلام من\r\n\r\n", u"", 3, u" من\r\n\r\n"},
        {u"م\r\n", u" ب", 3, u"م\r\n"},
        {u"من\r\nتو", u"", 3, u"من"},
    };
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (const auto& c : cases) {
            const std::string name = "pen " + std::to_string(pen) + ": " + platform::ToUtf8(c.first) + " | " +
                                     platform::ToUtf8(c.second);
            StartOver();
            TypeAt(kTypedAt, c.first, pen);
            if (!c.second.empty()) TypeAt({600, 520}, c.second, pen);
            ASSERT_GE(Words().size(), c.piece) << name;
            const Point at = CentreOf(LetterAt(Words().size() - c.piece, 0));
            view->OnLButtonDown(platform::MK_LBUTTON, at);
            view->OnLButtonUp(0, at);
            services.answers.push_back(std::nullopt);
            ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
            EXPECT_EQ(services.requests.back().text, c.shows) << name;
        }
}

// The dialog is modal, yet the letters it retypes are found again after it:
// an Undo while it is open leaves nothing dangling, and the text is laid out
// at the pen position, as for a selection without letters.
TEST_F(EditWordOfTypedText, TheLettersAreFoundAgainAfterTheDialog) {
    TypeAt(kTypedAt, u"بسا", shaper::kPen01Number);
    TypeAt({500, 500}, u"من", shaper::kPen01Number);
    const size_t typed = Words().size();
    services.whileAsking = [this] { view->OnEditUndo(); };
    EditAll(EnteredText{u"دل", shaper::kPen01Number});
    ASSERT_EQ(Words().size(), typed + 1) << "the first text and the new one";
    EXPECT_FALSE(LetterAt(0, 0).m_deleted) << "the letters the Undo brought back are not selected";
    EXPECT_EQ(LetterAt(typed - 1, 0).m_code, 0x062F) << "the new text, laid out";
}

TEST_F(EditWordOfTypedText, TypingTellsHowManyCharactersThePenCannotDraw) {
    TypeAt(kTypedAt, u"Hello \u062F\u0648\u0633\u062A", shaper::kPen01Number);
    TypeAt(kTypedAt, u"\u062F", shaper::kPen01Number);
    EXPECT_EQ(services.undrawableReports, (std::vector<int>{5, 0}));
}

}  // namespace
