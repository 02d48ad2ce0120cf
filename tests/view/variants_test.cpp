// Change Letters mode through the view's right-button press: which press
// re-shapes what, how many undo snapshots it leaves, and what the release
// does after it.

#include "metrics/glyph_metrics.h"
#include "platform/base/ui_services.h"
#include "tests/view/view_fixture.h"

namespace {

using platform::Point;

// Every letter AddPiece makes takes this scale, and its metrics are computed at it.
constexpr float kScale = 0.04f;
constexpr int32_t kAin = 0x0639, kAlef = 0x0627, kBeh = 0x0628;

// SetUp turns Change Letters on, so a right click on a letter re-shapes it unless a test switches
// the mode off.
class ChangeLetters : public ViewTest {
protected:
    void SetUp() override {
        Start();
        view->OnChangeLetters();
    }

    // Appends a piece of pen-01 letters, (code, key, position), placed from
    // (x, y) leftwards by their own metrics.
    Word& AddPiece(std::vector<std::tuple<int32_t, int, int32_t>> letters, float x = 600, float y = 300) {
        // Letters are placed leftwards from x: each one is placed at the current x, which then
        // drops by its box width plus 1. For example, two letters with x at 600 and a first box 40
        // wide give x 600 and 559.
        auto word = std::make_unique<Word>();
        for (const auto& [code, key, position] : letters) {
            auto letter = std::make_unique<Letters>();
            letter->m_code = code;
            letter->m_glyphKey = key;
            letter->m_positionCode = position;
            letter->m_scale = kScale;
            letter->m_metrics = GetGlyphMetrics(key, kScale);
            // Both alternate flags are set, so every letter can be re-shaped or stretched unless a
            // test clears a flag.
            letter->m_hasShapeAlternates = true;
            letter->m_hasStretchAlternate = true;
            letter->m_indexInWord = int32_t(word->m_letters.size());
            // The index the piece will have once it is appended below.
            letter->m_wordIndex = int32_t(Words().size());
            letter->m_x = x;
            letter->m_y = y;
            x -= letter->m_metrics.boxWidth + 1;
            word->m_letters.push_back(std::move(letter));
        }
        Words().push_back(std::move(word));
        return *Words().back();
    }

    static Point Inside(const Letters& l) {
        // The box centre, truncated to whole pixels.
        return {int(l.m_x + l.m_metrics.boxWidth / 2), int(l.m_y + l.m_metrics.boxHeight / 2)};
    }

    void RightClick(Point point, bool ctrl = false) {
        // The view reads Ctrl from the window, not from the flags; it is reset after the click so
        // that later clicks are plain.
        window.ctrlHeld = ctrl;
        view->OnRButtonDown(0, point);
        view->OnRButtonUp(0, point);
        window.ctrlHeld = false;
    }

