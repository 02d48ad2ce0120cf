/*
 * Keeps the string table as a constant array of id and text pairs and answers lookups by a linear
 * scan. A command's entry holds a status-line prompt, then after a line feed a short tooltip.
 * TooltipOf takes that second part, and CommandName falls back on it when a command has no menu
 * text.
 */
#include "resources/strings.h"

#include <array>
#include <utility>

#include "resources/command_ids.h"

namespace res {

namespace {

struct StringEntry {
    int id;
    std::string_view text;
};

// No id appears twice, so the scan's first match is the only one. An entry without a line feed,
// such as the type-mode text, serves whole as the tooltip.
constexpr std::array kStrings = {
    // id, text
    StringEntry{IDP_OLE_INIT_FAILED,
                "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    StringEntry{IDS_TOOLBAR_STANDARD, "Standard"},
    StringEntry{IDS_TOOLBAR_CUSTOMIZE, "Customize..."},
    StringEntry{IDS_MAIN_TITLE, "Kelvasha"},
    StringEntry{ID_WINDOW_MANAGER, "&Windows..."},
    StringEntry{IDS_DOCUMENT_STRING, "\nMyKelv\nMyKelv\n\n\nMyKelv.Document\nMyKelv.Document"},
    StringEntry{IDS_EDIT_MENU, "Edit"},
    StringEntry{AFX_IDS_APP_TITLE, "Kelvasha"},
    StringEntry{ID_FILE_NEW, "Create a new document\nNew"},
    StringEntry{ID_FILE_OPEN, "Open an existing document\nOpen"},
    StringEntry{ID_FILE_SAVE, "Save the active document\nSave"},
    StringEntry{ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    StringEntry{ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    StringEntry{ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    StringEntry{ID_TYPE_MODE, "Type (Right Click)"},
    StringEntry{ID_ZOOM_IN, "Zoom In(Ctrl+Middle Mouse Button)"},
    StringEntry{ID_ZOOM_OUT, "Zoom Out(Ctrl+Middle Mouse Button)"},
    StringEntry{ID_SHOW_FULL_PAGE, "Show Full Page"},
    StringEntry{ID_RESIZE_SELECTED_WORDS, "ReSize Selected Words"},
    StringEntry{ID_UNDO, "Undo Last Action"},
    StringEntry{ID_REDO, "Redo Last Undo Action"},
    StringEntry{ID_SYMBOL_1, "Symbol1"},
    StringEntry{ID_SYMBOL_2, "Symbol 2"},
    StringEntry{ID_EDIT_WORD, "Edit Word By Right Click"},
    StringEntry{ID_SHOW_CHANGEABLES, "Display Changeable Letters"},
    StringEntry{ID_CHANGE_LETTERS, "Change Letter Shape(Right Click)"},
    StringEntry{ID_EXPORT_SELECTION_EMF, "export as emf file"},
    StringEntry{ID_LOCK_LETTERS, "Lock Selected Letters"},
    StringEntry{ID_UNLOCK_LETTERS, "Unlock All Letters"},
    StringEntry{ID_DELETE_LETTERS, "Delete Selected Letters"},
    StringEntry{ID_PDF_HELP, "Help"},
    StringEntry{ID_EXPORT_QUALITY, "Export Quality Setting"},
    StringEntry{ID_DESELECT_ALL, "DeSelect All"},
    StringEntry{ID_APP_ABOUT, "Kelvasha 2.0"},
};

}  // namespace

// The returned views point into string literals of static storage, so they stay valid after the
// call. A missing id returns an empty view.
std::string_view LoadString(int id) {
    for (const auto& entry : kStrings)
        if (entry.id == id) return entry.text;
    return {};
}

// For "Create a new document\nNew" the line feed sits at index 21, so the result is "New". A text
// with no line feed, including an empty one from a LoadString miss, comes back unchanged.
std::string_view TooltipOf(std::string_view text) {
    size_t cut = text.find('\n');
    return cut == std::string_view::npos ? text : text.substr(cut + 1);
}

}  // namespace res
