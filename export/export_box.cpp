/*
 * Picks the letters an export takes and measures the canvas box they cover. WholeCompositionBox
 * feeds each undeleted drawn letter, and its mark at the mark's scale, into an Extent that widens
 * a running rectangle. BoxFault then checks that rectangle for a finite, positive size.
 */
#include "export/export_box.h"

#include <algorithm>
#include <cmath>

#include "metrics/glyph_metrics.h"

namespace exporter {

namespace {

// Checks the far edges too: for x 3e38 and width 3e38, the sum overflows to infinity and the box
// is refused.
bool Finite(float x, float y, float width, float height) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(x + width) && std::isfinite(y + height);
}

// The running extremes of the boxes added; an edge at 0 is an edge like any other.
class Extent {
public:
    void Add(float x, float y, float width, float height) {
        if (!Finite(x, y, width, height)) return;
        const ExportBox added{x, y, x + width, y + height};
        // The first box is taken as it is, not merged with a zero box, so the extent need not
        // reach the origin.
        if (!box_) {
            box_ = added;
            return;
        }
        box_ = ExportBox{std::min(box_->left, added.left), std::min(box_->top, added.top),
                         std::max(box_->right, added.right), std::max(box_->bottom, added.bottom)};
    }
    const std::optional<ExportBox>& Box() const { return box_; }

private:
    std::optional<ExportBox> box_;
};

constexpr int kNoGlyph = -1;

}  // namespace

bool IsExported(const Letters& letter, LetterChoice choice) {
    if (letter.m_deleted) return false;
    // Selection and locking matter only for Selected; Undeleted takes locked and unselected
    // letters alike.
    return choice == LetterChoice::Undeleted || (letter.m_selected && !letter.m_locked);
}

bool HasDrawnMark(const Letters& letter) {
    return letter.m_hasMark && !letter.m_markDeleted && !letter.m_noSeparateMark;
}

std::optional<ExportBox> WholeCompositionBox(const WordList& words) {
    Extent extent;
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) {
            if (letter->m_deleted || letter->m_glyphKey == kNoGlyph) continue;
            extent.Add(letter->m_x, letter->m_y, letter->m_metrics.boxWidth, letter->m_metrics.boxHeight);
            // A negative mark key is skipped like a deleted mark; the mark's size comes from its
            // own key and m_markScale.
            if (letter->m_markKey < 0 || letter->m_markDeleted) continue;
            const GlyphMetrics mark = GetGlyphMetrics(letter->m_markKey, letter->m_markScale);
            extent.Add(letter->m_markX, letter->m_markY, mark.boxWidth, mark.boxHeight);
        }
    return extent.Box();
}

std::optional<const char*> BoxFault(const ExportBox& box) {
    // A side is finite only when both its edges are.
    if (!std::isfinite(box.Width()) || !std::isfinite(box.Height()))
        return "The letters to export cover no area that can be drawn.";
    // A box from one zero-width letter, with left 10 and right 10, has width 0 and is refused
    // here.
    if (box.Width() <= 0 || box.Height() <= 0) return "The letters to export have no width or no height.";
    return std::nullopt;
}

}  // namespace exporter
