// Clearing the selection, and repainting the area that it covered.

#include "metrics/glyph_metrics.h"
#include "view/device_units.h"
#include "view/finite_box.h"
#include "view/my_view.h"

namespace {

// Client pixels of repaint around a changed selection.
constexpr float kSelectionPadding = 10.0f;

// The running extremes of boxes with finite edges; empty until such a box is added.
class Extent {
public:
    void Add(float x, float y, float width, float height) {
        if (!HasFiniteEdges(x, y, width, height)) return;
        if (!any_) {
            box_ = {.right = x + width, .left = x, .top = y, .bottom = y + height};
            any_ = true;
            return;
        }
        box_.right = std::max(box_.right, x + width);
        box_.left = std::min(box_.left, x);
        box_.top = std::min(box_.top, y);
        box_.bottom = std::max(box_.bottom, y + height);
    }
    bool Empty() const { return !any_; }
    const LogicalBox& Box() const { return box_; }

private:
    LogicalBox box_;
    bool any_ = false;
};

}  // namespace

void CMyView::DeselectAll() {
    Extent covered;
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters) {
            if (!letter->m_selected && !letter->m_markSelected) continue;
            covered.Add(letter->m_x, letter->m_y, letter->m_metrics.boxWidth, letter->m_metrics.boxHeight);
            if (letter->m_markKey >= 0) {
                const GlyphMetrics mark = GetGlyphMetrics(letter->m_markKey, letter->m_scale);
                covered.Add(letter->m_markX, letter->m_markY, mark.boxWidth, mark.boxHeight);
            }
            letter->m_selected = false;
            letter->m_markSelected = false;
        }
    if (!covered.Empty()) InvalidatePadded(ToDevice(covered.Box()));
}

void CMyView::InvalidatePadded(const DeviceBox& box) {
    if (!GetWindow()) return;
    GetWindow()->InvalidateRect({TruncToInt(box.left - kSelectionPadding), TruncToInt(box.top - kSelectionPadding),
                                 TruncToInt(box.right + kSelectionPadding),
                                 TruncToInt(box.bottom + kSelectionPadding)},
                                true);
}
