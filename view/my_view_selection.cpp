// The selection box of the view: clearing the selection, recomputing the box
// from the selected letters, and repainting the area that changed; and the
// edits, after which it is recomputed.

#include "view/device_units.h"
#include "view/my_view.h"

namespace {

// Client pixels of repaint around a changed selection.
constexpr float kSelectionPadding = 10.0f;

}  // namespace

void CMyView::DeselectAll() {
    if (const std::optional<LogicalBox> covered = selection_.Clear(Words())) InvalidatePadded(ToDevice(*covered));
}

void CMyView::CalcSelectionBox() { selection_.Recompute(Words()); }

void CMyView::CalcSelectedWordsBox() { selection_.ExtendToWholePieces(Words()); }

void CMyView::AfterEdit() {
    selection_.Recompute(Words());
    FitPageToLetters();
    InvalidateView();
}

void CMyView::ApplyEdit(const Composition::Edit& edit, std::optional<uint64_t> run) {
    composition_.Apply(edit, run);
    AfterEdit();
}

bool CMyView::AddPieces(WordList pieces, const Composition::Prepare& prepare, const Composition::Arrange& arrange) {
    if (const std::optional<std::string> refusal = composition_.Add(std::move(pieces), prepare, arrange)) {
        services_.ShowError(*refusal);
        return false;
    }
    AfterEdit();
    return true;
}

void CMyView::ApplyToLetters(void (*edit)(WordList&)) {
    ApplyEdit([edit](WordList& words) {
        edit(words);
        return true;
    });
}

void CMyView::InvalidatePadded(const DeviceBox& box) {
    if (!GetWindow()) return;
    GetWindow()->InvalidateRect({TruncToInt(box.left - kSelectionPadding), TruncToInt(box.top - kSelectionPadding),
                                 TruncToInt(box.right + kSelectionPadding), TruncToInt(box.bottom + kSelectionPadding)},
                                true);
}
