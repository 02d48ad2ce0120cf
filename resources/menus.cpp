/*
 * Describes the program's three menus as flat constant tables and returns one by menu id. Each row
 * gives a depth, a kind, a command id and a text. A depth-0 Popup row opens the depth-1 rows that
 * follow it, up to the next depth-0 row. CommandName searches these tables, the document menu
 * first, to name a command by its row's text.
 */
#include "resources/menus.h"

#include "resources/command_ids.h"

namespace res {

namespace {

using K = MenuKind;

// depth, kind, command, text
constexpr MenuItem kMainMenu[] = {
    {0, K::Popup, 0, "&File"},
    {1, K::Command, ID_FILE_NEW, "&New"},
    {1, K::Command, ID_FILE_OPEN, "&Open..."},
    {1, K::Separator, 0, nullptr},
    {1, K::RecentFiles, ID_FILE_MRU_FILE1, "Recent File"},
    {1, K::Separator, 0, nullptr},
    {1, K::Command, ID_APP_EXIT, "E&xit"},
    {0, K::Popup, 0, "&Help"},
    {1, K::Command, ID_APP_ABOUT, "&About Kelvasha..."},
};

// A text may carry a key hint after a tab and an & before the mnemonic letter. CommandName strips
// both, plus trailing blanks, so "&New\tCtrl+N" becomes "New" and "Deselect All " becomes
// "Deselect All".
constexpr MenuItem kDocumentMenu[] = {
    {0, K::Popup, 0, "&File"},
    {1, K::Command, ID_FILE_NEW, "&New\tCtrl+N"},
    {1, K::Command, ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {1, K::Command, ID_FILE_SAVE, "&Save\tCtrl+S"},
    {1, K::Command, ID_FILE_SAVE_AS, "Save &As..."},
    {1, K::Separator, 0, nullptr},
    {1, K::Command, ID_EXPORT_PNG, "Export PNG"},
    {1, K::Command, ID_EXPORT_EMF, "Export EMF"},
    {1, K::Command, ID_EXPORT_SVG, "Export SVG"},
    {1, K::Separator, 0, nullptr},
    {1, K::RecentFiles, ID_FILE_MRU_FILE1, "Recent File"},
    {1, K::Separator, 0, nullptr},
    {1, K::Command, ID_APP_EXIT, "E&xit"},
    {0, K::Popup, 0, "&Edit"},
    {1, K::Command, ID_UNDO, "&Undo\tCtrl+Z"},
    {1, K::Command, ID_REDO, "&Redo\tCtrl+Shift+Z"},
    {1, K::Separator, 0, nullptr},
    {1, K::Command, ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    {1, K::Command, ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {1, K::Command, ID_EDIT_PASTE, "&Paste\tCtrl+V"},
    {1, K::Separator, 0, nullptr},
    {1, K::Command, ID_TYPE_MODE, "Type"},
    {1, K::Command, ID_EDIT_WORD, "Edit Word"},
    {1, K::Command, ID_SELECT_ALL, "Select All"},
    {1, K::Command, ID_DESELECT_ALL, "Deselect All "},
    {1, K::Separator, 0, nullptr},
    {1, K::Command, ID_LOCK_LETTERS, "Lock Letters"},
    {1, K::Command, ID_UNLOCK_LETTERS, "UnLock Letters"},
    {1, K::Command, ID_DELETE_LETTERS, "Delete Letters"},
    {1, K::Command, ID_CHANGE_LETTERS, "Change Letters"},
    {1, K::Command, ID_SHOW_CHANGEABLES, "Show Changeables"},
    {1, K::Separator, 0, nullptr},
    {1, K::Command, ID_GRID, "Grid"},
    {1, K::Command, ID_EXPORT_QUALITY, "Export Quality"},
    {0, K::Popup, 0, "&Help"},
    {1, K::Command, ID_PDF_HELP, "PDF Help"},
    {1, K::Command, ID_APP_ABOUT, "&About Kelvasha..."},
};

// Repeats the document menu's cut, copy and paste rows. Because that menu is searched first, these
// rows never supply a command's name.
constexpr MenuItem kEditPopup[] = {
    {0, K::Popup, 0, "Edit"},
    {1, K::Command, ID_EDIT_CUT, "Cu&t\tCtrl+X"},
    {1, K::Command, ID_EDIT_COPY, "&Copy\tCtrl+C"},
    {1, K::Command, ID_EDIT_PASTE, "&Paste\tCtrl+V"},
};

}  // namespace

// Returns spans over static arrays, so callers may keep them. An unknown id gives an empty span,
// and a search over it finds nothing.
std::span<const MenuItem> LoadMenu(int id) {
    switch (id) {
        case IDR_MAINFRAME: return kMainMenu;
        case IDR_MYKELV_TYPE: return kDocumentMenu;
        case IDR_POPUP_EDIT: return kEditPopup;
        default: return {};
    }
}

}  // namespace res
