/*
 * Tests how the view paints, by comparing the call strings that recording surfaces log. The
 * fixture starts the view on a 1400 by 800 page and paints three times before each test. Each test
 * then changes letters, marks, zoom, drag state or settings, paints again and checks the logs. The
 * grid and glyph images land on the paint surface kept in `paintDC`, while selection boxes, resize
 * handles, guide lines and drag frames land in the window's client log. `Boxes` filters that
 * client log down to pens, rectangles and lines, so a test can compare the frames in their drawing
 * order.
 */
#include <algorithm>
#include <limits>

#include "metrics/glyph_metrics.h"
#include "platform/gfx/coarser_notes.h"
#include "resources/settings_names.h"
#include "tests/view/view_fixture.h"

namespace {

using platform::gfx::RecordingSurface;

class Drawing : public ViewTest {
protected:
    void SetUp() override {
        services.firstLaunchSize = {1400, 800};
        // Registers an image under glyph key 7 and nothing else; a glyph key with no entry, like 8
        // in the mapping test, draws no image but can still draw its box.
        services.images.emplace_back(7, platform::gfx::Image());
        Start();
        for (int paint = 0; paint < 3; ++paint) Paint();
    }

    // One paint; the paint surface's calls stay in `paintDC`, the client
    // surface's in the window's log.
    void Paint() {
        // Both logs are emptied first, so each check sees the calls of this one paint and none
        // left over from earlier paints.
        paintDC.Clear();
        window.clientCalls.clear();
        view->OnPaint(paintDC);
    }

    size_t Count(const std::vector<std::string>& calls, const std::string& call) const {
        return size_t(std::count(calls.begin(), calls.end(), call));
    }
    size_t CountPrefix(const std::vector<std::string>& calls, const std::string& prefix) const {
        // `rfind(prefix, 0) == 0` is a starts-with test: the search may only match at position 0.
        return size_t(
            std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    // The client calls from the first rectangle on.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        // Any other client call is dropped, so the expected lists depend only on which frames are
        // drawn, with which pen, and in what order.
        for (const auto& call : window.clientCalls)
            if (call.rfind("SelectPen", 0) == 0 || call.rfind("Rectangle", 0) == 0 || call.rfind("MoveTo", 0) == 0 ||
                call.rfind("LineTo", 0) == 0)
                boxes.push_back(call);
        return boxes;
    }

    RecordingSurface paintDC;
};

// Records, and draws every glyph picture coarser.
class CoarserSurface : public RecordingSurface {
public:
    // The call is recorded as usual and the image's source is then reported as drawn coarser, so
    // every image drawn through this surface counts as degraded.
    void DrawImage(const platform::gfx::Image& image, const platform::RectF& logical) override {
        RecordingSurface::DrawImage(image, logical);
        platform::gfx::NoteDrawnCoarser(image.Source());
    }
};

TEST_F(Drawing, AGlyphDrawnCoarserIsNamedInTheStatusBarAfterEachPaintThatDrawsItSo) {
    const uint8_t bytes[] = {0};
    // A one-byte image whose source carries a directory; the status names only the file part,
    // `letter.emf`.
    services.images.front().second = platform::gfx::Image::FromBytes(bytes, "coarse/letter.emf");
    Words().push_back(Piece(2));
    CoarserSurface coarser;
    view->OnPaint(coarser);
    const std::pair<std::string, int> named{platform::gfx::CoarserText({"letter.emf"}), 10000};
    EXPECT_EQ(services.statusesAfterPaint, std::vector{named}) << "once for the paint";
    EXPECT_NE(named.first.find("drawn coarser: letter.emf"), std::string::npos) << "by its name alone";
    // A second coarser paint adds a second status entry. The plain `Paint` after it uses the
    // fixture's surface, which reports nothing, so the list stays at two.
    view->OnPaint(coarser);
    Paint();
    EXPECT_EQ(services.statusesAfterPaint, (std::vector{named, named})) << "again, and not for a paint drawn as it is";
    EXPECT_TRUE(services.statuses.empty()) << "nothing shown during the paint";
}

// The counts fit lines every 80 units across and every 40 down. That gives x = 0 to 1360, 18
// lines, and y = 0 to 760, 20 lines, for 38 `LineTo` calls. A line at 1440 would fall past the
// 1400-wide page.
TEST_F(Drawing, GridOf18ColumnsAnd20RowsOnA1400By800Page) {
    const auto& calls = paintDC.Calls();
    EXPECT_EQ(calls.front(), "SetMapMode Anisotropic");
    EXPECT_EQ(Count(calls, "SelectPen Dot 1 230 230 230"), 1u);
    EXPECT_EQ(CountPrefix(calls, "LineTo"), 38u);
    EXPECT_EQ(Count(calls, "MoveTo 1360 0"), 1u);
    EXPECT_EQ(Count(calls, "MoveTo 1440 0"), 0u);
    EXPECT_EQ(Count(calls, "MoveTo 0 760"), 1u);
    EXPECT_EQ(Count(calls, "LineTo 1400 760"), 1u);

    // Any stored grid setting but 1 draws no grid.
    services.profile.WriteProfileInt(res::kCanvasSection, res::kGridEntry, 2);
    Start();
    for (int paint = 0; paint < 4; ++paint) Paint();
    EXPECT_EQ(CountPrefix(paintDC.Calls(), "LineTo"), 0u);
}

TEST_F(Drawing, GlyphsThroughTheMappingAndBoxesInClientPixels) {
    Words().push_back(Piece(2));
    LetterAt(0, 0).m_selected = true;
    LetterAt(0, 1).m_glyphKey = 8;  // no image
    LetterAt(0, 1).m_selected = true;
    Words().push_back(Piece(1));
    LetterAt(1, 0).m_deleted = true;
    LetterAt(1, 0).m_selected = true;

    // Three selected letters, yet one image: key 8 has no image, and the deleted letter draws
    // neither image nor box. Only the first two letters get dotted red boxes, at x 10 to 110 and
    // 110 to 210.
    Paint();
    EXPECT_EQ(CountPrefix(paintDC.Calls(), "DrawImage"), 1u);
    EXPECT_EQ(Count(paintDC.Calls(), "DrawImage <no content> 10 20 100 50"), 1u);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SelectPen Dot 0 255 0 0", "Rectangle 10 20 110 70",
                                                 "SelectPen Dot 0 255 0 0", "Rectangle 110 20 210 70"}));

    view->ZoomIn(2.0f, platform::Point{0, 0});
    Paint();
    // Zooming by 2 about the origin doubles the viewport extent from 1400 by 800, and every box
    // edge doubles with it, e.g. 10,20,110,70 becomes 20,40,220,140.
    EXPECT_EQ(paintDC.State().mapping.viewportExt, (platform::Size{2800, 1600}));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SelectPen Dot 0 255 0 0", "Rectangle 20 40 220 140",
                                                 "SelectPen Dot 0 255 0 0", "Rectangle 220 40 420 140"}));
}

