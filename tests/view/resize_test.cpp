#include "view/resize.h"

#include <functional>
#include <limits>

#include "metrics/glyph_metrics.h"
#include "tests/support/cmd_ui_state.h"
#include "tests/view/pointer_fixture.h"
#include "tests/view/view_commands.h"

namespace {

using platform::Point;

constexpr int kSmallDot = 1681;  // 12.7 by 7.8 at scale 0.04

// The only letter: 40 by 20 at (100, 50), scale 0.04, selected by a click;
// resize mode on; the bottom handle, at (120, 70), grabbed.
class Resize : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        Grab();
    }
    void Grab() {
        AddLetter();
        Click({120, 60});
        view->OnResizeSelectedWords();
        Press({120, 70});
    }
    void AddLetter() {
        view->DeselectAll();
        Words().push_back(Piece(1));
        Letters& letter = *Words().back()->m_letters[0];
        letter.m_x = 100.0f;
        letter.m_y = 50.0f;
        letter.m_metrics.boxWidth = 40.0f;
        letter.m_metrics.boxHeight = 20.0f;
    }
    // The resize under way.
    const ResizeDrag& Grabbed() const { return std::get<ResizeDrag>(view->CurrentDrag()); }
};

TEST_F(Resize, AHandleScalesTheLettersAboutTheRightEdgeAsOneEdit) {
    EXPECT_EQ(Grabbed().grabbedHandle, ResizeHandle::Bottom);
    window.clientCalls.clear();
    Move({130, 90});  // only x counts
    EXPECT_EQ(Grabbed().frame, (DeviceBox{110, 50, 140, 65}));
    EXPECT_EQ(Rectangles(), (std::vector<std::string>{"Rectangle 100 50 140 70", "Rectangle 110 50 140 65"}));
    Release({130, 90});
    const Letters& letter = LetterAt(0, 0);
    EXPECT_EQ(letter.m_scale, 0.0299999975f);
    EXPECT_EQ(letter.m_metrics, GetGlyphMetrics(letter.m_glyphKey, 0.0299999975f));
    EXPECT_EQ(letter.m_x, 110.0f);
    EXPECT_EQ(letter.m_y, 50.0f);
    EXPECT_EQ(view->GlyphScale(), 0.0299999975f);
    EXPECT_EQ(services.letterSizeItems.back(), 1);
    EXPECT_TRUE(view->IsResizeMode()) << "resize mode stays on";
    EXPECT_EQ(view->GetSelection().SelBoxLogical().left, 110.0f) << "measured from the resized letter";
    EXPECT_EQ(UndoDepth(), 1) << "the resize; the click records nothing";
}

// Resize mode belongs to the selection: it ends whenever no piece stays
// selected through a letter, and a later selection does not bring it back.
TEST_F(Resize, ResizeModeEndsWithTheSelection) {
    Release({120, 70});
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"Paste",
         [&] {
             RunCommand(*view, ID_EDIT_COPY);
             RunCommand(*view, ID_EDIT_PASTE);
         }},
        {"Lock", [&] { RunCommand(*view, ID_LOCK_LETTERS); }},
        {"Delete Letters", [&] { RunCommand(*view, ID_DELETE_LETTERS); }},
        {"Cut", [&] { RunCommand(*view, ID_EDIT_CUT); }},
        {"Deselect All", [&] { RunCommand(*view, ID_DESELECT_ALL); }},
        {"Undo", [&] { RunCommand(*view, ID_UNDO); }},
        {"a right click",
         [&] {
             view->OnRButtonDown(0, {600, 400});
             view->OnRButtonUp(0, {600, 400});
         }},
    };
    for (const auto& end : ends) {
        Words().clear();
        AddLetter();
        Record();  // nothing selected, for Undo
        Click({120, 60});
        view->OnResizeSelectedWords();
        ASSERT_TRUE(view->IsResizeMode()) << end.name;
        end.end();
        EXPECT_FALSE(view->IsResizeMode()) << end.name;
        Press({120, 70});
        EXPECT_FALSE(std::holds_alternative<ResizeDrag>(view->CurrentDrag())) << end.name << ": no handle to grab";
        Release({120, 70});
        view->OnSelectAll();
        EXPECT_FALSE(view->IsResizeMode()) << end.name << ": not back with a selection";
    }
}