    // The snapshots pushed since the start, counted by undoing them all.
    int UndoDepth() {
        // Undo returns false at the bottom of the history, so this empties the history; it must be
        // the last step of a check.
        int depth = 0;
        while (view->GetComposition().Undo()) ++depth;
        return depth;
    }
};

// A plain press on the alef turns key 116 into 117, leaves Type mode, opens no dialog and pushes
// one snapshot.
TEST_F(ChangeLetters, APressOnALetterGivesItsNextShapeOnceAndOpensNoDialog) {
    Word& piece = AddPiece({{kBeh, 1183, 1}, {kAlef, 116, 3}});
    RightClick(Inside(*piece.m_letters[1]));
    EXPECT_EQ(piece.m_letters[1]->m_glyphKey, 117);
    EXPECT_FALSE(view->IsTypeMode());
    EXPECT_TRUE(services.requests.empty());
    EXPECT_FALSE(view->RightClickHandled()) << "the release clears it";
    EXPECT_EQ(UndoDepth(), 1);
}

// Ctrl on the first letter turns 1128 into 1151, and a second Ctrl press restores 1128 while the
// alef becomes 122. Each undo brings back one earlier state, down to the recorded 1128 and 116.
TEST_F(ChangeLetters, CtrlStretchesAndRestoresAJoinAndUndoBringsEachStateBack) {
    Word& piece = AddPiece({{kAin, 1128, 1}, {kAlef, 116, 3}});
    Record();  // as typing leaves it
    RightClick(Inside(*piece.m_letters[0]), true);
    EXPECT_EQ(Words()[0]->m_letters[0]->m_glyphKey, 1151);
    RightClick(Inside(*Words()[0]->m_letters[0]), true);
    EXPECT_EQ(Words()[0]->m_letters[0]->m_glyphKey, 1128);
    EXPECT_EQ(Words()[0]->m_letters[1]->m_glyphKey, 122);
    ASSERT_TRUE(view->GetComposition().Undo());
    EXPECT_EQ(Words()[0]->m_letters[0]->m_glyphKey, 1151);
    ASSERT_TRUE(view->GetComposition().Undo());
    EXPECT_EQ(Words()[0]->m_letters[0]->m_glyphKey, 1128);
    EXPECT_EQ(Words()[0]->m_letters[1]->m_glyphKey, 116);
}

// Columns: what the press does; then the snapshots it leaves, whether Type
// mode stays on and whether the release asks for a text.
struct PressCase {
    const char* name;
    bool changeLetters;
    bool ctrl;
    bool onMark;
    // Run on the alef when the press is on its mark, or on the first letter otherwise.
    void (*prepare)(Letters&);
    int snapshots;
    bool typeModeAfter;
    bool dialog;
};

void Nothing(Letters&) {}
void NoStretch(Letters& l) { l.m_hasStretchAlternate = false; }
void Refused(Letters& l) { l.m_glyphKey = 112; }  // a stretch the tables cannot make
void NoRingMark(Letters& l) { l.m_markKey = 1719; }
void FarIndices(Letters& l) { l.m_wordIndex = 7; }
void PenTen(Letters& l) { l.m_penNumber = 9; }

// A row that makes no snapshot but leaves Type mode off is a press the view handled without any
// change. Only the rows that keep Type mode on let the release ask for a text.
const PressCase kPresses[] = {
    {"outside Change Letters mode nothing changes", false, false, false, Nothing, 0, true, true},
    {"a letter's shape", true, false, false, Nothing, 1, false, false},
    {"Ctrl on a letter without a stretched form", true, true, false, NoStretch, 0, false, false},
    {"Ctrl on a stretch the tables refuse", true, true, false, Refused, 0, false, false},
    {"a mark steps along its ring", true, false, true, Nothing, 1, false, false},
    {"a mark of no ring still makes an edit", true, false, true, NoRingMark, 1, false, false},
    {"Ctrl on a mark alone does nothing", true, true, true, Nothing, 0, true, true},
    {"stored indices past the list change nothing", true, false, false, FarIndices, 0, false, false},
    {"a pen 10 letter takes its pen's rings", true, false, false, PenTen, 1, false, false},
};

// Pen-10 letters follow the same flow with their own keys: a plain press turns 3191 into 3192, and
// Ctrl on the first letter turns 3771 into 3784 while the alef becomes 3198.
TEST_F(ChangeLetters, PenTenLettersChangeShapeAndStretchAndUndoBringsEachStateBack) {
    Word& piece = AddPiece({{kAin, 3771, 1}, {kAlef, 3191, 3}});
    for (auto& letter : piece.m_letters) letter->m_penNumber = 9;
    Record();  // as typing leaves it
    RightClick(Inside(*piece.m_letters[1]));
    EXPECT_EQ(Words()[0]->m_letters[1]->m_glyphKey, 3192);
    RightClick(Inside(*Words()[0]->m_letters[0]), true);
    EXPECT_EQ(Words()[0]->m_letters[0]->m_glyphKey, 3784);
    EXPECT_EQ(Words()[0]->m_letters[1]->m_glyphKey, 3198);
    ASSERT_TRUE(view->GetComposition().Undo());
    EXPECT_EQ(Words()[0]->m_letters[0]->m_glyphKey, 3771);
    EXPECT_EQ(Words()[0]->m_letters[1]->m_glyphKey, 3192);
    ASSERT_TRUE(view->GetComposition().Undo());
    EXPECT_EQ(Words()[0]->m_letters[1]->m_glyphKey, 3191);
}

TEST_F(ChangeLetters, EachPressLeavesItsSnapshotsTypeModeAndDialog) {
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.name);
        // Pieces, history, requests and Type mode are reset so that each row starts alike.
        Words().clear();
        view->GetComposition().Load({});
        services.requests.clear();
        SetTypeMode(true);
        SetChangeLetters(c.changeLetters);
        Word& piece = AddPiece({{kBeh, 1183, 1}, {kAlef, 116, 3}});
        Letters& alef = *piece.m_letters[1];
        alef.m_hasMark = true;
        // The mark sits 100 above the alef, clear of both letters' boxes; the press on it lands
        // one pixel inside its box.
        alef.m_markKey = 4242;
        alef.m_markX = alef.m_x;
        alef.m_markY = alef.m_y - 100;
        c.prepare(c.onMark ? alef : *piece.m_letters[0]);
        const Point mark{int(alef.m_markX) + 1, int(alef.m_markY) + 1};
        RightClick(c.onMark ? mark : Inside(*piece.m_letters[0]), c.ctrl);
        EXPECT_EQ(view->IsTypeMode(), c.typeModeAfter);
        EXPECT_EQ(services.requests.size(), c.dialog ? 1u : 0u);
        EXPECT_EQ(UndoDepth(), c.snapshots);
    }
}

// From key 4242, the expected keys come back to 4242 on the sixth press and then repeat, so the
// ring is walked in a fixed order; each press leaves one snapshot.
TEST_F(ChangeLetters, EightPressesWalkAMarkRingInItsOrder) {
    Word& piece = AddPiece({{kAlef, 5, 4}});
    Letters& alef = *piece.m_letters[0];
    alef.m_hasMark = true;
    alef.m_markKey = 4242;
    alef.m_markX = alef.m_x;
    alef.m_markY = alef.m_y - 100;
    std::vector<int> keys;
    for (int i = 0; i < 8; ++i) {
        RightClick({int(alef.m_markX) + 1, int(alef.m_markY) + 1});
        keys.push_back(Words()[0]->m_letters[0]->m_markKey);
    }
    EXPECT_EQ(keys, (std::vector<int>{4244, 4243, 4245, 4246, 4247, 4242, 4244, 4243}));
    EXPECT_EQ(UndoDepth(), 8);
}

