/*
 * Computes the page a view shows. LettersExtent gathers the boxes of undeleted letters, and of
 * their marks where drawn, into one logical box. PageTakingIn then widens the canvas rectangle to
 * take that box in, with a margin. Widened clamps each edge within the farthest edge and rounds it
 * away from the canvas.
 */
#include "view/page_extent.h"

#include <algorithm>
#include <cmath>

#include "metrics/glyph_metrics.h"
#include "view/box_extent.h"
#include "view/letter_box.h"

namespace {

bool DrawsMark(const Letters& letter) {
    return letter.m_hasMark && !letter.m_noSeparateMark && !letter.m_markDeleted;
}

// An edge moved out by the margin, within the farthest edge, in whole units.
int32_t Widened(float edge, float margin) {
    const float bounded = std::clamp(edge + margin, -kFarthestPageEdge, kFarthestPageEdge);
    // A left edge of 3.5 with margin -20 gives -16.5, floored to -17.
    return static_cast<int32_t>(margin < 0 ? std::floor(bounded) : std::ceil(bounded));
}

}  // namespace

std::optional<LogicalBox> LettersExtent(const WordList& words) {
    BoxExtent extent;
    for (const auto& word : words)
        for (const auto& letter : word->m_letters) {
            if (letter->m_deleted) continue;
            const platform::RectF box = LetterBoxOf(*letter);
            extent.Add(box.x, box.y, box.width, box.height);
            if (!DrawsMark(*letter)) continue;
            const GlyphMetrics mark = GetGlyphMetrics(letter->m_markKey, letter->m_markScale);
            // The mark's box is sized from its own key and scale, placed at its stored position
            // rather than the letter's.
            extent.Add(letter->m_markX, letter->m_markY, mark.boxWidth, mark.boxHeight);
        }
    return extent.Box();
}

platform::Rect PageTakingIn(platform::Size canvas, const std::optional<LogicalBox>& letters) {
    platform::Rect page{0, 0, canvas.cx, canvas.cy};
    if (!letters) return page;
    // min and max only widen: letters inside the canvas leave it at 0 to its size.
    page.left = std::min(page.left, Widened(letters->left, -kPageMargin));
    page.top = std::min(page.top, Widened(letters->top, -kPageMargin));
    page.right = std::max(page.right, Widened(letters->right, kPageMargin));
    page.bottom = std::max(page.bottom, Widened(letters->bottom, kPageMargin));
    return page;
}
