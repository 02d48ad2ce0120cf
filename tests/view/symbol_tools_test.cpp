/*
 * Checks the symbol tools. The table test ties each tool to its glyph, its command and its toolbar
 * slot, and runs without a view. The other tests cover the view with a tool armed: each press
 * places one symbol letter as a new piece, tools toggle and disarm, left presses place unless
 * Ctrl, Alt or a zoom tool claims them, and the cursor is chosen. These tests arm tools through
 * the view's commands and read the armed state back from each command's update.
 */
#include <string>

#include "glyphs/glyph_name_table.h"
#include "metrics/glyph_metrics.h"
#include "resources/command_ids.h"
#include "resources/toolbars.h"
#include "tests/view/view_commands.h"
#include "tests/view/view_fixture.h"

namespace {

using platform::Point;

// Command values of two tools, run directly by the tests below.
constexpr int kTool9 = 32795;
constexpr int kTool22 = 32846;

TEST(SymbolToolTable, ToolNPlacesGlyphSymbolNAndStandsOnTheSymbolToolbarInToolOrder) {
    std::vector<int> buttons;
    // Separators are skipped so that the i-th remaining button lines up with the i-th tool.
    for (int slot : res::LoadToolbar(IDR_SYMBOL_TOOLBAR).buttons)
        if (slot != res::kSeparator) buttons.push_back(slot);
    ASSERT_EQ(SymbolTools().size(), 30u);
    ASSERT_EQ(buttons.size(), 30u);
    for (size_t i = 0; i < SymbolTools().size(); ++i) {
        const SymbolTool& tool = SymbolTools()[i];
        const std::string name = "symbol" + std::to_string(i + 1);
        EXPECT_EQ(tool.glyphName, name);
        ASSERT_NE(GlyphName(tool.glyphKey), nullptr) << name;
        EXPECT_EQ(std::string(GlyphName(tool.glyphKey)), name);
        EXPECT_EQ(tool.command, buttons[i]) << name;
        // SymbolToolIndex must invert the table, giving back the tool's 0-based position.
        EXPECT_EQ(SymbolToolIndex(tool.command), static_cast<int>(i));
    }
    EXPECT_EQ(SymbolToolIndex(32845), -1) << "no tool has this command";
}

class SymbolToolView : public ViewTest {
protected:
    void SetUp() override { Start(); }

