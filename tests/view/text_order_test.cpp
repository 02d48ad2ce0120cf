// Text kept as written across edits: Edit Word gives the text as it reads,
// retyped words keep their place in it, texts typed apart stay apart, line
// breaks travel through the clipboard, and presentation forms are letters.

#include "platform/base/utf.h"
#include "shaper/pens.h"
#include "tests/view/typed_text_fixture.h"

namespace {

constexpr int kPen01 = shaper::kPen01Number;
constexpr int kPen10 = shaper::kPen10Number;

class TextKeptAsWritten : public EditWordOfTypedText {
protected:
    // The first piece whose first letter is `code` and not deleted.
    size_t PieceStartingWith(char16_t code) {
        for (size_t w = 0; w < Words().size(); ++w)
            if (LetterAt(w, 0).m_code == code && !LetterAt(w, 0).m_deleted) return w;
        ADD_FAILURE() << "no piece starts with " << std::hex << int(code);
        return 0;
    }

    void Click(const Letters& letter) {
        view->OnLButtonDown(platform::MK_LBUTTON, CentreOf(letter));
        view->OnLButtonUp(0, CentreOf(letter));
    }

    // Edit Word on the piece clicked, its word `from` replaced by `to` in
    // the text shown.
    void RetypeWord(size_t piece, const std::u16string& from, const std::u16string& to, int pen) {
        Click(LetterAt(piece, 0));
        services.answers.push_back(std::nullopt);
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD));
        std::u16string text = services.requests.back().text;
        const size_t at = text.find(from);
        ASSERT_NE(at, std::u16string::npos) << platform::ToUtf8(text);
        text.replace(at, from.size(), to);
        Click(LetterAt(piece, 0));
        services.answers.push_back(EnteredText{text, pen});
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD));
    }

    // The places of every letter that `text` typed at `at` gets, and of
    // those `apart` typed after it at `apartAt` gets.
    std::vector<std::array<float, 4>> TypedAnew(const std::u16string& text, int pen,
                                                const std::u16string& apart = {}, Point apartAt = {}) {
        StartOver();
        TypeAt(kTypedAt, text, pen);
        if (!apart.empty()) TypeAt(apartAt, apart, pen);
        return PlacesFrom(Words(), 0);
    }

    static std::string Name(int pen, const std::u16string& text) {
        return "pen " + std::to_string(pen) + ": " + platform::ToUtf8(text);
    }
};

// A retyped word takes the place in the text of the word it replaces: the
// rest of its line follows its new end, Edit Word of the whole gives the text
// as it reads, with no blank before a line, and a change lays the whole out
// as it would be typed.
TEST_F(TextKeptAsWritten, ARetypedWordKeepsItsPlaceInTheText) {
    const std::u16string typed = u"من سلیم هستم\r\nدر خانه\r\nکتاب";
    const std::u16string retyped = u"من سلیمان هستم\r\nدر خانه\r\nکتاب";
    for (int pen : {kPen01, kPen10}) {
        StartOver();
        TypeAt(kTypedAt, typed, pen);
        RetypeWord(PieceStartingWith(u'س'), u"سلیم", u"سلیمان", pen);
        EXPECT_EQ(EditAll(std::nullopt), retyped) << Name(pen, typed);
        const auto asRetyped = ShapeFrom(Words(), 0);
        TypedAnew(retyped, pen);
        ExpectNear(asRetyped, ShapeFrom(Words(), 0), Name(pen, retyped));
        StartOver();
        TypeAt(kTypedAt, typed, pen);
        RetypeWord(PieceStartingWith(u'س'), u"سلیم", u"سلیمان", pen);
        EditAll(EnteredText{retyped + u"ی", pen});
        const auto changed = PlacesFrom(Words(), 0);
        ExpectNear(changed, TypedAnew(retyped + u"ی", pen), Name(pen, retyped) + " changed");
    }
}

// Cut and Paste, and Copy and Paste into another document, keep the line
// breaks of the pieces: Edit Word gives them back, and a change lays the
// lines out as typed.
TEST_F(TextKeptAsWritten, LineBreaksTravelThroughTheClipboard) {
    const std::u16string text = u"سلام من\r\nکتاب خوب";
    for (int pen : {kPen01, kPen10}) {
        StartOver();
        TypeAt(kTypedAt, text, pen);
        ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL));
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_CUT));
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_PASTE));
        EXPECT_EQ(EditAll(std::nullopt), text) << Name(pen, text);
        EditAll(EnteredText{text + u"ی", pen});
        const auto changed = ShapeFrom(Words(), 0);
        TypedAnew(text + u"ی", pen);
        ExpectNear(changed, ShapeFrom(Words(), 0), Name(pen, text) + " changed");

        StartOver();
        TypeAt(kTypedAt, text, pen);
        ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL));
        ASSERT_TRUE(RunCommand(*view, ID_EDIT_COPY));
        CMyDoc otherDocument;
        FakeWindow otherWindow;
        CMyView other(otherDocument, services);
        other.AttachWindow(&otherWindow);
        other.OnInitialUpdate();
        ASSERT_TRUE(RunCommand(other, ID_EDIT_PASTE));
        ASSERT_TRUE(RunCommand(other, ID_SELECT_ALL));
        services.answers.push_back(std::nullopt);
        ASSERT_TRUE(RunCommand(other, ID_EDIT_WORD));
        EXPECT_EQ(services.requests.back().text, text) << Name(pen, text) << " in another document";
    }
}

