/*
 * Lists the command behind each slot of the standard and symbol toolbars, with each toolbar's
 * button image size, and returns them together by toolbar id. A slot holding kSeparator, which is
 * 0 and matches no command id here, stands for a separator instead of a button.
 */
#include "resources/toolbars.h"

#include "resources/command_ids.h"

namespace res {

namespace {

constexpr int kStandardSlots[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, kSeparator,
    ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, kSeparator,
    ID_LETTER_SIZE, kSeparator,  // replaced by the letter-size combo
    ID_TYPE_MODE, kSeparator,
    ID_ZOOM_IN, ID_ZOOM_OUT, ID_SHOW_FULL_PAGE, kSeparator,
    ID_UNDO, ID_REDO, kSeparator,
    ID_GUIDE_MODE, ID_EDIT_WORD, ID_SHOW_CHANGEABLES, ID_CHANGE_LETTERS, ID_RESIZE_SELECTED_WORDS, kSeparator,
    ID_EXPORT_SELECTION_PNG, ID_EXPORT_SELECTION_EMF, ID_EXPORT_SELECTION_SVG, kSeparator,
    ID_LOCK_LETTERS, ID_UNLOCK_LETTERS, kSeparator,
    ID_DELETE_LETTERS, kSeparator,
    ID_APP_ABOUT,
};

// These are the thirty ID_SYMBOL_* commands in order. SymbolName counts only non-separator slots,
// so 32853, which comes after the separator, is "Symbol 29".
constexpr int kSymbolSlots[] = {
    32787, 32788, 32789, 32790, 32791, 32792, 32793, 32794, 32795, 32796,
    32797, 32798, 32799, 32800, 32801, 32802, 32803, 32804, 32805, 32843,
    32844, 32846, 32847, 32848, 32849, 32850, 32851, 32852, kSeparator, 32853,
    32854,
};

constexpr int kStandardImageWidth = 30;
constexpr int kStandardImageHeight = 29;
constexpr int kSymbolImageWidth = 30;
constexpr int kSymbolImageHeight = 24;

}  // namespace

// Any id other than 129 or 128 yields a zero image size and no slots.
ToolbarResource LoadToolbar(int id) {
    switch (id) {
        case IDR_STANDARD_TOOLBAR: return {kStandardImageWidth, kStandardImageHeight, kStandardSlots};
        case IDR_SYMBOL_TOOLBAR: return {kSymbolImageWidth, kSymbolImageHeight, kSymbolSlots};
        default: return {0, 0, {}};
    }
}

}  // namespace res