// A quarter of the width at reference scale 0.04 falls just below 0.01.
TEST_F(Resize, AShrinkBelowTheSmallestScaleIsRefusedWithoutAnEdit) {
    const struct {
        int x;
        bool accepted;
    } cases[] = {{151, false}, {150, false}, {149, true}};
    for (const auto& c : cases) {
        Move({c.x, 70});
        Release({c.x, 70});
        EXPECT_EQ(LetterAt(0, 0).m_scale != 0.04f, c.accepted) << c.x;
        EXPECT_EQ(UndoDepth(), c.accepted ? 1 : 0) << c.x;
        Grab();
    }
}

// The wheel scrolls the page under the frame, which stays where the pointer
// left it: the letter, at the box's left-top corner, lands at the frame's,
// and it and its mark land where the same drag puts them without a scroll.
TEST_F(Resize, TheLettersLandInTheFrameWhenThePageScrollsDuringTheDrag) {
    const Point start{7, 21};
    const struct {
        const char* name;
        float zoom;
        ResizeHandle handle;
        Point scroll;
    } cases[] = {
        {"bottom handle", 1.0f, ResizeHandle::Bottom, {21, 14}},
        {"top handle", 1.0f, ResizeHandle::Top, {0, 14}},
        {"top handle, zoomed", 2.0f, ResizeHandle::Top, {35, 14}},
        {"bottom handle, zoomed, scrolled back", 2.0f, ResizeHandle::Bottom, {0, 0}},
    };
    // The frame at the release, and the letter's scale and its and its
    // mark's client places after it.
    struct Drop {
        DeviceBox frame;
        std::vector<float> letter;
    };
    const auto drop = [&](const auto& c, Point scroll) {
        view->OnKillFocus();
        Words().clear();
        view->SetZoomSizes(1400, 800);
        view->ZoomIn(c.zoom / view->ZoomScale(), Point{0, 0});
        window.ScrollToPosition(start);
        AddLetter();
        Letters& letter = LetterAt(0, 0);
        letter.m_markKey = kSmallDot;
        letter.m_hasMark = true;
        letter.m_markX = 101.0f;
        letter.m_markY = 51.0f;
        const Point inside{TruncToInt(view->LogicalToClientX(130)), TruncToInt(view->LogicalToClientY(65))};
        Click(inside);
        view->OnResizeSelectedWords();
        const DeviceBox box = view->GetSelection().SelBoxDevice();
        const float centre = (box.left + box.right) / 2;
        Press({TruncToInt(centre), TruncToInt(c.handle == ResizeHandle::Top ? box.top : box.bottom)});
        EXPECT_EQ(Grabbed().grabbedHandle, c.handle) << c.name;
        Move({TruncToInt(centre) + 10, 90});
        const DeviceBox frame = Grabbed().frame;
        window.ScrollToPosition(scroll);
        Release({TruncToInt(centre) + 10, 90});
        return Drop{frame,
                    {letter.m_scale, view->LogicalToClientX(letter.m_x), view->LogicalToClientY(letter.m_y),
                     view->LogicalToClientX(letter.m_markX), view->LogicalToClientY(letter.m_markY)}};
    };
    for (const auto& c : cases) {
        const Drop still = drop(c, start);
        const Drop scrolled = drop(c, c.scroll);
        ASSERT_EQ(scrolled.frame, still.frame) << c.name;
        ASSERT_NE(still.letter[0], 0.04f) << c.name;
        for (size_t i = 0; i < still.letter.size(); ++i)
            EXPECT_NEAR(scrolled.letter[i], still.letter[i], 0.001f) << c.name << ", value " << i;
        EXPECT_NEAR(scrolled.letter[1], scrolled.frame.left, 0.001f) << c.name;
        EXPECT_NEAR(scrolled.letter[2], scrolled.frame.top, 0.001f) << c.name;
    }
}

// A piece of one selected letter at (x, 50).
WordList OneSelectedLetter(float x, float scale) {
    WordList words;
    words.push_back(std::make_unique<Word>());
    auto letter = std::make_unique<Letters>();
    letter->m_glyphKey = 7;
    letter->m_x = x;
    letter->m_y = 50;
    letter->m_scale = scale;
    letter->m_selected = true;
    words[0]->m_letters.push_back(std::move(letter));
    return words;
}