TEST_F(Drawing, ChangeableBoxesCoverEachOtherInOrder) {
    Words().push_back(Piece(5));
    Letters& green = LetterAt(0, 0);
    green.m_hasShapeAlternates = true;
    Letters& selectedMagenta = LetterAt(0, 1);
    selectedMagenta.m_hasStretchAlternate = true;
    selectedMagenta.m_selected = true;
    Letters& orangeBlue = LetterAt(0, 2);
    orangeBlue.m_hasShapeAlternates = orangeBlue.m_hasStretchAlternate = orangeBlue.m_highlight = true;
    Letters& locked = LetterAt(0, 3);
    locked.m_selected = locked.m_hasShapeAlternates = locked.m_locked = true;
    LetterAt(0, 4).m_highlight = true;

    // With changeables shown, one letter can get several boxes, drawn in a fixed order. The
    // selection box comes first, then the stretch (magenta) or shape (orange, width 1) box, then
    // the highlight (blue) box. A lone shape alternate draws green. The locked, selected letter at
    // x 310 draws no box at all.
    view->OnShowChangeables();
    Paint();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SelectPen Solid 0 0 182 0", "Rectangle 10 20 110 70",      //
                                                 "SelectPen Dot 0 255 0 0", "Rectangle 110 20 210 70",       //
                                                 "SelectPen Solid 0 255 40 255", "Rectangle 110 20 210 70",  //
                                                 "SelectPen Solid 1 255 140 0", "Rectangle 210 20 310 70",   //
                                                 "SelectPen Solid 0 0 0 255", "Rectangle 210 20 310 70",     //
                                                 "SelectPen Solid 0 0 0 255", "Rectangle 410 20 510 70"}));

    // The point 150,40 lies inside the selected second letter, so the press starts a move. While
    // it lasts, one width-1 frame around the whole selection, 10 to 510, replaces the per-letter
    // boxes.
    view->OnLButtonDown(platform::MK_LBUTTON, {150, 40});
    ASSERT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()));
    Paint();
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SelectPen Dot 1 255 0 0", "Rectangle 10 20 510 70"}))
        << "while the selection moves, only its frame";
}

