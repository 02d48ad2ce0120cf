/*
 * Tests the main frame's MDI tabs, its toolbars and their customisation, and also the parsing of
 * stored toolbar slot lists and of command names. The fixture tests start the application with
 * Start or StartWithDocument and act through commands or the toolbar objects. They then inspect
 * widgets found by type or by object name. Helpers collect the letter-size lists on every toolbar,
 * read the quick-customisation menu entries, and find a command's slot index. Persistence tests
 * write or change settings, call Stop, and Start again to check what was read back.
 */
#include <QComboBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

#include "app/letter_size_combo.h"
#include "app/toolbar_customize_dlg.h"
#include "platform/ui/tool_bar.h"
#include "platform/ui/tool_bar_slots.h"
#include "resources/command_names.h"
#include "resources/toolbars.h"
#include "tests/app/shell_fixture.h"

namespace {

using platform::ToolBarSlot;

// Every list shown for the letter-size command, on any toolbar.
std::vector<QComboBox*> LetterSizeLists(CMainFrame& frame) {
    std::vector<QComboBox*> lists;
    // One LetterSizeCombo may hold several lists, so every list of every such button on every
    // toolbar is collected.
    for (platform::ToolBar* toolBar : frame.ToolBars())
        for (QAction* button : toolBar->CommandButtons(ID_LETTER_SIZE))
            if (auto* combo = dynamic_cast<LetterSizeCombo*>(button))
                for (QComboBox* list : combo->Lists()) lists.push_back(list);
    return lists;
}

bool AllEnabled(const std::vector<QComboBox*>& lists, bool enabled) {
    // An empty list counts as failure, so a test cannot pass when no list was found.
    return !lists.empty() &&
           std::all_of(lists.begin(), lists.end(), [enabled](QComboBox* list) { return list->isEnabled() == enabled; });
}

// The entries of a toolbar's quick-customisation menu, as the user opens it.
QStringList QuickCustomizeEntries(platform::ToolBar& toolBar) {
    QStringList entries;
    for (auto* button : toolBar.findChildren<QToolButton*>()) {
        if (!button->menu()) continue;
        // Emitting aboutToShow lets the menu fill in its entries, as it does when the user opens
        // it.
        emit button->menu()->aboutToShow();
        for (QAction* entry : button->menu()->actions())
            if (!entry->isSeparator()) entries << entry->text();
    }
    return entries;
}

bool IsNumber(const QString& text) {
    bool number = false;
    // number becomes true only when the whole text reads as an integer: "32789" gives true, "Type"
    // gives false.
    text.toInt(&number);
    return number;
}

int SlotOf(platform::ToolBar& toolBar, int id) {
    std::vector<int> ids = toolBar.AllIds();
    // The index within AllIds; if the id is absent, this equals ids.size().
    return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

ToolbarCustomizeDlg* OpenCustomizeDialog(CMainFrame& frame) {
    frame.ExecuteCommand(ID_VIEW_CUSTOMIZE);
    // Gives the first customisation dialog found under the frame, or null if the command opened
    // none.
    return frame.findChild<ToolbarCustomizeDlg*>();
}

}  // namespace

using FrameWindow = ShellTest;

TEST_F(FrameWindow, EveryTabShowsItsDocumentsTitle) {
    StartWithDocument();
    Frame().ExecuteCommand(ID_FILE_NEW);
    Frame().ExecuteCommand(ID_FILE_NEW);
    auto* tabs = Frame().findChild<QMdiArea*>()->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    QStringList labels;
    for (int i = 0; i < tabs->count(); ++i) labels << tabs->tabText(i);
    EXPECT_EQ(labels, QStringList({"MyKelv1", "MyKelv2", "MyKelv3"}));
}

TEST_F(FrameWindow, TheWindowListButtonLeavesTheActiveTabAndItsCloseButtonClear) {
    StartWithDocument();
    Frame().ExecuteCommand(ID_FILE_NEW);
    QCoreApplication::processEvents();
    auto* area = Frame().findChild<QMdiArea*>();
    auto* tabs = area->findChild<QTabBar*>();
    QToolButton* windowList = nullptr;
    // The window-list button is the direct-child tool button that has a menu; if several qualify,
    // the last one is kept.
    for (auto* button : area->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->menu()) windowList = button;
    ASSERT_TRUE(tabs && windowList);
    ASSERT_TRUE(windowList->isVisible());
    // The tab bar's right edge must end at least one pixel before the button starts.
    EXPECT_LE(tabs->geometry().right(), windowList->geometry().left() - 1);
    QWidget* close = tabs->tabButton(tabs->currentIndex(), QTabBar::RightSide);
    ASSERT_NE(close, nullptr);
    // The close button's right edge is mapped into the area's coordinates so it can be compared
    // with the button's x.
    EXPECT_LE(close->mapTo(area, QPoint(close->width(), 0)).x(), windowList->x());
}

TEST_F(FrameWindow, EveryLetterSizeListFollowsItsCommandHoweverTheToolbarIsRebuilt) {
    ASSERT_TRUE(Start());
    Frame().UpdateCommandUI();
    // With no document open, every list starts disabled.
    EXPECT_TRUE(AllEnabled(LetterSizeLists(Frame()), false)) << "at start, with no document";

    platform::ToolBar& standard = *Frame().m_standardToolBar;
    int open = SlotOf(standard, ID_FILE_OPEN);
    standard.SetButtonHidden(open, true);
    // Hiding and then showing a button rebuilds the toolbar, and the rebuilt lists must keep their
    // state.
    standard.SetButtonHidden(open, false);
    EXPECT_TRUE(AllEnabled(LetterSizeLists(Frame()), false)) << "after the quick customisation";

    platform::ToolBar* user = Frame().CreateUserToolBar("Custom 1");
    Frame().AddCommandButton(*user, ID_LETTER_SIZE);
    // Two lists: the standard toolbar's and the copy on the user toolbar.
    EXPECT_EQ(LetterSizeLists(Frame()).size(), 2u);
    EXPECT_TRUE(AllEnabled(LetterSizeLists(Frame()), false)) << "a copy added by the customisation";

    Frame().ExecuteCommand(ID_FILE_NEW);
    Frame().UpdateCommandUI();
    // After a reset, the lists rebuilt with a document open follow the now-enabled command.
    standard.ResetToResource();
    EXPECT_TRUE(AllEnabled(LetterSizeLists(Frame()), true)) << "with a document";
}

TEST_F(FrameWindow, ToolbarCustomisationAndPlacesComeBackAtTheNextStart) {
    ASSERT_TRUE(Start());
    platform::ToolBar* standard = Frame().m_standardToolBar;
    std::vector<int> resourceIds = standard->AllIds();
    standard->SetButtonHidden(SlotOf(*standard, ID_FILE_OPEN), true);
    Frame().AddCommandButton(*standard, ID_SELECT_ALL);
    // The move to the left edge is saved, and so is the slot list.
    Frame().addToolBar(Qt::LeftToolBarArea, standard);
    std::vector<ToolBarSlot> customised = standard->Slots();
    Frame().close();
    Stop();

    ASSERT_TRUE(Start());
    standard = Frame().m_standardToolBar;
    EXPECT_EQ(standard->Slots(), customised);
    EXPECT_EQ(Frame().toolBarArea(standard), Qt::LeftToolBarArea);
    ASSERT_NE(Frame().FindLetterSizeCombo(), nullptr);
    EXPECT_EQ(Frame().FindLetterSizeCombo()->Items().back(), "+60");

    standard->ResetToResource();
    // The ids captured before customising are restored.
    EXPECT_EQ(standard->VisibleIds(), resourceIds) << "Reset still brings the resource layout back";
}

TEST_F(FrameWindow, AToolbarLayoutThatCannotBeReadLeavesTheResourceLayout) {
    {
        // The block ends the Profile before Start reads the same settings file.
        platform::Profile stored(SettingsFile());
        stored.WriteProfileString("Workspace", "ToolbarLayout", "not a layout");
        stored.WriteProfileString("Workspace", "StandardToolbarButtons", "x,,-,--5");
    }
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().toolBarArea(Frame().m_standardToolBar), Qt::TopToolBarArea);
    // Unreadable stored values leave the default areas: standard toolbar at the top, symbol
    // toolbar at the bottom.
    EXPECT_EQ(Frame().toolBarArea(Frame().m_symbolToolBar), Qt::BottomToolBarArea);
    std::span<const int> resource = res::LoadToolbar(IDR_STANDARD_TOOLBAR).buttons;
    EXPECT_EQ(Frame().m_standardToolBar->VisibleIds(), std::vector<int>(resource.begin(), resource.end()));
}

