/*
 * Checks the view's zoom against the fake window: the scale, the zoomed page size, the scroll
 * steps, centring, turning clicks back into page coordinates, the two zoom tools with their band,
 * and Ctrl with the wheel. Each test starts from a freshly started view at scale 1, whose page is
 * 1400 by 800. The window records capture and surface calls, and its scroll position is set
 * directly, so click conversion can be checked at chosen positions.
 */
#include <algorithm>
#include <functional>

#include "tests/view/view_fixture.h"

namespace {

using platform::Point;
using platform::Size;

class Zoom : public ViewTest {
protected:
    void SetUp() override { Start(); }
};

// At scale 1.25 the page is 1750 by 1000, so the line step is 17.5 by 10, truncated to 17. At
// 1.5625 the page width of 2187.5 is truncated to 2187.
TEST_F(Zoom, StepsAreATenthAndAHundredthOfTheZoomedPage) {
    EXPECT_EQ(view->PageStep(), (Size{140, 80}));
    EXPECT_EQ(view->LineStep(), (Size{14, 8}));
    EXPECT_EQ(window.total, (Size{1400, 800}));
    view->ZoomIn(1.25f);
    EXPECT_EQ(view->ZoomedPageSize(), (Size{1750, 1000}));
    EXPECT_EQ(view->PageStep(), (Size{175, 100}));
    EXPECT_EQ(view->LineStep(), (Size{17, 10}));
    view->ZoomIn(1.25f);
    EXPECT_EQ(view->ZoomScale(), 1.5625f);
    EXPECT_EQ(view->ZoomedPageSize(), (Size{2187, 1250}));
}

// A zoom out that would take the scale below 1 is skipped whole: 1.2 / 1.25 = 0.96, so the scale
// stays 1.2.
TEST_F(Zoom, ZoomingOutStopsAtOneWithoutClamping) {
    view->ZoomOut(1.25f);
    EXPECT_EQ(view->ZoomScale(), 1.0f);
    view->ZoomIn(1.25f);
    view->ZoomOut(1.25f);
    EXPECT_EQ(view->ZoomScale(), 1.0f) << "1.25 zoomed out by 1.25 is exactly 1";
    EXPECT_EQ(view->ZoomedPageSize(), (Size{1400, 800}));
    view->ZoomIn(1.2f);
    view->ZoomOut(1.25f);
    EXPECT_EQ(view->ZoomScale(), 1.2f) << "a step below 1 is refused, not clamped";
}

// Fitting a 1400-wide page into 1000 pixels gives a height of 571. The free 429 pixels are halved
// to 214 and shown as a negative vertical scroll position.
TEST_F(Zoom, ShowFullPageFitsThePagesWidthAndCentresIt) {
    window.client = {1000, 1000};
    view->ZoomFit();
    EXPECT_EQ(view->ZoomedPageSize(), (Size{1000, 571}));
    EXPECT_EQ(view->ZoomScale(), 1000.0f / 1400.0f);
    EXPECT_EQ(view->GetScrollPosition(), (Point{0, -214}));
    EXPECT_EQ(view->PageStep(), (Size{140, 80})) << "the steps stay as they were";
    view->ZoomOut(1.04f);
    EXPECT_EQ(view->ZoomScale(), 1000.0f / 1400.0f) << "below 1 nothing zooms out";

    window.client = {0, 600};
    view->ZoomFit();
    EXPECT_EQ(view->ZoomedPageSize(), (Size{1000, 571})) << "an empty client area changes nothing";
}

// The band is normalised first, giving 400 by 100 logical units. Each side's scale uses the client
// size plus one: 800 / 400 = 2 and 600 / 100 = 6, and the smaller one wins. The band's centre
// (300, 250) lands at (600, 500) on the zoomed page, less half the client area, (399, 299).
TEST_F(Zoom, ABandFillsTheClientAreaOrZoomsInWhenSmallOnScreen) {
    window.client = {799, 599};
    view->ZoomToRect({500, 300, 100, 200});  // dragged from right-bottom to left-top
    EXPECT_EQ(view->ZoomScale(), 2.0f) << "800 / 400; the y scale is 6";
    EXPECT_EQ(view->ZoomedPageSize(), (Size{2800, 1600}));
    // The band's centre (300, 250) is at the centre of the client area.
    EXPECT_EQ(window.scroll, (Point{600 - 399, 500 - 299}));

    const float before = view->ZoomScale();
    // At scale 2 this band covers only 8 by 8 pixels, so it zooms in one 1.25 step instead of
    // filling the window.
    view->ZoomToRect({10, 10, 14, 14});  // 8 by 8 pixels on screen
    EXPECT_EQ(view->ZoomScale(), before * 1.25f);

    view->ZoomToRect({10, 10, 10, 10});  // a click
    EXPECT_EQ(view->ZoomScale(), before * 1.25f * 1.25f);
}

// A 1001-wide window around an 800-wide page leaves a margin of (1001 - 800) / 2, truncated to
// 100. That margin is taken off click x, while the vertical scroll of 30 is added to click y.
// Zoomed by 2 and scrolled by 100, (171, 121) becomes (271 / 2, 121 / 2), truncated to (135, 60).
TEST_F(Zoom, ClickConversionAddsTheScrollPositionOrRemovesTheCentringMargin) {
    window.client = {1001, 500};
    view->SetZoomSizes(800, 800);
    EXPECT_EQ(view->ClickToLogical({100, 0}), (Point{0, 0})) << "margin 100";
    window.scroll = {0, 30};
    EXPECT_EQ(view->ClickToLogical({150, 10}), (Point{50, 40}));

    view->SetZoomSizes(1400, 800);
    view->ZoomIn(2.0f, Point{0, 0});
    window.scroll = {100, 0};
    EXPECT_EQ(view->ClickToLogical({150, 100}), (Point{125, 50}));
    EXPECT_EQ(view->ClickToLogical({171, 121}), (Point{135, 60}));
}

// Zoomed 10000 times and scrolled to 13,000,000, a click at x 500 gives 13,000,500 / 10000,
// truncated to 1300. A further zoom by 100 would make the page 1.4e9 wide, so it is refused.
TEST_F(Zoom, ClickConversionStaysExactFarIntoAZoomedPage) {
    view->ZoomIn(10000.0f, Point{0, 0});
    ASSERT_EQ(view->ZoomedPageSize(), (Size{14000000, 8000000}));
    window.scroll = {13000000, 0};
    EXPECT_EQ(view->ClickToLogical({500, 0}).x, 1300);
    const Size before = view->ZoomedPageSize();
    view->ZoomIn(100.0f);
    EXPECT_EQ(view->ZoomedPageSize(), before) << "a page past the window's coordinates is refused";
}

// Zooming in uses the band's 400 by 100 against the client plus one, 1001 by 701. The tool disarms
// after a single band, while zooming out stays armed.
TEST_F(Zoom, ZoomInToolBandsOnceAndZoomOutToolStaysArmed) {
    SetZoomTool(kZoomInTool);
    view->OnLButtonDown(0, {100, 100});
    EXPECT_TRUE(window.captured);
    view->OnMouseMove(0, {500, 200});
    EXPECT_EQ(view->BandRect(), (platform::Rect{100, 100, 500, 200}));
    view->OnLButtonUp(0, {500, 200});
    EXPECT_FALSE(window.captured);
    EXPECT_EQ(view->ZoomMode(), kNoZoomTool);
    EXPECT_EQ(view->ZoomScale(), 1001.0f / 400.0f) << "of 1001 / 400 and 701 / 100, x decides";
    // The move inverts the old and the new band, the release the last one.
    EXPECT_EQ(std::count(window.clientCalls.begin(), window.clientCalls.end(), "SetROP2 NotXorPen"), 3);

    SetZoomTool(kZoomOutTool);
    view->OnLButtonDown(0, {500, 350});
    view->OnLButtonUp(0, {500, 350});
    EXPECT_EQ(view->ZoomScale(), 1001.0f / 400.0f / 1.25f);
    EXPECT_EQ(view->ZoomMode(), kZoomOutTool);
}

// A right press during a band cancels it and leaves the tool armed. The pen position left
// afterwards is (500, 200), not the press point. A second right press, with no band, disarms the
// tool and puts the pen at the press point.
TEST_F(Zoom, RightPressCancelsABandOrSetsThePenPosition) {
    SetZoomTool(kZoomInTool);
    view->OnLButtonDown(0, {100, 100});
    view->OnRButtonDown(0, {300, 300});
    EXPECT_EQ(view->ZoomMode(), kZoomInTool);
    EXPECT_FALSE(view->IsDragging());
    EXPECT_FALSE(window.captured);
    EXPECT_EQ(view->PenX(), 500.0f);
    EXPECT_EQ(view->BaselineY(), 200.0f);

    view->OnRButtonDown(0, {300, 250});
    EXPECT_EQ(view->ZoomMode(), kNoZoomTool);
    EXPECT_EQ(view->PenX(), 300.0f);
    EXPECT_EQ(view->BaselineY(), 250.0f);
}

// The zoom band ends as every drag does: the mouse given back, and the next
// release zooms nothing.
TEST_F(Zoom, AZoomBandEndsWithNothingZoomedWhenItsMouseIsTaken) {
    const struct {
        const char* name;
        std::function<void()> take;
    } causes[] = {
        {"the focus lost", [&] { view->OnKillFocus(); }},
        {"the middle button", [&] { view->OnMButtonDown(platform::MK_LBUTTON | platform::MK_MBUTTON, {300, 200}); }},
        {"the mouse taken", [&] { view->OnCaptureChanged(); }},
    };
    // Each cause cuts off a band that has already moved once. The move and release that follow
    // must neither zoom nor disarm the tool.
    for (const auto& cause : causes) {
        SetZoomTool(kZoomInTool);
        view->OnLButtonDown(platform::MK_LBUTTON, {100, 100});
        view->OnMouseMove(platform::MK_LBUTTON, {500, 200});
        cause.take();
        EXPECT_FALSE(window.captured || view->IsDragging()) << cause.name;
        view->OnMouseMove(0, {520, 220});
        view->OnLButtonUp(0, {520, 220});
        EXPECT_EQ(view->ZoomScale(), 1.0f) << cause.name;
        EXPECT_EQ(view->ZoomMode(), kZoomInTool) << cause.name;
    }
}

// Ctrl arms panning, Alt and guide mode add a guide line, with either zoom
// tool armed as without it: neither tool takes the press, so its release
// zooms nothing. A press that the right button cancels zooms nothing either.
TEST_F(Zoom, OnePressDoesOneThingWithAZoomToolArmed) {
    // The scale is brought to exactly 2 from whatever the previous tool left. A Ctrl drag of (-20,
    // -10) on screen then scrolls by (+20, +10). The Alt click and the guide-mode click each add
    // one guide.
    for (const int32_t tool : {kZoomInTool, kZoomOutTool}) {
        view->SetZoomSizes(1400, 800);
        view->ZoomIn(2.0f / view->ZoomScale());
        window.ScrollToPosition({400, 300});
        SetZoomTool(tool);
        window.ctrlHeld = true;
        view->OnLButtonDown(platform::MK_LBUTTON | platform::MK_CONTROL, {500, 300});
        EXPECT_FALSE(window.captured) << tool;
        view->OnMouseMove(platform::MK_LBUTTON | platform::MK_CONTROL, {480, 290});
        EXPECT_EQ(window.scroll, (Point{420, 310})) << tool << ": panned";
        view->OnLButtonUp(platform::MK_CONTROL, {480, 290});
        window.ctrlHeld = false;
        EXPECT_EQ(view->ZoomScale(), 2.0f) << tool << ": after Ctrl and a drag";

        const size_t guides = view->GuideLines().size();
        view->OnLButtonDown(platform::MK_LBUTTON | platform::MK_ALT, {500, 300});
        EXPECT_FALSE(window.captured || view->IsDragging()) << tool;
        view->OnMouseMove(platform::MK_LBUTTON | platform::MK_ALT, {700, 500});
        view->OnLButtonUp(platform::MK_ALT, {700, 500});
        view->OnGuideMode();
        view->OnLButtonDown(platform::MK_LBUTTON, {500, 320});
        view->OnLButtonUp(0, {500, 320});
        EXPECT_EQ(view->GuideLines().size(), guides + 2) << tool;
        EXPECT_EQ(view->ZoomScale(), 2.0f) << tool << ": after Alt and a click, and guide mode";

        view->OnLButtonDown(platform::MK_LBUTTON, {500, 300});
        view->OnRButtonDown(platform::MK_LBUTTON | platform::MK_RBUTTON, {500, 300});
        view->OnRButtonUp(platform::MK_LBUTTON, {500, 300});
        view->OnLButtonUp(0, {500, 300});
        EXPECT_EQ(view->ZoomScale(), 2.0f) << tool << ": after a press the right button cancelled";
        EXPECT_EQ(view->ZoomMode(), tool);
        view->OnLButtonUp(0, {500, 300});
        EXPECT_EQ(view->ZoomScale(), 2.0f) << tool << ": after a release without a press";
        // No press in this loop may open the text dialog.
        EXPECT_TRUE(services.requests.empty()) << tool;
        SetZoomTool(kNoZoomTool);
    }
}

// Any nonzero wheel delta, even 3, counts as one 1.04 step. A delta of 0 changes nothing.
TEST_F(Zoom, CtrlWheelZoomsAboutTheAnchorTakenAfterCtrlGoesDown) {
    const struct {
        int delta;
        float scale;
    } steps[] = {{120, 1.04f}, {-120, 1.0f}, {3, 1.04f}, {0, 1.04f}, {-3, 1.0f}};
    for (const auto& step : steps) {
        EXPECT_TRUE(view->OnMouseWheel(platform::MK_CONTROL, step.delta, {400, 300}));
        EXPECT_EQ(view->ZoomScale(), step.scale) << step.delta;
    }
    EXPECT_EQ(view->WheelAnchor(), (Point{0, 0})) << "no Ctrl key went down in the view";
    EXPECT_FALSE(view->OnMouseWheel(0, 120, {0, 0})) << "without Ctrl the window scrolls";
    // With Shift the view handles the wheel itself, unlike a plain wheel.
    EXPECT_TRUE(view->OnMouseWheel(platform::MK_SHIFT, 120, {0, 0}));

    // Only a Ctrl key-down in the view arms the anchor. The next Ctrl wheel takes its point as the
    // anchor and clears the pending state.
    window.ctrlHeld = true;
    view->OnKeyDown(platform::VK_CONTROL, 1);
    EXPECT_TRUE(view->AnchorPending());
    view->OnMouseWheel(platform::MK_CONTROL, 120, {400, 300});
    EXPECT_EQ(view->WheelAnchor(), (Point{400, 300}));
    EXPECT_FALSE(view->AnchorPending());
    view->OnKeyUp(platform::VK_CONTROL);
    EXPECT_FALSE(view->CtrlDown());
}

}  // namespace
