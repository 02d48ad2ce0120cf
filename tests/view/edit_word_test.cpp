#include <array>

#include "shaper/char_class.h"
#include "shaper/pens.h"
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
        {0x0621, u"ء"}, {13, u""},      {111, u""},     {0x0640, u""},  {0x063B, u""},  {0x0649 + 0x100, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(LetterToString(c.code), c.text) << std::hex << c.code;
}

TEST(LetterToString, FortyOneLettersBeyondDigitsPunctuationAndHamza) {
    int letters = 0;
    for (int32_t code = 0; code <= 0xFFFF; ++code)
        if (!shaper::IsDigitOrPunctuation(code) && code != 0x0621 && !LetterToString(code).empty()) ++letters;
    EXPECT_EQ(letters, 41);
    EXPECT_EQ(WordEndCodes().size(), 30u);
    for (int code : WordEndCodes()) EXPECT_TRUE(shaper::IsDualJoining(code)) << std::hex << code;
}

TEST(RetypedText, AFinalOrIsolatedLetterThatJoinsBothWaysEndsAWord) {
    struct Case {
        int32_t code;
        int32_t position;
        std::u16string text;
    };
    const Case cases[] = {
        {0x0628, 3, u"ب "}, {0x0628, 4, u"ب "}, {0x0628, 2, u"ب"}, {0x0628, 1, u"ب"}, {0x0627, 3, u"ا"},
        {0x0627, 4, u"ا"},  {0x0649, 4, u"ی "}, {0x06CC, 3, u"ی "}, {0x06F1, 4, u"۱"}, {111, 4, u""},
    };
    for (const Case& c : cases) {
        Letters letter;
        letter.m_code = c.code;
        letter.m_positionCode = c.position;
        EXPECT_EQ(RetypedText(letter, nullptr), c.text) << std::hex << c.code << " at " << c.position;
    }
}

// Between a word's end and the next retyped letter: a half-space when that
// letter was typed right after it, a blank when blanks came between.
TEST(RetypedText, AWordEndTypedRightBeforeTheNextLetterGivesAHalfSpace) {
    struct Case {
        int32_t penNumber;
        int32_t blanksBefore;
        std::u16string text;
    };
    const Case cases[] = {
        {0, 0, u"\u0628\u200C"}, {0, 1, u"\u0628 "}, {9, 5, u"\u0628\u200C"}, {9, 6, u"\u0628 "},
    };
    for (const Case& c : cases) {
        Letters letter;
        letter.m_code = 0x0628;
        letter.m_positionCode = kFinal;
        Letters next;
        next.m_code = 0x0647;
        next.m_penNumber = c.penNumber;
        next.m_blanksBefore = c.blanksBefore;
        EXPECT_EQ(RetypedText(letter, &next), c.text) << c.penNumber << " " << c.blanksBefore;
    }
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
    const Letters& symbol = *Words().back()->m_letters[0];
    EXPECT_EQ(symbol.m_glyphKey, symbolKey);
    EXPECT_FLOAT_EQ(symbol.m_x + symbol.m_metrics.boxWidth / 2, 700.0f) << "the symbol stays in place";
    EXPECT_EQ(LetterAt(0, 0).m_x, 100000.0f);
    EXPECT_EQ(LetterAt(0, 0).m_markX, 100000.0f);
    EXPECT_FALSE(view->HasSelBox());
    view->OnEditUndo();
    EXPECT_EQ(Visible(), 6u) << "one Undo brings the letters back";
}

TEST_F(EditWord, OkAppendsTheNewTextAsNewPieces) {
    services.answers.push_back(EnteredText{u"باب", kPen01});
    RunCommand(*view, ID_EDIT_WORD);
    ASSERT_EQ(Words().size(), before + 2) << "beh-alef, then beh";
    const Word& retyped = *Words()[before];
    ASSERT_EQ(retyped.m_letters.size(), 2u);
    EXPECT_EQ(retyped.m_letters[0]->m_code, 0x0628);
    EXPECT_EQ(retyped.m_letters[0]->m_wordIndex, static_cast<int32_t>(before));
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters) EXPECT_FALSE(letter->m_selected);
}

TEST_F(EditWord, CancelChangesNoLetterButClearsTheSelection) {
    RunCommand(*view, ID_EDIT_WORD);
    EXPECT_EQ(Visible(), 6u);
    EXPECT_EQ(Words().size(), before);
    EXPECT_FALSE(view->HasSelBox());
    EXPECT_FALSE(LetterAt(0, 0).m_selected);
}

// The third letter starts the retyped text: laid out again unchanged, the
// text puts it where it was.
TEST_F(EditWord, LockedAndDeletedLettersAreNeitherRetypedNorTheStart) {
    LetterAt(0, 0).m_locked = true;
    LetterAt(0, 1).m_deleted = true;
    const Letters& third = LetterAt(0, 2);
    services.answers.push_back(EnteredText{u"ام ۲", kPen01});
    const float thirdX = third.m_x, thirdY = third.m_y;
    RunCommand(*view, ID_EDIT_WORD);
    EXPECT_EQ(services.requests[0].text, u"ام ۲");
    const Letters& retyped = *Words().at(before)->m_letters.at(0);
    EXPECT_NEAR(retyped.m_x, thirdX, 0.01f);
    EXPECT_NEAR(retyped.m_y, thirdY, 0.01f);
    EXPECT_FALSE(LetterAt(0, 0).m_deleted) << "locked";
    EXPECT_NE(LetterAt(0, 1).m_x, 100000.0f) << "already deleted: not moved";
}