    void Press(Point logical) { ASSERT_TRUE(view->PlaceArmedSymbol(logical)); }
    bool Armed(int command) { return UpdateOf(*view, command).checked; }
};

TEST_F(SymbolToolView, ASymbolIsOnePieceOfOneLetterCentredOnThePress) {
    ASSERT_TRUE(RunCommand(*view, ID_SYMBOL_1));
    // A piece already in the list makes the symbol's piece the second one, so its word index is 1.
    Words().push_back(Piece(2));
    Press({300, 200});

    ASSERT_EQ(Words().size(), 2u);
    ASSERT_EQ(Words()[1]->m_letters.size(), 1u);
    const Letters& symbol = LetterAt(1, 0);
    const GlyphMetrics metrics = GetGlyphMetrics(1650, 0.04f);  // 580 by 546 units
    EXPECT_EQ(symbol.m_glyphKey, 1650);
    EXPECT_EQ(symbol.m_code, 111);
    EXPECT_EQ(symbol.m_wordIndex, 1);
    EXPECT_EQ(symbol.m_indexInWord, 0);
    EXPECT_EQ(symbol.m_scale, 0.04f);
    EXPECT_EQ(symbol.m_metrics, metrics);
    EXPECT_FLOAT_EQ(symbol.m_metrics.boxWidth, 23.2f);
    EXPECT_FLOAT_EQ(symbol.m_metrics.boxHeight, 21.84f);
    // The symbol is centred on the press: half of 23.2 and 21.84 is taken off 300 and 200, giving
    // 288.4 and 189.08.
    EXPECT_FLOAT_EQ(symbol.m_x, 300.0f - 11.6f);
    EXPECT_FLOAT_EQ(symbol.m_y, 200.0f - 10.92f);
    EXPECT_EQ(symbol.m_positionCode, 0);
    EXPECT_EQ(symbol.m_markKey, -1);
    EXPECT_EQ(symbol.m_penNumber, 0);
    EXPECT_FALSE(symbol.m_selected || symbol.m_locked || symbol.m_deleted);
    EXPECT_TRUE(Armed(ID_SYMBOL_1)) << "the tool stays armed";
}

TEST_F(SymbolToolView, EveryToolIsOfferedAndItsCommandArmsItAlone) {
    for (const SymbolTool& tool : SymbolTools()) {
        EXPECT_TRUE(UpdateOf(*view, tool.command).enabled) << tool.glyphName << " can be chosen while disarmed";
        // Running a tool's command must leave that tool armed alone, which the inner loop checks
        // across every tool.
        ASSERT_TRUE(RunCommand(*view, tool.command)) << tool.glyphName;
        for (const SymbolTool& other : SymbolTools())
            EXPECT_EQ(Armed(other.command), other.command == tool.command) << tool.glyphName << " " << other.glyphName;
    }
}

TEST_F(SymbolToolView, AToolsCommandTogglesItAndDisarmsTheOthers) {
    RunCommand(*view, kTool9);
    // Arming the second tool disarms the first, and running the armed tool's command again disarms
    // it.
    RunCommand(*view, kTool22);
    EXPECT_FALSE(Armed(kTool9));
    EXPECT_TRUE(Armed(kTool22));
    RunCommand(*view, kTool22);
    EXPECT_FALSE(Armed(kTool22));
    EXPECT_FALSE(view->PlaceArmedSymbol({10, 10})) << "no tool: the press is not a placement";
    EXPECT_TRUE(Words().empty());
}

TEST_F(SymbolToolView, EachPlacementIsOneEditWithTheNextWordIndex) {
    RunCommand(*view, kTool22);
    for (int x : {100, 200, 300}) Press({x, 50});
    ASSERT_EQ(Words().size(), 3u);
    // Word indexes follow the count of pieces, 0 to 2 for the three presses.
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(LetterAt(i, 0).m_wordIndex, i);
    EXPECT_EQ(LetterAt(0, 0).m_glyphKey, 1664);
    // Each placement is undone on its own, so three Undos empty the list and leave nothing to
    // undo.
    view->OnEditUndo();
    EXPECT_EQ(Words().size(), 2u) << "one Undo takes the last symbol only";
    view->OnEditUndo();
    view->OnEditUndo();
    EXPECT_TRUE(Words().empty());
    EXPECT_FALSE(view->GetComposition().CanUndo()) << "three placements, three snapshots";
}

TEST_F(SymbolToolView, ALeftPressPlacesTheSymbolUnlessCtrlAltOrAZoomToolTakesIt) {
    Words().push_back(Piece(1));
    SelectStored(*view, 0);
    RunCommand(*view, kTool9);
    struct Case {
        uint32_t flags;
        int32_t zoomTool;
        size_t pieces;  // after the press
    };
    // The plain press places a symbol, taking the list from 1 piece to 2. Ctrl, Alt and the
    // zoom-in tool keep it at 2, while Shift does not block placement and makes 3.
    const Case cases[] = {
        {0, kNoZoomTool, 2},
        {platform::MK_CONTROL, kNoZoomTool, 2},
        {platform::MK_ALT, kNoZoomTool, 2},
        {0, kZoomInTool, 2},
        {platform::MK_SHIFT, kNoZoomTool, 3},
    };
    for (const Case& c : cases) {
        SetZoomTool(c.zoomTool);
        // The press lands on the existing letter, yet it places a symbol instead of selecting that
        // letter.
        view->OnLButtonDown(c.flags, {50, 30});  // on the letter
        view->OnLButtonUp(c.flags, {50, 30});
        EXPECT_EQ(Words().size(), c.pieces) << c.flags << " " << c.zoomTool;
    }
    // The last symbol placed is centred horizontally on the press at x 50.
    EXPECT_FLOAT_EQ(LetterAt(1, 0).m_x + LetterAt(1, 0).m_metrics.boxWidth / 2, 50.0f);
    EXPECT_TRUE(LetterAt(0, 0).m_selected) << "the press leaves the selection as it was";
    EXPECT_FALSE(LetterAt(1, 0).m_selected);
    EXPECT_FALSE(window.captured);
}

TEST_F(SymbolToolView, ARightReleaseDisarmsTheToolShowsTheCanvasCursorAndAsksForNoText) {
    RunCommand(*view, kTool9);
    view->OnSetCursor();
    EXPECT_EQ(window.cursor, IDC_SYMBOL_TOOL);
    // The right release must disarm the tool and reset the cursor at once, without asking the
    // services for any text.
    view->OnRButtonDown(0, {50, 50});
    view->OnRButtonUp(0, {50, 50});
    EXPECT_FALSE(Armed(kTool9));
    EXPECT_EQ(window.cursor, IDC_CANVAS) << "set at once, before the pointer moves";
    EXPECT_TRUE(services.requests.empty());
}

TEST_F(SymbolToolView, TheCursorRulePutsTheZoomToolsFirst) {
    struct Case {
        int32_t zoomTool;
        bool symbolArmed;
        int cursor;
    };
    // A zoom tool's cursor wins whether or not a symbol is armed; the symbol cursor shows only
    // when no zoom tool is chosen.
    const Case cases[] = {
        {kNoZoomTool, false, IDC_CANVAS},    {kNoZoomTool, true, IDC_SYMBOL_TOOL}, {kZoomInTool, true, IDC_ZOOM_IN},
        {kZoomOutTool, true, IDC_ZOOM_OUT}, {kZoomInTool, false, IDC_ZOOM_IN},
    };
    for (const Case& c : cases) {
        SetZoomTool(c.zoomTool);
        // Here -1 stands for no symbol tool armed.
        SetSymbolTool(c.symbolArmed ? 29 : -1);
        view->OnSetCursor();
        EXPECT_EQ(window.cursor, c.cursor) << c.zoomTool << " " << c.symbolArmed;
    }
}

}  // namespace
