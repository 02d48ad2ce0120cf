/*
 * Tests of the main frame, run through the ShellTest fixture. Start() or StartWithDocument()
 * brings the shell up, Frame() reaches its window, Settings() reads the stored profile, and
 * ui.errors and ui.modal collect error messages and answer modal dialogs. The tests cover the
 * toolbars' contents, which commands are enabled with and without a document, the title, copies of
 * the letter size combo sharing one selection, the zoom toggles, menus and shortcuts, stored
 * settings, looks, and user toolbars that outlive a restart. Tests that change the look put it
 * back to 210 before they end.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>

#include "app/command_icons.h"
#include "app/export_quality_dlg.h"
#include "app/letter_size_combo.h"
#include "app/looks.h"
#include "app/symbol_tool_icons.h"
#include "glyphs/glyph_catalogue.h"
#include "platform/ui/tool_bar.h"
#include "resources/command_ids.h"
#include "resources/toolbars.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/inked_glyph.h"
#include "view/my_view.h"
#include "view/symbol_tools.h"

namespace {

// Reads the first list the combo holds. A combo with no lists gives an empty QString, so the
// comparison fails instead of reading past the end.
QString ShownText(LetterSizeCombo& combo) {
    auto lists = combo.Lists();
    return lists.isEmpty() ? QString() : lists.front()->currentText();
}

// Assumes the active view is a CMyView. Callers use it only after StartWithDocument or ID_FILE_NEW
// has opened one.
CMyView& ActiveView(CMainFrame& frame) { return *dynamic_cast<CMyView*>(frame.GetActiveView()); }

}  // namespace

using MainFrame = ShellTest;

TEST_F(MainFrame, StandardToolbarHoldsItsThirtyFiveSlotsInOrder) {
    ASSERT_TRUE(Start());
    // All 35 slots are compared in order, separator entries included: four rows of 9, 9, 9 and 8.
    const std::vector<int> expected = {57600, 57601, 57603, 0,     57635, 57634, 57637, 0,     37786,
                                       0,     32771, 0,     32772, 32775, 32777, 0,     32782, 32783,
                                       0,     32840, 32807, 32808, 32809, 32780, 0,     32810, 32815,
                                       32855, 0,     32816, 32817, 0,     32819, 0,     57664};
    EXPECT_EQ(Frame().m_standardToolBar->VisibleIds(), expected);
    EXPECT_TRUE(Frame().m_standardToolBar->HasCustomizeButton());
    EXPECT_EQ(Frame().m_standardToolBar->windowTitle(), "Standard");
}

TEST_F(MainFrame, SymbolToolbarHoldsThirtyLockedButtonsAtTheBottom) {
    ASSERT_TRUE(Start());
    platform::ToolBar& symbols = *Frame().m_symbolToolBar;
    std::vector<int> ids = symbols.VisibleIds();
    // 31 entries: 30 buttons plus one separator at index 28, which is checked and then erased. The
    // expected list is 19 ids from 32787 to 32805, then 2 ids, then 9 ids from 32846 to 32854,
    // making 30.
    ASSERT_EQ(ids.size(), 31u);
    EXPECT_EQ(ids[28], res::kSeparator);
    ids.erase(ids.begin() + 28);
    std::vector<int> expected;
    for (int id = 32787; id <= 32805; ++id) expected.push_back(id);
    for (int id : {32843, 32844}) expected.push_back(id);
    for (int id = 32846; id <= 32854; ++id) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_TRUE(symbols.IsLocked());
    EXPECT_FALSE(symbols.HasCustomizeButton());
    EXPECT_EQ(Frame().toolBarArea(&symbols), Qt::BottomToolBarArea);
}

TEST_F(MainFrame, TheSymbolToolsShowTheirGlyphsOnceTheWindowHasPainted) {
    ASSERT_TRUE(Start());
    const SymbolTool& tool = SymbolTools().front();
    // The glyph is stored after Start, so the buttons can only show it if their icons are
    // refreshed once the window paints.
    Frame().Catalogue().StoreGlyphImage(tool.glyphKey, InkedGlyph());
    const res::ToolbarResource bar = res::LoadToolbar(IDR_SYMBOL_TOOLBAR);
    const QSize size(bar.imageWidth, bar.imageHeight);
    // The reference image is built from the same catalogue entry at the symbol toolbar's resource
    // size, so the icons must match it pixel for pixel.
    const QImage glyph = SymbolToolIcon(Frame().Catalogue(), tool.glyphKey, size).pixmap(size).toImage();
    // Three rounds of events give the window time to paint before the icons are read.
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
    // A command may have several actions, one per bar it appears on; every one of them must show
    // the glyph.
    const std::vector<QAction*> buttons = Frame().Actions().ActionsOf(tool.command);
    ASSERT_FALSE(buttons.empty());
    for (QAction* button : buttons) EXPECT_EQ(button->icon().pixmap(size).toImage(), glyph);
}

TEST_F(MainFrame, TheTitleMarksADocumentWithChangesToSave) {
    StartWithDocument();
    Frame().UpdateCommandUI();
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - MyKelv1");
    // Apply counts as an edit when the lambda returns true. The title only gains its '*' once
    // UpdateCommandUI refreshes it.
    ActiveView(Frame()).GetComposition().Apply([](WordList& words) {  // an edit
        words.push_back(std::make_unique<Word>());
        return true;
    });
    Frame().UpdateCommandUI();
    EXPECT_EQ(Frame().windowTitle(), "Kelvasha - MyKelv1*");
}

TEST_F(MainFrame, LetterSizeComboSelectionIsSharedByEveryCopy) {
    ASSERT_TRUE(Start());
    LetterSizeCombo* combo = Frame().FindLetterSizeCombo();
    ASSERT_NE(combo, nullptr);
    // Nine items with the default at index 4, so the combo shows "35".
    EXPECT_EQ(combo->Items(), QStringList({"10", "20", "25", "30", "35", "40", "45", "50", "+60"}));
    EXPECT_EQ(ShownText(*combo), "35");
    const shaper::LetterSizeSelector* selector = combo;
    EXPECT_EQ(selector->SelectedIndex(), 4);

    platform::ToolBar* user = Frame().CreateUserToolBar("Custom 1");
    Frame().AddCommandButton(*user, ID_LETTER_SIZE);
    auto* copy = dynamic_cast<LetterSizeCombo*>(user->CommandButtons(ID_LETTER_SIZE).at(0));
    ASSERT_NE(copy, nullptr);
    // A copy added to a user toolbar does not start on the shared selection.
    EXPECT_EQ(ShownText(*copy), "30") << "the customisation dialog's copy starts on its item 3";

    Frame().SelectLetterSizeItem(1);
    // After picks 1 and then 3, both copies show item 3, "30".
    Frame().SelectLetterSizeItem(3);
    EXPECT_EQ(ShownText(*combo), "30");
    EXPECT_EQ(ShownText(*copy), "30");
    // Index 9 is past the last item (items run from 0 to 8), so both copies stay at 3.
    Frame().SelectLetterSizeItem(9);
    EXPECT_EQ(combo->GetCurSel(), 3);
    EXPECT_EQ(copy->GetCurSel(), 3);

    // A pick by the user shows in the other copy too.
    QComboBox* list = copy->Lists().front();
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand to stand for
    // a user's pick of item 6, "45".
    list->setCurrentIndex(6);
    emit list->activated(6);
    EXPECT_EQ(ShownText(*combo), "45");

    // Resetting the standard bar brings its combo back at the default, "35".
    Frame().m_standardToolBar->ResetToResource();
    EXPECT_EQ(ShownText(*Frame().FindLetterSizeCombo()), "35");
}

TEST_F(MainFrame, WithoutAnyComboFindingGivesNoneAndSelectingDoesNothing) {
    ASSERT_TRUE(Start());
    platform::ToolBar& standard = *Frame().m_standardToolBar;
    std::vector<int> ids = standard.AllIds();
    // The slot is the combo's position in AllIds, which still lists hidden buttons, so the same
    // slot can be shown again later.
    int slot = static_cast<int>(std::find(ids.begin(), ids.end(), ID_LETTER_SIZE) - ids.begin());
    standard.SetButtonHidden(slot, true);
    EXPECT_EQ(Frame().FindLetterSizeCombo(), nullptr);
    Frame().SelectLetterSizeItem(2);
    standard.SetButtonHidden(slot, false);
    // The pick of item 2 made while no combo was visible did not stick; the combo shows again at
    // the default index.
    EXPECT_EQ(Frame().FindLetterSizeCombo()->GetCurSel(), kLetterSizeDefaultIndex);
}

TEST_F(MainFrame, ViewCommandsNeedADocumentAndHelpIsAlwaysEnabled) {
    ASSERT_TRUE(Start());
    const int viewCommands[] = {ID_TYPE_MODE, ID_GRID, ID_ZOOM_IN, ID_ZOOM_OUT, ID_SHOW_FULL_PAGE,
                                ID_EXPORT_QUALITY, ID_LETTER_SIZE, ID_FILE_SAVE};
    // With no document open, every view command is disabled, including the combo widget and the
    // zoom action. Help and New stay enabled.
    Frame().UpdateCommandUI();
    for (int id : viewCommands) EXPECT_FALSE(Frame().IsCommandEnabled(id)) << id;
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_PDF_HELP));
    EXPECT_TRUE(Frame().IsCommandEnabled(ID_FILE_NEW));
    EXPECT_FALSE(Frame().FindLetterSizeCombo()->isEnabled());
    EXPECT_FALSE(Frame().Actions().Action(ID_ZOOM_IN)->isEnabled());

    // Once a view opens, the view commands are enabled, but Save stays disabled until something
    // changes.
    Frame().ExecuteCommand(ID_FILE_NEW);
    Frame().UpdateCommandUI();
    for (int id : {ID_TYPE_MODE, ID_GRID, ID_ZOOM_IN, ID_ZOOM_OUT, ID_SHOW_FULL_PAGE, ID_EXPORT_QUALITY, ID_LETTER_SIZE})
        EXPECT_TRUE(Frame().IsCommandEnabled(id)) << id;
    EXPECT_FALSE(Frame().IsCommandEnabled(ID_FILE_SAVE)) << "nothing changed since the view started";
    EXPECT_TRUE(Frame().FindLetterSizeCombo()->isEnabled());
}

TEST_F(MainFrame, PdfHelpSaysWhichHelpFileItDidNotFind) {
    ASSERT_TRUE(Start());
    const std::filesystem::path before = std::filesystem::current_path();
    // Running in the fixture's temporary directory means no help file is found there. The original
    // directory is restored before the check, so a failure does not leave the process in the wrong
    // directory.
    std::filesystem::current_path(dir.path());
    const std::filesystem::path help = std::filesystem::current_path() / "Help_Kelvasha.pdf";
    Frame().ExecuteCommand(ID_PDF_HELP);
    std::filesystem::current_path(before);
    EXPECT_EQ(ui.errors, (std::vector<std::string>{"The help file " + help.string() + " was not found."}));
}

TEST_F(MainFrame, ZoomToolsToggleAndSwitchDirectly) {
    StartWithDocument();
    CMyView& view = ActiveView(Frame());
    QAction* zoomIn = Frame().Actions().Action(ID_ZOOM_IN);
    QAction* zoomOut = Frame().Actions().Action(ID_ZOOM_OUT);
    const struct {
        int command;
        int mode;
    } steps[] = {{ID_ZOOM_OUT, 2}, {ID_ZOOM_IN, 1}, {ID_ZOOM_IN, 0}, {ID_ZOOM_IN, 1}, {ID_ZOOM_OUT, 2}, {ID_ZOOM_OUT, 0}};
    for (const auto& step : steps) {
        Frame().ExecuteCommand(step.command);
        Frame().UpdateCommandUI();
        EXPECT_EQ(view.ZoomMode(), step.mode);
        EXPECT_EQ(zoomIn->isChecked(), step.mode == 1);
        EXPECT_EQ(zoomOut->isChecked(), step.mode == 2);
    }
}

TEST_F(MainFrame, TypeModeAndGridToggleTheActiveViewAndGridIsStored) {
    StartWithDocument();
    CMyView& view = ActiveView(Frame());
    EXPECT_TRUE(view.IsTypeMode());
    Frame().ExecuteCommand(ID_TYPE_MODE);
    EXPECT_FALSE(view.IsTypeMode());
    EXPECT_TRUE(view.IsGridShown());
    Frame().ExecuteCommand(ID_GRID);
    EXPECT_FALSE(view.IsGridShown());
    // The default of 1 passed here means that reading 0 proves the value was written.
    EXPECT_EQ(Settings().GetProfileInt("vdr", "grid", 1), 0);
    Frame().ExecuteCommand(ID_FILE_NEW);
    EXPECT_FALSE(ActiveView(Frame()).IsGridShown()) << "a new view takes the stored grid";
}

TEST_F(MainFrame, MenusAndKeysFollowWhetherADocumentIsOpen) {
    ASSERT_TRUE(Start());
    QAction* newAction = Frame().Actions().Action(ID_FILE_NEW);
    EXPECT_EQ(Frame().CurrentMenu(), IDR_MAINFRAME);
    // The frame's own commands answer their keys with no document open; the
    // document's commands do not.
    EXPECT_EQ(newAction->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(Frame().Actions().Action(ID_FILE_OPEN)->shortcut(), QKeySequence("Ctrl+O"));
    // Edit commands have no shortcuts until a document's menu is in place.
    EXPECT_TRUE(Frame().Actions().Action(ID_EDIT_CUT)->shortcuts().isEmpty());
    QStringList titles;
    for (QAction* popup : Frame().menuBar()->actions()) titles << popup->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Help"}));

    Frame().ExecuteCommand(ID_FILE_NEW);
    EXPECT_EQ(Frame().CurrentMenu(), IDR_MYKELV_TYPE);
    EXPECT_EQ(newAction->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(Frame().Actions().Action(ID_EDIT_CUT)->shortcuts(),
              QList<QKeySequence>({QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
    titles.clear();
    for (QAction* popup : Frame().menuBar()->actions()) titles << popup->text();
    EXPECT_EQ(titles, QStringList({"&File", "&Edit", "&Help"}));
}

TEST_F(MainFrame, ExportQualityIsStoredOnlyWhenConfirmed) {
    StartWithDocument();
    // The stored 1500 is seeded first. OK with the slider untouched keeps it, which shows the
    // dialog starts from the stored value.
    Settings().WriteProfileInt("kvl", "exprt_q", 1500);
    ui.modal = [](QDialog&) { return IDOK; };
    Frame().ExecuteCommand(ID_EXPORT_QUALITY);
    EXPECT_EQ(Settings().GetProfileInt("kvl", "exprt_q", 0), 1500) << "OK without moving keeps a stored 1500";

    ui.modal = [](QDialog& dialog) {
        static_cast<Eprt_Qualty_Dlg&>(dialog).m_slider->setValue(10);
        // Cancel discards the slider's move to 10.
        return IDCANCEL;
    };
    Frame().ExecuteCommand(ID_EXPORT_QUALITY);
    EXPECT_EQ(Settings().GetProfileInt("kvl", "exprt_q", 0), 1500);

    ui.modal = [](QDialog& dialog) {
        static_cast<Eprt_Qualty_Dlg&>(dialog).m_slider->setValue(700);
        return IDOK;
    };
    Frame().ExecuteCommand(ID_EXPORT_QUALITY);
    EXPECT_EQ(Settings().GetProfileInt("kvl", "exprt_q", 0), 700);
}

TEST_F(MainFrame, LooksAreStoredAndTheUnchangedOfficeLooksKeepTheirColour) {
    ASSERT_TRUE(Start());
    Frame().OnSelectLook(216);
    EXPECT_EQ(app->m_lookId, 216u);
    EXPECT_EQ(Settings().GetProfileInt("Workspace", "ApplicationLook", 0), 216);

    OfficeStyle style = OfficeStyle::Blue;
    // The style argument carries over between calls. 213 gives Blue while the style is Blue, but
    // after 216 the same 213 gives Black. An id with no known look, such as 999, falls back to
    // VS2008.
    EXPECT_EQ(ChooseLook(213, style).colours, LookColours::Blue);
    ChooseLook(216, style);
    EXPECT_EQ(ChooseLook(213, style).colours, LookColours::Black);
    EXPECT_EQ(ChooseLook(205, style).styleName, "Windows");
    EXPECT_EQ(ChooseLook(999, style).colours, LookColours::VS2008);
    Frame().OnSelectLook(210);
}

// Menus take the face of the look's bars, dark looks included, and a row
// with a picture is as tall as one without.
TEST_F(MainFrame, MenusFollowTheLookWithRowsOfOneHeight) {
    ASSERT_TRUE(Start());
    for (int look : {210, 216, 205, 219}) {
        Frame().OnSelectLook(look);
        QMenu menu;
        QAction* pictured = menu.addAction(CommandIcon(ID_UNDO), "Undo");
        QAction* plain = menu.addAction("Grid");
        menu.resize(menu.sizeHint());
        // For each look, a row with an icon and a row without one must be the same height.
        EXPECT_EQ(menu.actionGeometry(pictured).height(), menu.actionGeometry(plain).height()) << look;
        const QRect row = menu.actionGeometry(plain);
        const QImage shown = menu.grab().toImage();
        const int face = qGray(QApplication::palette().color(QPalette::Window).rgb());
        // A pixel 2 pixels in from the plain row's right edge, at its vertical centre, must be
        // within 24 grey levels of the palette's window colour.
        EXPECT_NEAR(qGray(shown.pixel(row.right() - 2, row.center().y())), face, 24) << look;
    }
    Frame().OnSelectLook(210);
}

TEST_F(MainFrame, UserToolbarsFromTheCustomisationDialogComeBackAtTheNextStart) {
    ASSERT_TRUE(Start());
    Frame().ExecuteCommand(ID_VIEW_CUSTOMIZE);
    platform::ToolBar* user = Frame().CreateUserToolBar("Custom 1");
    ASSERT_NE(user, nullptr);
    EXPECT_TRUE(user->HasCustomizeButton());
    Frame().AddCommandButton(*user, ID_UNDO);
    Frame().AddCommandButton(*user, ID_LETTER_SIZE);
    // The user toolbar is saved explicitly, then the shell is stopped and started again.
    Frame().SaveUserToolBars();
    Stop();

    ASSERT_TRUE(Start());
    auto users = Frame().UserToolBars();
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0]->windowTitle(), "Custom 1");
    EXPECT_EQ(users[0]->VisibleIds(), (std::vector<int>{ID_UNDO, ID_LETTER_SIZE}));
    // After the restart, the letter size slot comes back as a working LetterSizeCombo, not a plain
    // button.
    EXPECT_NE(dynamic_cast<LetterSizeCombo*>(users[0]->CommandButtons(ID_LETTER_SIZE).at(0)), nullptr);
}
