/*
 * Maps key chords to command ids for the document menu resource. Cut, Copy and Paste each have two
 * chords. LoadAccelerators returns the table only for IDR_MYKELV_TYPE and an empty span for any
 * other id.
 */
#include "resources/accelerators.h"

#include "resources/command_ids.h"

namespace res {

namespace {

// keys, command
constexpr Accelerator kDocumentKeys[] = {
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+Z", ID_UNDO},
    {"Ctrl+Shift+Z", ID_REDO},
    {"Ctrl+X", ID_EDIT_CUT},
    {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+Ins", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},
    {"Shift+Ins", ID_EDIT_PASTE},
    {"Alt+A", ID_TYPE_MODE},
    {"Alt+Z", ID_EDIT_WORD},
    {"Ctrl+A", ID_SELECT_ALL},
    {"Ctrl+D", ID_DESELECT_ALL},
    {"Alt+V", ID_LOCK_LETTERS},
    {"Alt+B", ID_UNLOCK_LETTERS},
    {"Alt+C", ID_CHANGE_LETTERS},
    {"Alt+X", ID_SHOW_CHANGEABLES},
    {"Ctrl+T", ID_RESIZE_SELECTED_WORDS},
};

}  // namespace

std::span<const Accelerator> LoadAccelerators(int id) {
    // The span views the static table, so it stays valid for the program's whole run.
    if (id == IDR_MYKELV_TYPE) return kDocumentKeys;
    return {};
}

}  // namespace res
