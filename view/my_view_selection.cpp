// The selection box of the view: clearing the selection, recomputing the box
// from the selected letters, and repainting the area that changed.

#include "view/device_units.h"
#include "view/my_view.h"
#include "view/selection.h"

namespace {

// Client pixels of repaint around a changed selection.
constexpr float kSelectionPadding = 10.0f;

}  // namespace

void CMyView::DeselectAll() {
    if (const std::optional<LogicalBox> covered = ClearSelection(m_words)) InvalidatePadded(ToDevice(*covered));
}

// Without a selected letter the logical box becomes empty and the client
// box stays where it was.
void CMyView::CalcSelectionBox() {
    const std::optional<LogicalBox> box = SelectedLettersBox(m_words);
    m_selection.m_selBoxLogical = {};
    if (box) SetSelectionBox(*box);
}

void CMyView::CalcSelectedWordsBox() {
    if (!m_selection.Exists()) return;
    const std::optional<LogicalBox> box = ExtendSelectionToWords(m_words);
    m_selection.m_selBoxLogical = {};
    if (!box) return;
    SetSelectionBox(*box);
    m_selection.m_hasSelBox = 1;
}

void CMyView::SetSelectionBox(const LogicalBox& box) {
    m_selection.m_selBoxLogical = box;
    m_selection.m_selBoxDevice = ToDevice(box);
}

void CMyView::OnZoomChanged() {
    if (m_selection.Exists()) m_selection.m_selBoxDevice = ToDevice(m_selection.m_selBoxLogical);
}

void CMyView::InvalidatePadded(const DeviceBox& box) {
    if (!GetWindow()) return;
    GetWindow()->InvalidateRect({TruncToInt(box.left - kSelectionPadding), TruncToInt(box.top - kSelectionPadding),
                                 TruncToInt(box.right + kSelectionPadding), TruncToInt(box.bottom + kSelectionPadding)},
                                true);
}
