// Every letter typed can be reached: a text whose characters no pen draws
// can be selected, retyped and deleted where it was typed, and the page
// takes in letters that run past the canvas's edges.

#include <algorithm>

#include "resources/command_ids.h"
#include "shaper/pens.h"
#include "tests/view/pointer_fixture.h"

namespace {

using platform::Point;

const int kPens[] = {shaper::kPen01Number, shaper::kPen10Number};

class ReachableLetters : public PointerTest {
protected:
    // Types `text` with `pen` from a right-click at `at`, on an empty
    // composition.
    void TypeAlone(const std::u16string& text, int pen, Point at) {
        view->GetComposition().Load({});
        view->OnSelectAll();
        services.answers.push_back(EnteredText{text, pen});
        view->OnRButtonDown(0, at);
        view->OnRButtonUp(0, at);
    }
    bool Enabled(int id) { return UpdateOf(*view, id).enabled; }
    // The box of the letters drawn.
    LogicalBox Extent() const {
        LogicalBox box{.left = 1e9f, .top = 1e9f, .right = -1e9f, .bottom = -1e9f};
        for (const auto& word : Words())
            for (const auto& letter : word->m_letters) {
                if (letter->m_deleted) continue;
                box.left = std::min(box.left, letter->m_x);
                box.top = std::min(box.top, letter->m_y);
                box.right = std::max(box.right, letter->m_x + letter->m_metrics.boxWidth);
                box.bottom = std::max(box.bottom, letter->m_y + letter->m_metrics.boxHeight);
            }
        return box;
    }
    bool AllDeleted() const {
        return std::all_of(Words().begin(), Words().end(), [](const auto& word) {
            return std::all_of(word->m_letters.begin(), word->m_letters.end(),
                               [](const auto& letter) { return letter->m_deleted; });
        });
    }
};

// Typed alone at (600, 300) at letter size "30", each such text stands in
// squares of 20 units whose right side is at the click, on its line.
TEST_F(ReachableLetters, ATextNoPenDrawsIsSelectedRetypedAndDeletedWhereItWasTyped) {
    const Point typedAt{600, 300};
    const Point inside{590, 290};
    for (const int pen : kPens)
        for (const std::u16string text : {u"%A", u"«»", u"ABC", u"🙂"}) {
            const std::string name = "pen " + std::to_string(pen) + ", text of " + std::to_string(text.size());
            TypeAlone(text, pen, typedAt);
            ASSERT_FALSE(Words().empty()) << name;
            for (const auto& word : Words())
                for (const auto& letter : word->m_letters) ASSERT_EQ(letter->m_glyphKey, -1) << name;

            ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL)) << name;
            EXPECT_TRUE(view->HasSelBox()) << name;
            EXPECT_TRUE(Enabled(ID_EDIT_WORD)) << name;
            EXPECT_TRUE(Enabled(ID_DELETE_LETTERS)) << name;
            EXPECT_EQ(view->GetSelection().SelBoxLogical(),
                      (LogicalBox{.left = 580, .top = 280, .right = 600, .bottom = 300}))
                << name;

            RunCommand(*view, ID_DESELECT_ALL);
            Click(inside);
            EXPECT_TRUE(view->HasSelBox()) << name << ": a click where it was typed";
            RunCommand(*view, ID_DESELECT_ALL);
            Press({550, 250});
            Move({620, 320});
            Release({620, 320});
            EXPECT_TRUE(view->HasSelBox()) << name << ": a band round where it was typed";

            // Edit Word gives the text back and lays the new one out where it was typed.
            services.answers.push_back(EnteredText{u"ب", pen});
            ASSERT_TRUE(RunCommand(*view, ID_EDIT_WORD)) << name;
            EXPECT_EQ(services.requests.back().text, text) << name;
            // The new text takes the old one's place in the list: the first letter not deleted.
            const Letters* laidOut = nullptr;
            for (const auto& word : Words())
                for (const auto& letter : word->m_letters)
                    if (!laidOut && !letter->m_deleted) laidOut = letter.get();
            ASSERT_TRUE(laidOut) << name;
            const Letters& retyped = *laidOut;
            EXPECT_NE(retyped.m_glyphKey, -1) << name;
            EXPECT_NEAR(retyped.m_x + retyped.m_metrics.boxWidth, 600.0f, 20.0f) << name;
            EXPECT_NEAR(retyped.m_y + retyped.m_metrics.boxHeight, 300.0f, 40.0f) << name;
            view->OnEditUndo();

            ASSERT_TRUE(RunCommand(*view, ID_SELECT_ALL)) << name;
            ASSERT_TRUE(RunCommand(*view, ID_DELETE_LETTERS)) << name;
            EXPECT_TRUE(AllDeleted()) << name;
        }
}

// A text of 110 characters typed near the canvas's left edge runs far past
// it. Show Full Page shows every letter, and so do the scroll bars: scrolled
// to either end at one pixel a unit, the letters at that end are in the window.
TEST_F(ReachableLetters, ThePageTakesInALineThatRunsPastTheCanvasLeftEdge) {
    std::u16string line;
    while (line.size() < 110) line += u"کتاب سلام ";
    line.resize(110);
    for (const int pen : kPens) {
        const std::string name = "pen " + std::to_string(pen);
        Start();
        TypeAlone(line, pen, {100, 300});
        const LogicalBox letters = Extent();
        ASSERT_LT(letters.left, -500.0f) << name << ": the line runs far past the left edge";

        view->ZoomFit();
        EXPECT_GE(view->LogicalToClientX(letters.left), 0.0f) << name;
        EXPECT_LE(view->LogicalToClientX(letters.right), float(window.client.cx)) << name;
        EXPECT_GE(view->LogicalToClientY(letters.top), 0.0f) << name;
        EXPECT_LE(view->LogicalToClientY(letters.bottom), float(window.client.cy)) << name;

        Start();  // a view opened on it, at one pixel a unit
        window.ScrollToPosition({0, 0});
        EXPECT_GE(view->LogicalToClientX(letters.left), 0.0f) << name << ": scrolled to the left end";
        window.ScrollToPosition({window.total.cx, 0});
        EXPECT_LE(view->LogicalToClientX(1400.0f), float(window.client.cx)) << name << ": to the right end";

        // A click on the leftmost letter selects its piece.
        window.ScrollToPosition({0, 0});
        const auto leftmost = std::min_element(Words().begin(), Words().end(), [](const auto& a, const auto& b) {
            return a->m_letters.back()->m_x < b->m_letters.back()->m_x;
        });
        const Letters& far = *(*leftmost)->m_letters.back();
        RunCommand(*view, ID_DESELECT_ALL);
        Click({TruncToInt(view->LogicalToClientX(far.m_x + far.m_metrics.boxWidth / 2)),
               TruncToInt(view->LogicalToClientY(far.m_y + far.m_metrics.boxHeight / 2))});
        EXPECT_TRUE(far.m_selected) << name;
    }
}

}  // namespace
