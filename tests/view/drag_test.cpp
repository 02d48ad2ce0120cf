#include <functional>

#include "tests/view/pointer_fixture.h"
#include "tests/view/view_commands.h"

namespace {

using platform::MK_CONTROL;
using platform::Point;

// One piece of three letters at x 10, 110, 210, 100 by 50 at y 20.
class Drag : public PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        Words().push_back(Piece(3));
    }
    // Every letter's place and size, with its mark's place.
    std::vector<float> Places() const {
        std::vector<float> places;
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters)
                places.insert(places.end(),
                              {letter->m_x, letter->m_y, letter->m_markX, letter->m_markY, letter->m_scale});
        return places;
    }
    // A mark on the middle letter, 150 to 150 + its width, from y 75.
    void GiveMiddleLetterAMark() {
        Letters& letter = LetterAt(0, 1);
        letter.m_markKey = 1;
        letter.m_hasMark = true;
        letter.m_markX = 150.0f;
        letter.m_markY = 75.0f;
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& letter : Words()[0]->m_letters) xs.push_back(letter->m_x);
        return xs;
    }
};

// At zoom 2 and scrolled by 100 pixels, the press (150, 100) is the logical
// point (125, 50) and the release (171, 121) the point (135, 60).
TEST_F(Drag, AMoveCommitsTheLogicalDistanceOnceWhileTheFrameFollowsThePixels) {
    ZoomTo(2.0f, {100, 0});
    Press({150, 100});
    const DeviceBox before = view->GetSelection().SelBoxDevice();
    window.clientCalls.clear();
    Move({160, 110});
    Move({171, 121});
    DeviceBox dragged = before;
    dragged.Offset(21, 21);
    EXPECT_EQ(std::get<MoveDrag>(view->CurrentDrag()).frame, dragged);
    EXPECT_EQ(Xs(), (std::vector<float>{10, 110, 210})) << "nothing moves before the release";
    Release({171, 121});
    EXPECT_EQ(Xs(), (std::vector<float>{20, 120, 220}));
    EXPECT_EQ(LetterAt(0, 0).m_y, 30.0f);
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 20, .top = 30, .right = 320, .bottom = 80}));
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{-60, 60, 540, 160})) << "measured from the moved letters";
    EXPECT_FALSE(window.captured);
    EXPECT_EQ(UndoDepth(), 1);
}

TEST_F(Drag, UndoAndRedoMeasureTheSelectionBoxAgain) {
    for (auto& letter : Words()[0]->m_letters) letter->m_selected = true;
    Record();
    Press({60, 40});
    Move({80, 60});
    Release({80, 60});
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 30, .top = 40, .right = 330, .bottom = 90}));
    view->OnEditUndo();
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 10, .top = 20, .right = 310, .bottom = 70}));
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{10, 20, 310, 70}));
    view->OnEditRedo();
    EXPECT_EQ(view->GetSelection().SelBoxLogical(), (LogicalBox{.left = 30, .top = 40, .right = 330, .bottom = 90}));
}

// Each move erases the frame it drew last, with the same rectangle.
TEST_F(Drag, TheMoveFrameIsErasedExactlyWhereItWasDrawn) {
    Press({60, 40});
    window.clientCalls.clear();
    for (Point p : {Point{70, 45}, Point{90, 47}, Point{91, 60}}) Move(p);
    const std::vector<std::string> frames = Rectangles();
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0], "Rectangle 10 20 310 70") << "the outline the paint drew";
    for (size_t i = 1; i + 1 < frames.size(); i += 2) EXPECT_EQ(frames[i], frames[i + 1]);
    EXPECT_EQ(frames[5], "Rectangle 41 40 341 90");
    for (const auto& call : window.clientCalls) {
        if (call.rfind("SetROP2", 0) == 0) {
            EXPECT_EQ(call, "SetROP2 NotXorPen");
        }
    }
}

// Only the pointer's distance from the window's edges cancels, in pixels of
// the window, whatever the zoom; a cancelled drag gives the mouse back and
// the release changes nothing.
TEST_F(Drag, APointerNearTheWindowEdgeCancelsTheDrag) {
    view->SetZoomSizes(600, 400);
    ZoomTo(2.0f, {0, 0});  // a page of 1200 by 800 pixels in a window of 1000 by 700
    const struct {
        Point to;
        bool cancelled;
    } cases[] = {{{700, 500}, false}, {{4, 300}, true},   {{300, 4}, true},
                 {{996, 300}, true},  {{300, 696}, true}, {{995, 695}, false}};
    for (const auto& c : cases) {
        Press({60, 80});
        ASSERT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()));
        Move(c.to);
        EXPECT_EQ(view->IsDragging() == 0, c.cancelled) << c.to.x << "," << c.to.y;
        EXPECT_EQ(window.captured, !c.cancelled) << c.to.x << "," << c.to.y;
        const Point release = c.cancelled ? c.to : Point{60, 80};  // back, so that the release moves nothing
        Move(release);
        EXPECT_EQ(std::holds_alternative<MoveDrag>(view->CurrentDrag()) == 0, c.cancelled);
        Release(release);
        EXPECT_EQ(Xs(), (std::vector<float>{10, 110, 210}));
    }
    EXPECT_EQ(UndoDepth(), 0) << "drags cancelled or let go where they were taken";
}