TEST_F(Drawing, MarksDrawAtTheirScaleAndNeverForALetterWhoseDotsAreItsOwn) {
    const int markKey = 1;
    const GlyphMetrics mark = GetGlyphMetrics(markKey, 0.04f);
    ASSERT_GT(mark.boxWidth, 0.0f);
    services.images.emplace_back(markKey, platform::gfx::Image());
    Words().push_back(Piece(2));
    for (auto& letter : Words()[0]->m_letters) {
        letter->m_hasMark = true;
        letter->m_markKey = markKey;
        letter->m_markScale = 0.04f;
        letter->m_markX = 30.0f;
        letter->m_markY = 5.0f;
        letter->m_markSelected = true;
    }
    LetterAt(0, 1).m_noSeparateMark = true;
    Paint();
    // Two letters and one mark: the second letter's `m_noSeparateMark` suppresses its own mark,
    // and with it that mark's selection box.
    EXPECT_EQ(CountPrefix(paintDC.Calls(), "DrawImage"), 3u);
    EXPECT_EQ(CountPrefix(paintDC.Calls(), "DrawImage <no content> 30 5 "), 1u);
    // The mark box's far edges are the mark's position plus its metrics, truncated to int, so the
    // expected rectangle follows `GetGlyphMetrics` at scale 0.04.
    const platform::Rect box{30, 5, int32_t(30.0f + mark.boxWidth), int32_t(5.0f + mark.boxHeight)};
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"SelectPen Dot 0 255 0 0", "Rectangle 30 5 " + std::to_string(box.right) + " " +
                                                                       std::to_string(box.bottom)}));
}

// A letter or mark loaded with a value that is not a number, or with an edge
// past the float range, draws exactly what the paint draws without it.
TEST_F(Drawing, ALetterOrMarkWithoutAFiniteBoxDrawsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    using Change = void (*)(Letters&, float);
    const Change letterValues[] = {
        [](Letters& l, float v) { l.m_x = v; },
        [](Letters& l, float v) { l.m_y = v; },
        [](Letters& l, float v) { l.m_metrics.boxWidth = v; },
        [](Letters& l, float v) { l.m_metrics.boxHeight = v; },
        [](Letters& l, float) { l.m_x = l.m_metrics.boxWidth = 3e38f; },  // the right edge overflows
    };
    const Change markValues[] = {
        [](Letters& l, float v) { l.m_markX = v; },
        [](Letters& l, float v) { l.m_markY = v; },
        [](Letters& l, float v) { l.m_markScale = v; },
    };
    const Change withoutLetter = [](Letters& l, float) { l.m_deleted = true; };
    const Change withoutMark = [](Letters& l, float) { l.m_hasMark = false; };
    services.images.emplace_back(1, platform::gfx::Image());
    // The grid is off, so the compared call lists hold only letters, marks and their boxes.
    view->ToggleGrid();  // no grid lines in the calls compared
    // The paint calls with the second letter changed by `change`.
    const auto paintWith = [this](Change change, float value) {
        Words().clear();
        Words().push_back(Piece(2));
        for (auto& letter : Words()[0]->m_letters) {
            letter->m_selected = letter->m_markSelected = letter->m_hasMark = true;
            letter->m_markKey = 1;
            letter->m_markScale = 0.04f;
            letter->m_markX = letter->m_x + 20.0f;
            letter->m_markY = 5.0f;
        }
        change(LetterAt(0, 1), value);
        Paint();
        std::vector<std::string> calls = paintDC.Calls();
        // The client calls are appended to the paint calls, so both the drawn images and the boxes
        // must match the baseline.
        calls.insert(calls.end(), window.clientCalls.begin(), window.clientCalls.end());
        return calls;
    };
    const auto drawnWithoutLetter = paintWith(withoutLetter, 0.0f);
    const auto drawnWithoutMark = paintWith(withoutMark, 0.0f);
    // The baseline without the second mark draws two letters plus the first letter's mark.
    ASSERT_EQ(CountPrefix(drawnWithoutMark, "DrawImage"), 3u);
    for (float value : {nan, inf, -inf}) {
        for (size_t k = 0; k < std::size(letterValues); ++k)
            EXPECT_EQ(paintWith(letterValues[k], value), drawnWithoutLetter) << "letter value " << k << " = " << value;
        for (size_t k = 0; k < std::size(markValues); ++k)
            EXPECT_EQ(paintWith(markValues[k], value), drawnWithoutMark) << "mark value " << k << " = " << value;
    }
}

