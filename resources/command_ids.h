/*
 * Gives each resource and command its number as one constant, shared by the menu, toolbar, string,
 * dialog and accelerator tables and by CommandName, which looks a command up in each of them by
 * these values. A number can repeat across kinds: 128 names the main menu, the symbol toolbar and
 * a string. This works because each table is reached only through its own loader, such as LoadMenu
 * or LoadToolbar.
 */
#pragma once
// Command, menu, toolbar, string and dialog ids of the program, with the
// numbers the menus, toolbars, accelerators and settings rely on.

// Menus, toolbars and accelerator tables.
inline constexpr int IDR_MAINFRAME = 128;     // menu without a document
// LoadMenu and LoadAccelerators both take this number, so one id selects both the document
// window's menu and its key table.
inline constexpr int IDR_MYKELV_TYPE = 130;   // menu and accelerators of a document window
inline constexpr int IDR_POPUP_EDIT = 119;    // the view's context menu
inline constexpr int IDR_SYMBOL_TOOLBAR = 128;
inline constexpr int IDR_STANDARD_TOOLBAR = 129;

// Strings.
inline constexpr int IDP_OLE_INIT_FAILED = 100;
inline constexpr int IDS_TOOLBAR_STANDARD = 124;
inline constexpr int IDS_TOOLBAR_CUSTOMIZE = 125;
inline constexpr int IDS_MAIN_TITLE = 128;
inline constexpr int IDS_DOCUMENT_STRING = 130;
inline constexpr int IDS_EDIT_MENU = 306;
inline constexpr int AFX_IDS_APP_TITLE = 57344;

// Dialogs and their controls.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_ENTER_TEXT = 310;
inline constexpr int IDD_EXPORT_QUALITY = 342;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_TEXT_EDIT = 1005;
inline constexpr int IDC_QUALITY_SLIDER = 1009;
inline constexpr int IDC_QUALITY_TEXT = 1010;
inline constexpr int IDC_PEN_COMBO = 1011;

// Framework commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;
// The recent-file ids run without a gap from 57616 to 57619, but the menus carry only the first,
// in a single RecentFiles row.
inline constexpr int ID_FILE_MRU_LAST = 57619;  // four recent files
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;

// Frame commands.
inline constexpr int ID_VIEW_CUSTOMIZE = 126;
inline constexpr int ID_WINDOW_MANAGER = 131;
// The looks take the fifteen ids from 205 to 219, both ends included.
inline constexpr int ID_VIEW_APPLOOK_FIRST = 205;
inline constexpr int ID_VIEW_APPLOOK_LAST = 219;
inline constexpr int ID_TYPE_MODE = 32771;
inline constexpr int ID_ZOOM_IN = 32772;
inline constexpr int ID_ZOOM_OUT = 32775;
inline constexpr int ID_SHOW_FULL_PAGE = 32777;
inline constexpr int ID_PDF_HELP = 32822;
inline constexpr int ID_EXPORT_QUALITY = 32835;
inline constexpr int ID_GRID = 32870;

// View commands.
inline constexpr int ID_RESIZE_SELECTED_WORDS = 32780;
inline constexpr int ID_UNDO = 32782;
inline constexpr int ID_REDO = 32783;
inline constexpr int ID_EDIT_WORD = 32807;
inline constexpr int ID_SHOW_CHANGEABLES = 32808;
inline constexpr int ID_CHANGE_LETTERS = 32809;
inline constexpr int ID_EXPORT_SELECTION_PNG = 32810;
inline constexpr int ID_EXPORT_SELECTION_EMF = 32815;
inline constexpr int ID_LOCK_LETTERS = 32816;
inline constexpr int ID_UNLOCK_LETTERS = 32817;
inline constexpr int ID_DELETE_LETTERS = 32819;
inline constexpr int ID_DESELECT_ALL = 32838;
inline constexpr int ID_GUIDE_MODE = 32840;
inline constexpr int ID_EXPORT_SELECTION_SVG = 32855;
inline constexpr int ID_EXPORT_SVG = 32875;
inline constexpr int ID_EXPORT_PNG = 32916;
inline constexpr int ID_SELECT_ALL = 32920;
inline constexpr int ID_EXPORT_EMF = 38819;
inline constexpr int ID_LETTER_SIZE = 37786;

// The thirty symbol tools: 32787 to 32805, 32843, 32844 and 32846 to 32854.
inline constexpr int ID_SYMBOL_1 = 32787;
inline constexpr int ID_SYMBOL_2 = 32788;
inline constexpr int ID_SYMBOL_19 = 32805;
inline constexpr int ID_SYMBOL_20 = 32843;
inline constexpr int ID_SYMBOL_21 = 32844;
inline constexpr int ID_SYMBOL_22 = 32846;
inline constexpr int ID_SYMBOL_30 = 32854;
