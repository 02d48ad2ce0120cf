// The canvas view's commands: each entry's id range, handler and update
// handler, and the symbol tools from their own table. An entry without a
// handler is a command that another part handles (the document saves, the
// letter-size list only selects); the view only decides whether it is enabled.
// The commands that change the letters or what is selected wait for the drag
// under way to end: disabled meanwhile, they do nothing, so that the drag
// lands where its frame shows, as one undo step.

#include "platform/base/ui_services.h"
#include "resources/command_ids.h"
#include "view/my_view.h"

namespace {

using Handler = void (CMyView::*)();
using UpdateHandler = void (CMyView::*)(platform::CmdUI&) const;

// Whether a command waits for the drag under way to end.
enum class DuringDrag : bool { Runs, Waits };
constexpr DuringDrag kRuns = DuringDrag::Runs;
constexpr DuringDrag kWaits = DuringDrag::Waits;

struct ViewCommand {
    int first;
    int last;
    Handler handler;
    UpdateHandler update;
    DuringDrag duringDrag;
};

// Columns: first id, last id, handler, update handler, during a drag.
constexpr ViewCommand kMessageMap[] = {
    {ID_RESIZE_SELECTED_WORDS, ID_RESIZE_SELECTED_WORDS, &CMyView::OnResizeSelectedWords,
     &CMyView::OnUpdateResizeSelectedWords, kWaits},
    {ID_EDIT_CUT, ID_EDIT_CUT, &CMyView::OnEditCut, &CMyView::OnUpdateNeedsSelection, kWaits},
    {ID_EDIT_COPY, ID_EDIT_COPY, &CMyView::OnEditCopy, &CMyView::OnUpdateNeedsSelection, kRuns},
    {ID_EDIT_PASTE, ID_EDIT_PASTE, &CMyView::OnEditPaste, &CMyView::OnUpdateEditPaste, kWaits},
    {ID_UNDO, ID_UNDO, &CMyView::OnEditUndo, &CMyView::OnUpdateEditUndo, kWaits},
    {ID_REDO, ID_REDO, &CMyView::OnEditRedo, &CMyView::OnUpdateEditRedo, kWaits},
    {ID_FILE_SAVE, ID_FILE_SAVE, nullptr, &CMyView::OnUpdateFileSave, kRuns},  // the document saves
    {ID_LETTER_SIZE, ID_LETTER_SIZE, nullptr, &CMyView::OnUpdateAlwaysEnabled, kRuns},  // the list selects
    {ID_EDIT_WORD, ID_EDIT_WORD, &CMyView::OnEditWord, &CMyView::OnUpdateNeedsSelection, kWaits},
    {ID_CHANGE_LETTERS, ID_CHANGE_LETTERS, &CMyView::OnChangeLetters, &CMyView::OnUpdateChangeLetters, kRuns},
    {ID_SHOW_CHANGEABLES, ID_SHOW_CHANGEABLES, &CMyView::OnShowChangeables, &CMyView::OnUpdateShowChangeables, kRuns},
    {ID_LOCK_LETTERS, ID_LOCK_LETTERS, &CMyView::OnLockLetters, &CMyView::OnUpdateNeedsSelection, kWaits},
    {ID_UNLOCK_LETTERS, ID_UNLOCK_LETTERS, &CMyView::OnUnlockLetters, &CMyView::OnUpdateUnlockLetters, kWaits},
    {ID_DELETE_LETTERS, ID_DELETE_LETTERS, &CMyView::OnDeleteLetters, &CMyView::OnUpdateNeedsSelection, kWaits},
    {ID_SELECT_ALL, ID_SELECT_ALL, &CMyView::OnSelectAll, &CMyView::OnUpdateSelectAll, kWaits},
    {ID_DESELECT_ALL, ID_DESELECT_ALL, &CMyView::DeselectAll, &CMyView::OnUpdateSelectAll, kWaits},
    {ID_GUIDE_MODE, ID_GUIDE_MODE, &CMyView::OnGuideMode, &CMyView::OnUpdateGuideMode, kRuns},
    {ID_EXPORT_SELECTION_EMF, ID_EXPORT_SELECTION_EMF, &CMyView::ExportSelectionEmf, &CMyView::OnUpdateNeedsSelection, kRuns},
    {ID_EXPORT_SELECTION_PNG, ID_EXPORT_SELECTION_PNG, &CMyView::ExportSelectionPng,
     &CMyView::OnUpdateExportSelectionPng, kRuns},
    {ID_EXPORT_SELECTION_SVG, ID_EXPORT_SELECTION_SVG, &CMyView::ExportSelectionSvg, &CMyView::OnUpdateNeedsSelection, kRuns},
    {ID_EXPORT_PNG, ID_EXPORT_PNG, &CMyView::OnExportPng, &CMyView::OnUpdateAlwaysEnabled, kRuns},
    {ID_EXPORT_EMF, ID_EXPORT_EMF, &CMyView::OnExportEmf, &CMyView::OnUpdateAlwaysEnabled, kRuns},
    {ID_EXPORT_SVG, ID_EXPORT_SVG, &CMyView::OnExportSvg, &CMyView::OnUpdateAlwaysEnabled, kRuns},
};

}  // namespace

void CMyView::ConnectMessageMap() {
    for (const ViewCommand& entry : kMessageMap) {
        const bool waits = entry.duringDrag == kWaits;
        if (entry.handler)
            OnCommandRange(entry.first, entry.last, [this, handler = entry.handler, waits](int) {
                if (!(waits && IsDragging())) (this->*handler)();
            });
        if (entry.update)
            OnUpdateRange(entry.first, entry.last,
                          [this, update = entry.update, waits](platform::CmdUI& cmdUI, int) {
                              (this->*update)(cmdUI);
                              if (waits && IsDragging()) cmdUI.Enable(false);
                          });
    }
    ConnectSymbolTools();
}
