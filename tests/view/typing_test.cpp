/*
 * Tests typing through the view's right click in Type mode. Each test queues an answer in
 * services.answers before the click, and the dialog's request is recorded in services.requests.
 * SetUp hooks the window's repaint so the pen and last-text settings can be read at the moment of
 * repaint, which shows whether each was written before or after layout. The tests cover accepted,
 * empty and cancelled text, the pen entries, the presses that open no dialog, calling ShapeText
 * directly, and the undo and modified state each path leaves.
 */
#include "document/kelv_file.h"
#include "platform/base/profile.h"
#include "shaper/pens.h"
#include "tests/view/view_fixture.h"

namespace {

using platform::Point;

// The pens of the dialog's entries; the entry of a pen not installed has none.
const std::optional<int> kPen01 = shaper::kPen01Number;
const std::optional<int> kPen10 = shaper::kPen10Number;
// An entry whose pen is not installed: the cases below expect no pen to be recorded, yet the text
// is still laid out.
const std::optional<int> kPen10Missing = std::nullopt;
const std::u16string kWord = u"سلام";

class Typing : public ViewTest {
protected:
    void SetUp() override {
        Start();
        // What the settings hold while the shaper repaints.
        window.onInvalidate = [this] {
            // Read with -1 as the fallback, so -1 means no pen was recorded; each repaint
            // overwrites the value, so the last repaint before a check wins.
            penWhileShaping = services.profile.GetProfileInt("font_name", "Font_n", -1);
            textWhileShaping = services.profile.GetProfileString("last_typebox_value", "typebox_value", "<none>");
        };
    }

    // A piece of one letter whose mark's box starts at `mark`.
    Letters& AddLetterWithMark(Point mark) {
        // The new piece is last, so its only letter is index 0 of the last word; key 1 and
        // m_hasMark together let the hit test find a mark at the given point.
        Words().push_back(Piece(1));
        Letters& letter = *Words().back()->m_letters[0];
        letter.m_markKey = 1;
        letter.m_hasMark = true;
        letter.m_markX = float(mark.x);
        letter.m_markY = float(mark.y);
        return letter;
    }

    // Press then release at one point, as a full click; the dialog is asked for on the release,
    // after any press handling.
    void RightClick(Point point, uint32_t flags = 0) {
        view->OnRButtonDown(flags, point);
        view->OnRButtonUp(flags, point);
    }

    // -2 until the first repaint, so it differs from -1 (nothing recorded) and from 0 (the first
    // pen's recorded value).
    int penWhileShaping = -2;
    std::string textWhileShaping;
};

// A right click at (600, 300) with an accepted text: the pen is written before layout and the text
// after, the text becomes one undo step, and the document is marked modified.
TEST_F(Typing, AnAcceptedTextIsLaidOutFromTheClickWithTheSettingsAroundIt) {
    services.answers.push_back(EnteredText{kWord, kPen01});
    RightClick({600, 300});

    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0].anchor, (Point{900, 500})) << "the click on the screen";
    EXPECT_EQ(services.requests[0].text, u"") << "nothing typed before";
    ASSERT_FALSE(Words().empty());
    EXPECT_LT(view->PenX(), 600.0f) << "the text runs leftwards from the click";
    EXPECT_EQ(view->BaselineY(), 300.0f);
    EXPECT_EQ(penWhileShaping, 0) << "the pen is recorded before the text is laid out";
    EXPECT_EQ(textWhileShaping, "<none>") << "the text is recorded after";
    EXPECT_EQ(services.profile.GetProfileString("last_typebox_value", "typebox_value"), "سلام");
    EXPECT_TRUE(view->GetComposition().CanUndo());
    EXPECT_TRUE(document.IsModified());

    // The next dialog opens with it, and the text continues the word list.
    const size_t pieces = Words().size();
    services.answers.push_back(EnteredText{kWord, kPen01});
    RightClick({600, 400});
    EXPECT_EQ(services.requests[1].text, kWord);
    ASSERT_EQ(Words().size(), 2 * pieces);
    EXPECT_EQ(Words().back()->m_letters.front()->m_wordIndex, int32_t(2 * pieces - 1));
}

TEST_F(Typing, ThePenEntryDecidesTheRecordedPenAndTheShaper) {
    const struct {
        std::optional<int> pen;
        int recordedPen;  // -1: none recorded
        bool laidOut;
    } cases[] = {
        {kPen01, 0, true},
        {kPen10, 9, true},
        {kPen10Missing, -1, true},
    };
    for (const auto& c : cases) {
        // Font_n is reset to -1 and the pieces are cleared for each case, so each check sees only
        // that case's click.
        services.profile.WriteProfileInt("font_name", "Font_n", -1);
        Words().clear();
        services.answers.push_back(EnteredText{kWord, c.pen});
        RightClick({600, 300});
        EXPECT_EQ(services.profile.GetProfileInt("font_name", "Font_n", -1), c.recordedPen);
        EXPECT_EQ(!Words().empty(), c.laidOut);
        EXPECT_EQ(services.profile.GetProfileString("last_typebox_value", "typebox_value"), "سلام")
            << "the text is kept either way";
    }
}