// Sizes and divisors of the formulas that are zero, negative or not a number
// refuse the resize and leave every letter as it was.
TEST(ResizeSelection, RefusesSizesAndDivisorsThatAreNotPositiveAndFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const LogicalBox box{.left = 100, .top = 50, .right = 140, .bottom = 70};
    const struct {
        std::string name;
        LogicalBox before;
        float left, right, bottom, letterX;
    } cases[] = {
        {"box without width", {100, 100, 50, 70}, 90, 100, 70, 100},
        {"dragged past the right edge", box, 150, 140, 70, 100},
        {"bottom not a number", box, 110, 140, nan, 100},
        {"a letter at the box's right edge", box, 110, 140, 70, 140},
        {"left not a number", box, nan, 140, 70, 100},
    };
    for (const auto& c : cases) {
        WordList words = OneSelectedLetter(c.letterX, 0.04f);
        const ResizeRequest request{c.before, c.left, c.right, c.bottom, 0.04f, ResizeHandle::Bottom};
        EXPECT_FALSE(ResizeSelection(words, request)) << c.name;
        EXPECT_EQ(words[0]->m_letters[0]->m_x, c.letterX) << c.name;
        EXPECT_EQ(words[0]->m_letters[0]->m_scale, 0.04f) << c.name;
    }
}

// A letter's blank units come to stand for its typed blanks at its new
// scale: one blank is 2 units at 0.08 and 1 at 0.04 and, carried there by a
// resize, at 0.02. Units from a damaged file stand for at most the 100
// blanks that Edit Word gives back (666 units each at 20), and stay as they
// are where the new scale cannot hold those in range.
TEST(ResizeSelection, TheBlankUnitsKeepTheTypedBlanks) {
    const LogicalBox box{.left = 100, .top = 50, .right = 140, .bottom = 70};
    const struct {
        int penNumber;
        float scale;
        int32_t units;
        float left;  // 120 halves the box, 60 doubles it
        int32_t unitsAfter;
    } cases[] = {
        {0, 0.08f, 2, 120, 1},
        {0, 0.08f, 4, 120, 2},
        {9, 0.08f, 7, 120, 6},
        {9, 0.04f, 5, 60, 5},
        {0, 0.04f, 2, 60, 4},
        {0, 0.04f, 3, 120, 3},
        {9, 0.04f, 8, 120, 8},
        {0, 0.04f, std::numeric_limits<int32_t>::max(), 60, 200},
        {0, 0.04f, 1000, 140 - 40 * 500, 66600},
        {9, 0.04f, 215, 140 - 40 * 2.5e9f, 215},
        {0, 0.04f, -4, 60, -4},
    };
    for (const auto& c : cases) {
        WordList words = OneSelectedLetter(100, c.scale);
        words[0]->m_letters[0]->m_penNumber = c.penNumber;
        words[0]->m_letters[0]->m_blanksBefore = c.units;
        ASSERT_TRUE(ResizeSelection(words, {box, c.left, 140, 70, 0.04f, ResizeHandle::Bottom}));
        EXPECT_EQ(words[0]->m_letters[0]->m_blanksBefore, c.unitsAfter)
            << "pen " << c.penNumber << " at " << c.scale << ", " << c.units << " units, left " << c.left;
    }
}

// A mark that the glyph carries, neither drawn nor hit, moves and scales
// with its letter by the rule of a shown one, so that a step that shows it
// later finds it with its letter.
TEST(ResizeSelection, AMarkTheGlyphCarriesGoesWithItsLetter) {
    const LogicalBox box{.left = 100, .top = 40, .right = 140, .bottom = 70};
    for (ResizeHandle handle : {ResizeHandle::Bottom, ResizeHandle::Top}) {
        std::vector<std::vector<float>> marks;
        for (bool carried : {false, true}) {
            WordList words = OneSelectedLetter(100, 0.04f);
            Letters& letter = *words[0]->m_letters[0];
            letter.m_markKey = kSmallDot;
            letter.m_hasMark = true;
            letter.m_noSeparateMark = carried;
            letter.m_markScale = 0.04f;
            letter.m_markX = 110;
            letter.m_markY = 40;
            ASSERT_TRUE(ResizeSelection(words, {box, 120, 140, 70, 0.04f, handle}));
            marks.push_back({letter.m_markX, letter.m_markY, letter.m_markScale});
        }
        EXPECT_NE(marks[0], (std::vector<float>{110, 40, 0.04f})) << int(handle);
        EXPECT_EQ(marks[1], marks[0]) << int(handle);
    }
}

TEST_F(Resize, TheCommandIsCheckedInResizeModeAndNeedsASelection) {
    Release({120, 70});
    const auto expect = [&](bool enabled, bool checked, const char* what) {
        CmdUiState cmdUI(true);
        view->OnUpdateResizeSelectedWords(cmdUI);
        EXPECT_EQ(cmdUI.enabled, enabled) << what;
        EXPECT_EQ(cmdUI.checked, checked) << what;
    };
    expect(true, true, "in resize mode");
    view->DeselectAll();
    expect(false, false, "without a selection");
    SelectStored(*view, 0);
    expect(true, false, "a selection, not in resize mode");
}

}  // namespace