// A text typed at another place, on another line or further along the same
// one, comes back on a line of its own, and a change of either text lays it
// out from its own start: the other stays as it is. A text typed just where
// another ended may come back either way.
TEST_F(TextKeptAsWritten, TextsTypedApartStayApart) {
    const std::u16string first = u"سلام من", second = u"کتاب خوب";
    for (int pen : {kPen01, kPen10})
        for (const Point apartAt : {Point{600, 520}, Point{350, 300}, Point{980, 300}}) {
            const std::string name = Name(pen, second) + " at " + std::to_string(apartAt.x);
            StartOver();
            TypeAt(kTypedAt, first, pen);
            TypeAt(apartAt, second, pen);
            EXPECT_EQ(EditAll(std::nullopt), first + u"\r\n" + second) << name;
            EditAll(EnteredText{first + u"\r\n" + second + u"ی", pen});
            const auto secondChanged = PlacesFrom(Words(), 0);
            ExpectNear(secondChanged, TypedAnew(first, pen, second + u"ی", apartAt), name + ", the second changed");
            EditAll(EnteredText{first + u"ی\r\n" + second + u"ی", pen});
            const auto firstChanged = PlacesFrom(Words(), 0);
            ExpectNear(firstChanged, TypedAnew(first + u"ی", pen, second + u"ی", apartAt), name + ", the first changed");
        }
    for (int pen : {kPen01, kPen10}) {
        StartOver();
        TypeAt(kTypedAt, first, pen);
        view->ShapeText(*shaper::FindPen(pen), u" " + second);
        const std::u16string shown = EditAll(std::nullopt);
        EXPECT_TRUE(shown == first + u" " + second || shown == first + u"\r\n " + second) << platform::ToUtf8(shown);
    }
}

// Texts typed apart, any number of them, changed in one Edit Word: each
// changed one is laid out from its own start, as typing it anew there lays
// it out, and one the change did not touch keeps every place, also after it
// was dragged.
TEST_F(TextKeptAsWritten, TextsTypedApartChangedTogetherStayApart) {
    const Point places[] = {{900, 150}, {700, 350}, {500, 550}};
    const std::u16string typed = u"جزیره ویک\r\nمنطقه کانال پاناما\r\nسیکیم\r\nداهومی";
    const std::u16string changed = u"جزیره ویکتوریا\r\nمنطقه کانال پاناما\r\nسیکیم\r\nداهومیه";
    // Types the texts of `text` (the first two lines apart, the last two as
    // one text) and drags the second down when told.
    const auto typeApart = [&](const std::u16string& text, int pen, bool dragged) {
        StartOver();
        const size_t first = text.find(u"\r\n"), second = text.find(u"\r\n", first + 2);
        TypeAt(places[0], text.substr(0, first), pen);
        const size_t middle = Words().size();
        TypeAt(places[1], text.substr(first + 2, second - first - 2), pen);
        const size_t last = Words().size();
        TypeAt(places[2], text.substr(second + 2), pen);
        if (!dragged) return;
        view->DeselectAll();
        for (size_t w = middle; w < last; ++w) SelectStored(*view, w);
        const Point from = CentreOf(LetterAt(middle, 0));
        view->OnLButtonDown(platform::MK_LBUTTON, from);
        view->OnMouseMove(platform::MK_LBUTTON, {from.x - 30, from.y + 40});
        view->OnLButtonUp(0, {from.x - 30, from.y + 40});
    };
    for (int pen : {kPen01, kPen10})
        for (bool dragged : {false, true}) {
            const std::string name = Name(pen, typed) + (dragged ? ", the middle dragged" : "");
            typeApart(changed, pen, dragged);
            const auto typedAnew = PlacesFrom(Words(), 0);
            typeApart(typed, pen, dragged);
            ASSERT_EQ(EditAll(std::nullopt), typed) << name;
            EditAll(EnteredText{changed, pen});
            EXPECT_EQ(EditAll(std::nullopt), changed) << name;
            const auto places = PlacesFrom(Words(), 0);
            ASSERT_EQ(places.size(), typedAnew.size()) << name;
            ExpectNear(places, typedAnew, name);
        }
}

// The digits of a number before a line break come back as typed, and a
// change lays the next line out from the text's start.
TEST_F(TextKeptAsWritten, ANumberBeforeALineBreakComesBackAsTyped) {
    for (int pen : {kPen01, kPen10})
        for (const std::u16string text : {u"۲۲\r\nب", u"12\r\nب", u"٣٤٥\r\nب", u"سال ۱۴۰۲\r\nدر خانه"}) {
            StartOver();
            TypeAt(kTypedAt, text, pen);
            EXPECT_EQ(EditAll(std::nullopt), text) << Name(pen, text);
            EditAll(EnteredText{text + u"ی", pen});
            const auto changed = PlacesFrom(Words(), 0);
            ExpectNear(changed, TypedAnew(text + u"ی", pen), Name(pen, text) + " changed");
        }
}

// Text copied from a PDF file, in presentation forms, is laid out as the
// letters they stand for: every letter is drawn, and Edit Word gives back the
// ordinary letters.
TEST_F(TextKeptAsWritten, PresentationFormsAreTakenAsTheirLetters) {
    const std::u16string fromPdf = u"\uFEDB\uFE98\uFE8E\uFE8F \uFEB3\uFEFC\uFEE1";  // ﻛﺘﺎﺏ ﺳﻼﻡ
    for (int pen : {kPen01, kPen10}) {
        StartOver();
        TypeAt(kTypedAt, fromPdf, pen);
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters) EXPECT_NE(letter->m_glyphKey, -1) << std::hex << letter->m_code;
        EXPECT_EQ(EditAll(std::nullopt), u"\u0643\u062A\u0627\u0628 \u0633\u0644\u0627\u0645") << pen;
    }
}

}  // namespace
