/*
 * Checks how the view adds, takes, drags, cancels and removes horizontal guide lines through
 * pointer and key events. A press with Alt adds a line at the logical point, and guide mode adds
 * one line and then ends. A press near a line makes it the current guide and starts a drag that
 * hides it, draws it at the pointer and lands it at the release. Guide line changes never reach
 * the undo history.
 */
#include "tests/support/cmd_ui_state.h"
#include "tests/view/pointer_fixture.h"

namespace {

using platform::MK_ALT;
using platform::MK_CONTROL;
using platform::Point;

class Guides : public PointerTest {
protected:
    // Only the y of each line, in the order the view holds them, so index 0 is the first line
    // added.
    std::vector<int32_t> GuideYs() const {
        std::vector<int32_t> ys;
        for (const Point& guide : view->GuideLines()) ys.push_back(guide.y);
        return ys;
    }
};

TEST_F(Guides, AltAndAPressAddAGuideLineEvenWithAZoomToolArmed) {
    // At zoom 2 scrolled by (100, 60), client (300, 200) is logical ((300 + 100) / 2, (200 + 60) /
    // 2) = (200, 130), where the line is expected.
    ZoomTo(2.0f, {100, 60});
    view->ToggleZoomTool(kZoomOutTool);
    Click({300, 200}, MK_ALT);
    EXPECT_EQ(view->GuideLines(), (std::vector<Point>{{200, 130}}));
    view->ToggleZoomTool(kZoomOutTool);
    Click({300, 220}, MK_ALT | MK_CONTROL);
    EXPECT_EQ(view->GuideLines().size(), 1u) << "Ctrl arms panning instead";
    EXPECT_FALSE(view->GetComposition().CanUndo());
}

TEST_F(Guides, GuideModeAddsOneLineAndEndsAtTheRelease) {
    view->OnGuideMode();
    Press({300, 200});
    EXPECT_TRUE(view->IsGuideMode());
    Release({300, 200});
    EXPECT_FALSE(view->IsGuideMode());
    Click({300, 250});
    EXPECT_EQ(GuideYs(), (std::vector<int32_t>{200}));
}

// Guide lines at y 100 and 101; a press takes the first within 3 units.
TEST_F(Guides, APressWithinThreeUnitsTakesTheEarliestLine) {
    const struct {
        int32_t y;
        int32_t taken;
    } cases[] = {{97, -1}, {98, 0}, {101, 0}, {102, 0}, {103, 1}, {104, -1}};
    AddGuides({100, 101});
    for (const auto& c : cases) {
        Press({300, c.y});
        EXPECT_EQ(view->CurrentGuide(), c.taken) << c.y;
        // A press that takes no line starts a band drag instead.
        EXPECT_EQ(std::holds_alternative<BandDrag>(view->CurrentDrag()) != 0, c.taken < 0) << c.y;
        view->OnKillFocus();  // the line goes back for the next case
        EXPECT_EQ(GuideYs(), (std::vector<int32_t>{100, 101})) << c.y;
    }
}

TEST_F(Guides, ALetterUnderThePressComesBeforeAGuideLine) {
    AddGuides({40});
    Words().push_back(Piece(1));
    Press({50, 40});
    EXPECT_EQ(view->CurrentGuide(), -1);
    EXPECT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()));
}

// At zoom 2 scrolled by (100, 60), client y 240 is logical y 150.
TEST_F(Guides, ADraggedLineFollowsThePointerAndLandsAtTheLogicalRelease) {
    AddGuides({100, 300});
    ZoomTo(2.0f, {100, 60});
    Press({500, 140});
    // Client y 140 is logical (140 + 60) / 2 = 100, so the press takes the first line, parked at
    // -10 while dragged.
    EXPECT_EQ(GuideYs(), (std::vector<int32_t>{-10, 300})) << "hidden while dragged";
    EXPECT_TRUE(window.captured);
    window.clientCalls.clear();
    Move({500, 150});
    Move({500, 240});
    const std::vector<std::string> expected = {"MoveTo -100 150", "LineTo 2700 150", "MoveTo -100 150",
                                               "LineTo 2700 150", "MoveTo -100 240", "LineTo 2700 240"};
    std::vector<std::string> lines;
    // Only MoveTo and LineTo calls are kept; each line spans client x -100 to 2700 at the
    // pointer's client y, so 150 and 240 are client values, not logical ones.
    for (const auto& call : window.clientCalls)
        if (call.rfind("MoveTo", 0) == 0 || call.rfind("LineTo", 0) == 0) lines.push_back(call);
    EXPECT_EQ(lines, expected);
    Release({500, 240});
    EXPECT_EQ(GuideYs(), (std::vector<int32_t>{150, 300}));
    EXPECT_FALSE(std::holds_alternative<GuideDrag>(view->CurrentDrag()) || window.captured);
    EXPECT_FALSE(view->GetComposition().CanUndo());
}

// The line a press took stays the current one, which a cancelled drag puts
// back and the Delete key takes away.
TEST_F(Guides, TheDraggedLineIsTheCurrentLine) {
    AddGuides({100, 300});
    Press({500, 300});
    Move({500, 350});
    view->OnKillFocus();
    EXPECT_EQ(GuideYs(), (std::vector<int32_t>{100, 300})) << "put back";
    Release({500, 350});
    Press({500, 300});
    Move({500, 400});
    Release({500, 400});
    EXPECT_EQ(GuideYs(), (std::vector<int32_t>{100, 400}));
    view->OnKeyDown(platform::VK_DELETE, 1);
    // Delete moves the current line, the one last dragged, to -5000; it stays in the list.
    EXPECT_EQ(GuideYs(), (std::vector<int32_t>{100, -5000}));
}

TEST_F(Guides, GuideModeCommandShowsItsState) {
    for (bool on : {false, true}) {
        CmdUiState cmdUI(false);
        view->OnUpdateGuideMode(cmdUI);
        // The command is enabled in both states; only its check follows the mode, which
        // OnGuideMode toggles after each reading.
        EXPECT_TRUE(cmdUI.enabled);
        EXPECT_EQ(cmdUI.checked, on);
        view->OnGuideMode();
    }
}

}  // namespace