TEST_F(Typing, PenTenTextIsSavedReopenedAndUndoneLikePenOneText) {
    services.answers.push_back(EnteredText{u"سلام دنیا", kPen10});
    RightClick({600, 300});
    ASSERT_EQ(Words().size(), 4u);  // سلا, م, د, نیا
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters) {
            EXPECT_EQ(letter->m_penNumber, shaper::kPen10Number);
            EXPECT_GE(letter->m_glyphKey, 3000) << "a glyph of the second pen";
        }

    // A save, reload and second save that give the same bytes show the format keeps every field of
    // a pen-10 letter.
    const std::vector<uint8_t> saved = SaveWordList(Words());
    auto reopened = LoadWordList(saved);
    ASSERT_TRUE(reopened.ok()) << reopened.error().message;
    EXPECT_EQ(SaveWordList(reopened->words), saved) << "nothing lost or changed on the way";

    // The whole text is one step: a single undo empties the list, and redo restores exactly what
    // was saved.
    view->OnEditUndo();
    EXPECT_TRUE(Words().empty());
    view->OnEditRedo();
    EXPECT_EQ(SaveWordList(Words()), saved);
}

// An empty text still overwrites the kept value ("old" becomes ""), but it leaves the pen at the
// click's x, makes no undo step and marks nothing modified.
TEST_F(Typing, AnEmptyTextIsKeptButChangesNothing) {
    services.profile.WriteProfileString("last_typebox_value", "typebox_value", "old");
    services.answers.push_back(EnteredText{u"", kPen01});
    RightClick({600, 300});
    EXPECT_TRUE(Words().empty());
    EXPECT_EQ(view->PenX(), 600.0f);
    EXPECT_EQ(services.profile.GetProfileString("last_typebox_value", "typebox_value", "<none>"), "");
    EXPECT_FALSE(view->GetComposition().CanUndo()) << "no undo step";
    EXPECT_FALSE(document.IsModified()) << "nothing to save";
}

// Two selected letters, one with its mark selected, and resize mode on; a cancelled dialog clears
// all of them and repaints only the letters' area.
TEST_F(Typing, ACancelledDialogWritesNothingButTheSelectionIsCleared) {
    Words().push_back(Piece(2));
    LetterAt(0, 0).m_selected = LetterAt(0, 1).m_selected = true;
    LetterAt(0, 1).m_markSelected = true;
    view->OnResizeSelectedWords();
    services.answers.push_back(std::nullopt);
    RightClick({600, 300});

    // The dialog was asked for once even though it was cancelled.
    EXPECT_EQ(services.requests.size(), 1u);
    EXPECT_FALSE(LetterAt(0, 0).m_selected);
    EXPECT_FALSE(LetterAt(0, 1).m_markSelected);
    EXPECT_EQ(view->HasSelBox(), 0);
    EXPECT_EQ(view->IsResizeMode(), 0);
    // The two letters' boxes, padded by 10 pixels.
    EXPECT_EQ(window.invalidatedRects, (std::vector<platform::Rect>{{0, 10, 220, 80}}));
    EXPECT_EQ(services.profile.GetProfileInt("font_name", "Font_n", -1), -1);
    EXPECT_EQ(services.profile.GetProfileString("last_typebox_value", "typebox_value", "<none>"), "<none>");
    EXPECT_FALSE(view->GetComposition().CanUndo());
}

// Cases in which a right click opens no dialog, then the one in which it does.
TEST_F(Typing, NoDialogWhileAToolIsArmedOrAfterAHandledPressOrOutsideTypeMode) {
    SetSymbolTool(4);
    RightClick({600, 300});
    EXPECT_TRUE(services.requests.empty());
    EXPECT_EQ(view->ArmedSymbolTool(), -1) << "the right button disarms the tool";
    EXPECT_EQ(window.cursor, IDC_CANVAS);

    // A press that steps a mark in Change Letters mode is handled.
    AddLetterWithMark({600, 300});
    SetChangeLetters(true);
    // The press is on the mark's box at (600, 300), so in Change Letters mode it steps the mark
    // and the release must not open a dialog.
    view->OnRButtonDown(0, {601, 301});
    ASSERT_TRUE(view->RightClickHandled());
    view->OnRButtonUp(0, {601, 301});
    EXPECT_TRUE(services.requests.empty());
    EXPECT_FALSE(view->RightClickHandled());
    SetChangeLetters(false);

    SetTypeMode(false);
    RightClick({600, 300});
    EXPECT_TRUE(services.requests.empty());
    SetTypeMode(true);

    // A right press that cancels a zoom band leaves the tool armed.
    SetZoomTool(kZoomInTool);
    // The left press starts a zoom band, which the following right click ends without disarming
    // the tool.
    view->OnLButtonDown(0, {100, 100});
    RightClick({600, 300});
    EXPECT_TRUE(services.requests.empty());
    EXPECT_EQ(view->ZoomMode(), kZoomInTool);

    // One without a band disarms it, and the dialog opens.
    RightClick({600, 300});
    EXPECT_EQ(view->ZoomMode(), kNoZoomTool);
    EXPECT_EQ(services.requests.size(), 1u);
}