TEST(ToolBarSlots, StoredListsReadBackAndDamagedEntriesAreSkipped) {
    const struct {
        const char* text;
        std::vector<ToolBarSlot> slotList;
    } cases[] = {
        {"57600,-57601,0,57603", {{57600, false}, {57601, true}, {0, false}, {57603, false}}},
        {"", {}},
        {"x,,-,57600, 7,8 ,--5,99999999999,-0", {{57600, false}, {0, true}}},
    };
    // In the third case, "x", empty, "-", " 7", "8 ", "--5" and the overflowing number are
    // skipped. "57600" is kept with false, and "-0" gives {0, true}.
    for (const auto& c : cases) EXPECT_EQ(platform::ParseToolBarSlots(c.text), c.slotList) << c.text;
    // Formatting the first case's slots gives back its text exactly.
    EXPECT_EQ(platform::FormatToolBarSlots(cases[0].slotList), cases[0].text);

    std::string many;
    for (size_t i = 0; i < 3 * platform::kMaxToolBarSlots; ++i) many += "57600,";
    // Three times the limit in entries is cut to kMaxToolBarSlots.
    EXPECT_EQ(platform::ParseToolBarSlots(many).size(), platform::kMaxToolBarSlots);
}

TEST(CommandNames, AreTheMenuTextElseTheTooltipElseANameOfTheirOwn) {
    const struct {
        int id;
        const char* name;
    } cases[] = {
        {ID_FILE_SAVE, "Save"},           {ID_TYPE_MODE, "Type"},
        {ID_DESELECT_ALL, "Deselect All"}, {ID_ZOOM_IN, "Zoom In(Ctrl+Middle Mouse Button)"},
        {ID_LETTER_SIZE, "Letter Size"},  {ID_GUIDE_MODE, "Guide Lines"},
        {ID_SYMBOL_2, "Symbol 2"},        {32789, "Symbol 3"},
        {ID_SYMBOL_30, "Symbol 30"},
    };
    // Each name comes from the menu text, else the tooltip, else a name of its own.
    for (const auto& c : cases) EXPECT_EQ(res::CommandName(c.id), c.name) << c.id;
}