// The alef's mark box starts one pixel inside the first letter's box, so the press at (x + 2, y +
// 2) hits both. The letter takes the press (1183 becomes 1184) until it is locked, and then the
// mark steps (1680 becomes 1681).
TEST_F(ChangeLetters, ALetterUnderThePressHidesMarksUnlessItIsLocked) {
    Word& piece = AddPiece({{kBeh, 1183, 1}, {kAlef, 116, 3}});
    Letters& beh = *piece.m_letters[0];
    Letters& alef = *piece.m_letters[1];
    alef.m_hasMark = true;
    alef.m_markKey = 1680;
    alef.m_markX = beh.m_x + 1;
    alef.m_markY = beh.m_y + 1;
    const Point onBoth{int(beh.m_x) + 2, int(beh.m_y) + 2};
    RightClick(onBoth);
    EXPECT_EQ(beh.m_glyphKey, 1184);
    EXPECT_EQ(alef.m_markKey, 1680);
    beh.m_locked = true;
    RightClick(onBoth);
    EXPECT_EQ(beh.m_glyphKey, 1184);
    EXPECT_EQ(alef.m_markKey, 1681);
}

// A right press while a left zoom band is open ends the band: the letter, the zoom tool and pen x
// 500 are unchanged, and no drag or handled press remains.
TEST_F(ChangeLetters, APressThatEndsAZoomBandOnlyEndsIt) {
    Word& piece = AddPiece({{kBeh, 1183, 1}, {kAlef, 116, 3}});
    SetZoomTool(kZoomInTool);
    view->OnLButtonDown(platform::MK_LBUTTON, {900, 600});
    view->OnRButtonDown(platform::MK_LBUTTON, Inside(*piece.m_letters[1]));
    EXPECT_EQ(piece.m_letters[1]->m_glyphKey, 116);
    EXPECT_EQ(view->ZoomMode(), kZoomInTool);
    EXPECT_EQ(view->PenX(), 500.0f);
    EXPECT_FALSE(view->RightClickHandled());
    EXPECT_FALSE(view->IsDragging());
}

// The right press re-shapes a letter, a left press starts a move while the
// right button is held, and the right release cancels the move: what the
// press left ends with that release, so the next right click is its own.
TEST_F(ChangeLetters, ARightReleaseThatCancelsAMoveLeavesNothingForTheNextClick) {
    Word& piece = AddPiece({{kBeh, 1183, 1}, {kAlef, 116, 3}});
    const Point onLetter = Inside(*piece.m_letters[1]);
    view->OnRButtonDown(platform::MK_RBUTTON, onLetter);
    ASSERT_EQ(piece.m_letters[1]->m_glyphKey, 117);
    // A left press while the right button is still held starts a move on the re-shaped letter.
    view->OnLButtonDown(platform::MK_RBUTTON | platform::MK_LBUTTON, onLetter);
    ASSERT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()));
    view->OnRButtonUp(platform::MK_LBUTTON, onLetter);
    EXPECT_FALSE(view->IsDragging()) << "the right release cancels the move";
    view->OnLButtonUp(0, onLetter);
    EXPECT_FALSE(view->RightClickHandled());
    EXPECT_FALSE(view->IsTypeMode()) << "a handled press leaves Type mode";

    // Type mode is turned back on, as the handled press turned it off.
    view->ToggleTypeMode();
    RightClick({900, 600});
    EXPECT_EQ(services.requests.size(), 1u) << "the next right click in Type mode asks for a text";
    // Turns Change Letters off, so the next click on the letter asks for a text as well.
    view->OnChangeLetters();
    RightClick(onLetter);
    EXPECT_EQ(services.requests.size(), 2u);
}

TEST_F(ChangeLetters, SwitchesAreOfferedOnlyWithWordsAndShowTheirState) {
    // Records what an update handler sets; the same recorder is reused, so each check reads the
    // latest call.
    struct Recorder : platform::CmdUI {
        void Enable(bool on) override { enabled = on; }
        void SetCheck(bool on) override { checked = on; }
        bool enabled = false, checked = false;
    } ui;
    // Disabled with no pieces, but checked, because SetUp turned the mode on; the second
    // OnChangeLetters turns it off.
    view->OnUpdateChangeLetters(ui);
    EXPECT_FALSE(ui.enabled);
    EXPECT_TRUE(ui.checked);
    AddPiece({{kAlef, 5, 4}});
    view->OnShowChangeables();
    view->OnUpdateShowChangeables(ui);
    EXPECT_TRUE(ui.enabled);
    EXPECT_TRUE(ui.checked);
    view->OnChangeLetters();
    view->OnUpdateChangeLetters(ui);
    EXPECT_FALSE(ui.checked);
}

}  // namespace