TEST_F(Drag, AMarkDragMovesTheMarkAloneAsOneEdit) {
    Letters& letter = LetterAt(0, 1);
    letter.m_markKey = 1;
    letter.m_hasMark = true;
    letter.m_markX = 150.0f;
    letter.m_markY = 75.0f;
    Press({151, 76});
    window.clientCalls.clear();
    Move({171, 86});
    EXPECT_EQ(Rectangles().size(), 2u);
    Release({171, 86});
    EXPECT_EQ(letter.m_markX, 170.0f);
    EXPECT_EQ(letter.m_markY, 85.0f);
    EXPECT_EQ(letter.m_x, 110.0f);
    EXPECT_TRUE(view->MarkSelectedAlone());
    EXPECT_FALSE(window.captured);
    view->OnEditUndo();
    view->OnEditRedo();
    EXPECT_EQ(LetterAt(0, 1).m_markX, 170.0f) << "the edit holds the moved mark";
    EXPECT_EQ(UndoDepth(), 1);
}

TEST_F(Drag, CtrlAndADragPanAZoomedPageByThePointersMovement) {
    const struct {
        float zoom;
        Point scroll;
        Point from, to;
        Point scrolled;
    } cases[] = {
        {1.0f, {0, 0}, {500, 300}, {480, 290}, {0, 0}},
        {2.0f, {400, 300}, {500, 300}, {480, 290}, {420, 310}},
        {2.0f, {400, 300}, {500, 300}, {520, 310}, {380, 290}},
        {2.0f, {10, 5}, {500, 300}, {530, 320}, {0, 0}},  // clamped at the limits
    };
    for (const auto& c : cases) {
        view->SetZoomSizes(1400, 800);
        view->ZoomOut(view->ZoomScale());  // back to scale 1
        if (c.zoom != 1.0f) view->ZoomIn(c.zoom);
        window.ScrollToPosition(c.scroll);
        Press(c.from, MK_CONTROL);
        Move(c.to, MK_CONTROL);
        EXPECT_EQ(window.scroll, c.scrolled) << c.zoom << " to " << c.to.x;
        EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
        Release(c.to, MK_CONTROL);
    }
}

TEST_F(Drag, ReleasingCtrlKeepsPanningArmedUntilTheRelease) {
    ZoomTo(2.0f, {400, 300});
    Press({500, 300}, MK_CONTROL);
    Move({490, 300});
    EXPECT_EQ(window.scroll, (Point{400, 300}));
    Move({480, 300}, MK_CONTROL);
    EXPECT_EQ(window.scroll, (Point{420, 300})) << "the whole offset from the last panned point";
    Release({480, 300});
    Move({470, 300}, MK_CONTROL);
    EXPECT_EQ(window.scroll, (Point{420, 300}));
}

// A drag under way when the window loses the mouse or the focus (a dialog
// opened, another window took them) or another button is pressed ends as if
// it had not begun: nothing changes, nothing is recorded, the mouse is free,
// and the next click is a click of its own.
TEST_F(Drag, EveryDragEndsWithNothingChangedWhenItsMouseIsTaken) {
    GiveMiddleLetterAMark();
    AddGuides({300});
    const struct {
        const char* name;
        std::function<void()> take;
    } causes[] = {
        {"a right click opens the text dialog",
         [&] {
             view->OnRButtonDown(platform::MK_LBUTTON | platform::MK_RBUTTON, {400, 300});
             view->OnRButtonUp(platform::MK_LBUTTON, {400, 300});
         }},
        {"the middle button",
         [&] {
             view->OnMButtonDown(platform::MK_LBUTTON | platform::MK_MBUTTON, {400, 300});
         }},
        {"the mouse taken", [&] { view->OnCaptureChanged(); }},
        {"the focus lost", [&] { view->OnKillFocus(); }},
    };
    for (const auto& drag : DragStarts())
        for (const auto& cause : causes) {
            view->DeselectAll();
            drag.start();
            ASSERT_TRUE(view->IsDragging()) << drag.name;
            const std::vector<float> before = Places();
            view->GetComposition().MarkSaved();
            Move({400, 300});
            cause.take();
            EXPECT_FALSE(view->IsDragging()) << drag.name << ", " << cause.name;
            EXPECT_FALSE(window.captured) << drag.name << ", " << cause.name;
            Move({450, 350});
            Release({450, 350});
            Click({700, 600});  // on empty canvas: a band that selects nothing
            EXPECT_EQ(Places(), before) << drag.name << ", " << cause.name;
            EXPECT_EQ(view->GuideLines()[0].y, 300) << drag.name << ", " << cause.name;
            EXPECT_TRUE(view->GetComposition().UnchangedSinceSave()) << drag.name << ", " << cause.name;
        }
}

TEST_F(Drag, AMovedSelectionTakesItsMarksWithIt) {
    GiveMiddleLetterAMark();
    Press({60, 40});
    Move({80, 70});
    Release({80, 70});
    EXPECT_EQ(LetterAt(0, 1).m_markX, 170.0f);
    EXPECT_EQ(LetterAt(0, 1).m_markY, 105.0f);
}

}  // namespace
