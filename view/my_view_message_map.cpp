// The canvas view's commands: each entry's id range, handler and update
// handler, and the symbol tools from their own table. An entry without a
// handler is a command that another part handles (the document saves, the
// letter-size list only selects); the view only decides whether it is enabled.

#include "platform/base/ui_services.h"
#include "resources/command_ids.h"
#include "view/my_view.h"

namespace {

using Handler = void (CMyView::*)();
using UpdateHandler = void (CMyView::*)(platform::CmdUI&) const;

struct ViewCommand {
    int first;
    int last;
    Handler handler;
    UpdateHandler update;
};

// Columns: first id, last id, handler, update handler.
constexpr ViewCommand kMessageMap[] = {
    {ID_RESIZE_SELECTED_WORDS, ID_RESIZE_SELECTED_WORDS, &CMyView::OnResizeSelectedWords,
     &CMyView::OnUpdateResizeSelectedWords},
    {ID_EDIT_CUT, ID_EDIT_CUT, &CMyView::OnEditCut, &CMyView::OnUpdateNeedsSelection},
    {ID_EDIT_COPY, ID_EDIT_COPY, &CMyView::OnEditCopy, &CMyView::OnUpdateNeedsSelection},
    {ID_EDIT_PASTE, ID_EDIT_PASTE, &CMyView::OnEditPaste, &CMyView::OnUpdateEditPaste},
    {ID_UNDO, ID_UNDO, &CMyView::OnEditUndo, &CMyView::OnUpdateEditUndo},
    {ID_REDO, ID_REDO, &CMyView::OnEditRedo, &CMyView::OnUpdateEditRedo},
    {ID_FILE_SAVE, ID_FILE_SAVE, nullptr, &CMyView::OnUpdateFileSave},  // the document saves
    {ID_LETTER_SIZE, ID_LETTER_SIZE, nullptr, &CMyView::OnUpdateAlwaysEnabled},  // the list selects
    {ID_EDIT_WORD, ID_EDIT_WORD, &CMyView::OnEditWord, &CMyView::OnUpdateNeedsSelection},
    {ID_CHANGE_LETTERS, ID_CHANGE_LETTERS, &CMyView::OnChangeLetters, &CMyView::OnUpdateChangeLetters},
    {ID_SHOW_CHANGEABLES, ID_SHOW_CHANGEABLES, &CMyView::OnShowChangeables, &CMyView::OnUpdateShowChangeables},
    {ID_LOCK_LETTERS, ID_LOCK_LETTERS, &CMyView::OnLockLetters, &CMyView::OnUpdateNeedsSelection},
    {ID_UNLOCK_LETTERS, ID_UNLOCK_LETTERS, &CMyView::OnUnlockLetters, &CMyView::OnUpdateUnlockLetters},
    {ID_DELETE_LETTERS, ID_DELETE_LETTERS, &CMyView::OnDeleteLetters, &CMyView::OnUpdateNeedsSelection},
    {ID_SELECT_ALL, ID_SELECT_ALL, &CMyView::OnSelectAll, &CMyView::OnUpdateSelectAll},
    {ID_DESELECT_ALL, ID_DESELECT_ALL, &CMyView::OnDeselectAll, &CMyView::OnUpdateSelectAll},
    {ID_GUIDE_MODE, ID_GUIDE_MODE, &CMyView::OnGuideMode, &CMyView::OnUpdateGuideMode},
    {ID_EXPORT_SELECTION_EMF, ID_EXPORT_SELECTION_EMF, &CMyView::ExportSelectionEmf, &CMyView::OnUpdateNeedsSelection},
    {ID_EXPORT_SELECTION_PNG, ID_EXPORT_SELECTION_PNG, &CMyView::ExportSelectionPng,
     &CMyView::OnUpdateExportSelectionPng},
    {ID_EXPORT_SELECTION_SVG, ID_EXPORT_SELECTION_SVG, &CMyView::ExportSelectionSvg, &CMyView::OnUpdateNeedsSelection},
    {ID_EXPORT_PNG, ID_EXPORT_PNG, &CMyView::OnExportPng, &CMyView::OnUpdateAlwaysEnabled},
    {ID_EXPORT_EMF, ID_EXPORT_EMF, &CMyView::OnExportEmf, &CMyView::OnUpdateAlwaysEnabled},
    {ID_EXPORT_SVG, ID_EXPORT_SVG, &CMyView::OnExportSvg, &CMyView::OnUpdateAlwaysEnabled},
};

}  // namespace

void CMyView::ConnectMessageMap() {
    for (const ViewCommand& entry : kMessageMap) {
        if (entry.handler)
            OnCommandRange(entry.first, entry.last, [this, handler = entry.handler](int) { (this->*handler)(); });
        if (entry.update)
            OnUpdateRange(entry.first, entry.last,
                          [this, update = entry.update](platform::CmdUI& cmdUI, int) { (this->*update)(cmdUI); });
    }
    ConnectSymbolTools();
}