TEST_F(Drawing, ResizeFrameWithItsTwoHandles) {
    Words().push_back(Piece(1));
    LetterAt(0, 0).m_x = 100;
    LetterAt(0, 0).m_y = 50;
    LetterAt(0, 0).m_metrics = {.boxWidth = 40, .boxHeight = 20};
    SelectStored(*view, 0);
    view->OnResizeSelectedWords();
    Paint();
    // The selection frame equals the letter box: 100 + 40 = 140 across and 50 + 20 = 70 down.
    EXPECT_EQ(view->GetSelection().SelBoxDevice(), (DeviceBox{100, 50, 140, 70}));
    // Each handle is 20 by 10 and centred on a horizontal edge's midpoint. Around 120,50 that
    // gives 110,45,130,55, and around 120,70 it gives 110,65,130,75.
    EXPECT_EQ(Boxes(),
              (std::vector<std::string>{"SelectPen Dot 0 0 0 255", "Rectangle 100 50 140 70", "SelectPen Solid 0 0 0 0",
                                        "Rectangle 110 45 130 55", "Rectangle 110 65 130 75"}));
    // 120,50 is the top handle's centre, so this press starts a resize rather than a move.
    view->OnLButtonDown(platform::MK_LBUTTON, {120, 50});
    ASSERT_TRUE(std::holds_alternative<ResizeDrag>(view->CurrentDrag()));
    Paint();
    // Two entries: the frame's pen and its rectangle.
    EXPECT_EQ(Boxes().size(), 2u) << "no handles while resizing";
}

TEST_F(Drawing, MoveFrameAndGuideLinesComeLast) {
    Words().push_back(Piece(1));
    AddGuides({100});
    view->ZoomIn(2.0f, platform::Point{0, 0});
    // At zoom 2 the letter box spans 20 to 220 by 40 to 140, so 100,80 falls inside it and starts
    // a move.
    view->OnLButtonDown(platform::MK_LBUTTON, {100, 80});
    ASSERT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()));
    Paint();
    // The guide at 100 is drawn at 200 after the zoom and runs from 0 to the zoomed page width of
    // 2800. It comes before the move frame, which is drawn last.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SelectPen Solid 0 0 0 255", "MoveTo 0 200", "LineTo 2800 200",
                                                 "SelectPen Dot 1 255 0 0", "Rectangle 20 40 220 140"}))
        << "a guide line spans the whole page at every scale";
}

TEST(RememberedSize, TheSecondPaintRecordsTheClientSizeOnce) {
    const struct {
        platform::Size remembered;
        platform::Size page;
        std::vector<platform::Size> stored;
    } cases[] = {
        {{1, 1}, {1000, 700}, {{1000, 700}}},
        {{500, 600}, {1000, 700}, {{1000, 700}}},
        {{501, 600}, {501, 600}, {}},
    };
    // Each case uses its own directory, services and window, so no stored size carries over
    // between cases.
    for (const auto& c : cases) {
        TempDir dir;
        CMyDoc document;
        ScriptedServices services((dir / "Kelvasha.conf").string());
        services.firstLaunchSize = c.remembered;
        FakeWindow window;
        CMyView view(document, services);
        view.AttachWindow(&window);
        view.OnInitialUpdate();
        RecordingSurface dc;
        for (int paint = 0; paint < 5; ++paint) view.OnPaint(dc);
        EXPECT_EQ(view.PageSize(), c.page);
        // A remembered size of 1 by 1 or 500 by 600 is replaced by 1000 by 700 and stored exactly
        // once over five paints. A remembered 501 by 600 is kept, and nothing is stored.
        EXPECT_EQ(services.storedSizes, c.stored);
        EXPECT_EQ(view.SizingPaints(), 0);
    }
}

// Moving the selection in resize mode shows its inverting frame alone, so
// that the first inversion erases it and leaves nothing behind.
TEST_F(Drawing, AMoveInResizeModeShowsOnlyItsOwnFrame) {
    Words().push_back(Piece(1));
    SelectStored(*view, 0);
    view->OnResizeSelectedWords();
    // In resize mode, a press inside the selection but away from both handles starts a move. 40,40
    // lies in the letter box 10,20,110,70.
    view->OnLButtonDown(platform::MK_LBUTTON, {40, 40});
    ASSERT_TRUE(std::holds_alternative<MoveDrag>(view->CurrentDrag()));
    Paint();
    // No handles and no selection box are drawn, only the move frame with its width-1 dotted red
    // pen.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"SelectPen Dot 1 255 0 0", "Rectangle 10 20 110 70"}));
}

}  // namespace