TEST_F(EditWord, TheTextIsLaidOutWithTheDialogsPen) {
    services.answers.push_back(EnteredText{u"باب", kPen10});
    RunCommand(*view, ID_EDIT_WORD);
    ASSERT_GT(Words().size(), before);
    for (size_t w = before; w < Words().size(); ++w)
        for (const auto& letter : Words()[w]->m_letters) EXPECT_EQ(letter->m_penNumber, 9);
    EXPECT_EQ(Visible(), 1u + 3u) << "the symbol and the new letters";
}

TEST_F(EditWord, NothingToRetypeOpensAnEmptyDialogAtItsOwnPlace) {
    view->DeselectAll();
    SelectStored(*view, Words().size() - 1);  // the symbol alone
    RunCommand(*view, ID_EDIT_WORD);
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].text, u"");
    EXPECT_EQ(services.requests[0].anchor, (Point{0, 0}));
    EXPECT_FALSE(RunCommand(*view, ID_EDIT_WORD)) << "disabled without a selection box";
}

TEST_F(EditWord, UndoBringsBackTheRetypedPiecesSelectedAsTheyAreDrawn) {
    Record();  // the selection recorded, as a press and release on
                               // the pieces does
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

class EditWordOfTypedText : public ViewTest {
protected:
    // Types `text` with pen `penNumber` and selects all of it.
    void TypeAndSelect(const std::u16string& text, int penNumber) {
        Start();
        view->ShapeText(*shaper::FindPen(penNumber), text);
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters) letter->m_selected = true;
        view->CalcSelectionBox();
    }

    // The dal ends no word, so the blank after it does not come back.
    void ExpectRetypedOnItsPen(int pen) {
        TypeAndSelect(u"\u0646\u0645\u06CC\u200C\u0645\u0627\u0646\u062F \u06A9\u062A\u0627\u0628\u200C\u0647\u0627", pen);
        RunCommand(*view, ID_EDIT_WORD);
        ASSERT_EQ(services.requests.size(), 1u);
        EXPECT_EQ(services.requests[0].text,
                  u"\u0646\u0645\u06CC\u200C\u0645\u0627\u0646\u062F\u06A9\u062A\u0627\u0628\u200C\u0647\u0627");
        EXPECT_EQ(services.requests[0].penNumber, pen);
    }
};

TEST_F(EditWordOfTypedText, GivesTheHalfSpaceBackAndOpensOnThePiecesPen) {
    ExpectRetypedOnItsPen(shaper::kPen01Number);
}

TEST_F(EditWordOfTypedText, GivesPenTensHalfSpaceBackAndOpensOnPenTen) { ExpectRetypedOnItsPen(shaper::kPen10Number); }

// Every letter and mark, from the first piece on, as (x, y, mark x, mark y).
std::vector<std::array<float, 4>> PlacesFrom(const WordList& words, size_t first) {
    std::vector<std::array<float, 4>> places;
    for (size_t w = first; w < words.size(); ++w)
        for (const auto& letter : words[w]->m_letters)
            if (!letter->m_deleted) places.push_back({letter->m_x, letter->m_y, letter->m_markX, letter->m_markY});
    return places;
}

void ExpectNear(const std::vector<std::array<float, 4>>& places, const std::vector<std::array<float, 4>>& expected,
                const std::string& name) {
    for (size_t i = 0; i < places.size(); ++i)
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(places[i][k], expected.at(i)[k], 0.01f) << name << " letter " << i;
}

// OK on the unchanged text leaves every letter and mark where it was; a
// text with a word added keeps the pieces before it in place too.
TEST_F(EditWordOfTypedText, RetypedTextComesBackInItsPlace) {
    const std::u16string text = u"بنویس شب خوش";
    for (int pen : {shaper::kPen01Number, shaper::kPen10Number})
        for (bool changed : {false, true}) {
            const std::string name = "pen " + std::to_string(pen) + (changed ? ", a word added" : ", unchanged");
            services.letterSize.index = 6;  // 0.07
            TypeAndSelect(text, pen);
            const size_t typed = Words().size();
            const auto before = PlacesFrom(Words(), 0);
            services.answers.push_back(EnteredText{text + (changed ? u" \u0645\u0646" : u""), pen});
            ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
            const auto after = PlacesFrom(Words(), typed);
            ASSERT_EQ(after.size(), before.size() + (changed ? 2u : 0u)) << name;
            ExpectNear(std::vector(after.begin(), after.begin() + long(before.size())), before, name);
            Words().clear();
        }
}

TEST_F(EditWordOfTypedText, TypingTellsHowManyCharactersThePenCannotDraw) {
    TypeAndSelect(u"Hello \u062F\u0648\u0633\u062A", shaper::kPen01Number);
    view->ShapeText(shaper::Pen01(), u"\u062F");
    EXPECT_EQ(services.undrawableReports, (std::vector<int>{5, 0}));
}

}  // namespace