TEST_F(FrameWindow, TheCustomisationListsShowCommandTextsNeverNumbers) {
    ASSERT_TRUE(Start());
    QStringList quick = QuickCustomizeEntries(*Frame().m_standardToolBar);
    EXPECT_TRUE(quick.contains("Letter Size"));
    EXPECT_TRUE(quick.contains("Type"));
    // No entry of the quick menu may be a bare command number.
    for (const QString& entry : quick) EXPECT_FALSE(IsNumber(entry)) << entry.toStdString();

    ToolbarCustomizeDlg* dialog = OpenCustomizeDialog(Frame());
    ASSERT_NE(dialog, nullptr);
    auto* categories = dialog->findChild<QComboBox*>("categories");
    auto* commands = dialog->findChild<QListWidget*>("commands");
    QStringList shown;
    for (int category = 0; category < categories->count(); ++category) {
        // Each category fills the commands list anew, so its rows are read straight after
        // selecting it.
        categories->setCurrentIndex(category);
        for (int row = 0; row < commands->count(); ++row) shown << commands->item(row)->text();
    }
    EXPECT_TRUE(shown.contains("Guide Lines"));
    for (const QString& entry : shown) EXPECT_FALSE(IsNumber(entry)) << entry.toStdString();
}

TEST_F(FrameWindow, TheSymbolToolbarHasNoTitleAndCannotBeHiddenOrCustomised) {
    ASSERT_TRUE(Start());
    platform::ToolBar& symbols = *Frame().m_symbolToolBar;
    EXPECT_TRUE(symbols.windowTitle().isEmpty());
    std::unique_ptr<QMenu> barsMenu(Frame().createPopupMenu());
    ASSERT_NE(barsMenu, nullptr);
    for (QAction* entry : barsMenu->actions())
        EXPECT_FALSE(entry == symbols.toggleViewAction() && entry->isVisible()) << "the toolbars' menu offers it";

    ToolbarCustomizeDlg* dialog = OpenCustomizeDialog(Frame());
    ASSERT_NE(dialog, nullptr);
    auto* toolBars = dialog->findChild<QListWidget*>("toolbars");
    // Only the standard toolbar is listed; the symbol toolbar is left out.
    ASSERT_EQ(toolBars->count(), 1);
    EXPECT_EQ(toolBars->item(0)->text(), "Standard");
}

TEST_F(FrameWindow, TheCustomisationTicksFollowWhatIsShown) {
    ASSERT_TRUE(Start());
    ToolbarCustomizeDlg* dialog = OpenCustomizeDialog(Frame());
    ASSERT_NE(dialog, nullptr);
    auto* toolBars = dialog->findChild<QListWidget*>("toolbars");
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == "New...") button->click();
    // Lets the dialog's list take in the toolbar that "New..." just created.
    QCoreApplication::processEvents();
    ASSERT_EQ(toolBars->count(), 2);
    platform::ToolBar* user = Frame().UserToolBars().at(0);
    ASSERT_TRUE(user->isVisible());
    EXPECT_EQ(toolBars->item(1)->checkState(), Qt::Checked) << "the new toolbar is on the screen";

    user->hide();
    // Hiding the toolbar directly, outside the dialog, clears its tick.
    EXPECT_EQ(toolBars->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(toolBars->item(0)->checkState(), Qt::Checked);
}