// Calls ShapeText directly: each text, even one that lays out no piece, leaves one snapshot and
// one repaint. MarkSaved first means IsModified reflects only this call, and a single undo
// reaching the bottom proves exactly one snapshot.
TEST_F(Typing, EveryAcceptedTextIsOneEditAndARepaintEvenWithNothingToLayOut) {
    for (const std::u16string text : {u"", u"  \n", u"abz"}) {
        Composition& composition = view->GetComposition();
        composition.MarkSaved();
        const int repaints = window.invalidations;
        view->ShapeText(shaper::Pen01(), text);
        EXPECT_TRUE(Words().empty());
        EXPECT_TRUE(composition.IsModified());
        EXPECT_EQ(window.invalidations, repaints + 1);
        composition.Undo();
        EXPECT_FALSE(composition.CanUndo()) << "one snapshot";
    }
}

TEST_F(Typing, TheTextTakesTheLetterSizeAndLeavesThePenAfterIt) {
    // Selector entry 6 gives glyph scale 0.07, which both the view and the first letter take.
    services.letterSize.index = 6;
    view->ShapeText(shaper::Pen01(), kWord);
    EXPECT_EQ(view->GlyphScale(), 0.07f);
    EXPECT_EQ(view->WordGap(), shaper::WordGapAt(0.07f));
    ASSERT_FALSE(Words().empty());
    EXPECT_EQ(Words()[0]->m_letters[0]->m_scale, 0.07f);
    // The pen moves left past the laid-out text.
    EXPECT_LT(view->PenX(), 500.0f);
}

TEST_F(Typing, AViewNotSetUpKeepsNoNewPieceAndNoEditButItsOlderPiecesStay) {
    // A view never passed through Start: its existing piece stays, and the new text adds no piece
    // and no undo step, but still repaints once.
    view = std::make_unique<CMyView>(document, services);  // not yet started
    view->AttachWindow(&window);
    Words().push_back(Piece(1));
    const int repaints = window.invalidations;
    view->ShapeText(shaper::Pen01(), u"\u0628 \u0628");
    EXPECT_EQ(Words().size(), 1u);
    EXPECT_FALSE(view->GetComposition().CanUndo());
    EXPECT_EQ(window.invalidations, repaints + 1);
}

// After a mark is dragged, a right click leaves no mark selected: the arrows
// change nothing and Delete takes the guide line pressed on last.
TEST_F(Typing, ARightClickEndsTheMarkSelectedAlone) {
    // A left click on the mark's box at (50, 100) selects the mark alone; a cancelled right click
    // must end that state.
    const Letters& letter = AddLetterWithMark({50, 100});
    AddGuides({400});
    view->OnLButtonDown(platform::MK_LBUTTON, {51, 101});
    view->OnLButtonUp(0, {51, 101});
    ASSERT_TRUE(view->MarkSelectedAlone());
    services.answers.push_back(std::nullopt);
    RightClick({600, 300});
    EXPECT_FALSE(view->MarkSelectedAlone());
    EXPECT_FALSE(letter.m_markSelected);

    view->GetComposition().MarkSaved();
    view->OnKeyDown(platform::VK_RIGHT, 1);
    // With no mark selected, the Right arrow moves nothing, so the composition stays as saved.
    EXPECT_TRUE(view->GetComposition().UnchangedSinceSave()) << "nothing to nudge";
    view->OnLButtonDown(platform::MK_LBUTTON, {600, 400});
    view->OnLButtonUp(0, {600, 400});
    // Delete acts on the guide line last pressed, not the mark; the guide's y is expected to
    // become -5000 while the composition stays as saved, as guides lie outside it.
    view->OnKeyDown(platform::VK_DELETE, 1);
    EXPECT_EQ(view->GuideLines()[0].y, -5000);
    EXPECT_FALSE(letter.m_markDeleted);
    EXPECT_TRUE(view->GetComposition().UnchangedSinceSave());
}

}  // namespace
