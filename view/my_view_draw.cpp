// The canvas's paint: the first paints size the page; then the grid and the
// glyphs go through the zoom mapping, and every box, outline, handle and
// guide line is drawn in client pixels on the client area. A letter or mark
// without a finite box draws nothing.

#include <cmath>

#include "glyphs/glyph_set.h"
#include "metrics/glyph_metrics.h"
#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/image.h"
#include "view/device_units.h"
#include "view/feedback_pens.h"
#include "view/finite_box.h"
#include "view/letter_box.h"
#include "view/my_view.h"

namespace {

using platform::gfx::Color;
using platform::gfx::Pen;
using platform::gfx::PenStyle;

const Pen kGridPen{PenStyle::Dot, 1, Color{230, 230, 230}};
const Pen kSelectionPen{PenStyle::Dot, 0, Color{255, 0, 0}};
const Pen kShapeAlternatesPen{PenStyle::Solid, 0, Color{0, 182, 0}};
const Pen kStretchAlternatePen{PenStyle::Solid, 0, Color{255, 40, 255}};
const Pen kBothAlternatesPen{PenStyle::Solid, 1, Color{255, 140, 0}};
const Pen kHighlightPen{PenStyle::Solid, 0, Color{0, 0, 255}};
const Pen kHandlePen{PenStyle::Solid, 0, Color{0, 0, 0}};
const Pen kGuidePen{PenStyle::Solid, 0, Color{0, 0, 255}};

constexpr int32_t kGridColumn = 80;
constexpr int32_t kGridRow = 40;

// The first multiple of `step` at or after `edge`.
int32_t FirstGridLine(int32_t edge, int32_t step) {
    const int32_t below = edge / step * step;
    return below < edge ? below + step : below;
}
// A remembered canvas side is used only when larger than this.
constexpr int32_t kSmallestRememberedSide = 500;
// The countdown value at the paint that records the measured size.
constexpr int32_t kRecordingPaint = 1;
constexpr float kHandleHalfWidth = 10.0f;
constexpr float kHandleHalfHeight = 5.0f;
// How long the note of glyphs drawn coarser stays after the last paint that
// drew them so.
constexpr int kDrawnCoarserNoteMs = 10000;

}  // namespace

// A glyph drawn coarser is named in the status bar after the paint, at every
// paint that shows it so.
void CMyView::OnDraw(Surface& dc) {
    const platform::gfx::CoarserNotes drawnCoarser;
    DrawPage(dc);
    if (!drawnCoarser.Sources().empty())
        services_.ShowStatusAfterPaint(platform::gfx::CoarserText(platform::gfx::FileNamesOf(drawnCoarser.Sources())),
                                       kDrawnCoarserNoteMs);
}

void CMyView::DrawPage(Surface& dc) {
    SizeCanvas();
    OnPrepareDC(dc);
    if (!GetWindow()) return;
    auto client = GetWindow()->GetClientDC();
    DrawGrid(dc);
    client->SelectHollowBrush();
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters)
            if (!letter->m_deleted) DrawLetter(dc, *client, *letter);
    // The resize frame while no drag draws one of its own: the inverting
    // feedback of a drag expects only its own frame on the screen.
    const bool dragDrawsFrame = std::holds_alternative<MoveDrag>(drag_) || std::holds_alternative<ResizeDrag>(drag_);
    if (selection_.ResizeMode() && !dragDrawsFrame) {
        DrawResizeFrame(*client, selection_.SelBoxDevice(), true);
    }
    DrawGuideLines(*client);
    DrawDragFeedback(*client);
}

// The first paints fit the page to the remembered canvas size, or to the
// client area, whose size the second paint records for every later view.
void CMyView::SizeCanvas() {
    if (m_sizingPaints <= 0) return;
    --m_sizingPaints;
    const platform::Size remembered = services_.FirstLaunchSize();
    if (remembered.cx > kSmallestRememberedSide && remembered.cy > kSmallestRememberedSide) {
        SetZoomSizes(remembered.cx, remembered.cy);
    } else {
        const Rect client = GetClientRect();
        SetZoomSizes(client.Width(), client.Height());
        if (m_sizingPaints == kRecordingPaint) services_.StoreFirstLaunchSize({client.Width(), client.Height()});
    }
    FitPageToLetters();
}

// The grid's lines lie on whole multiples of its steps from the canvas's
// origin and span the page.
void CMyView::DrawGrid(Surface& dc) const {
    dc.SelectPen(kGridPen);
    if (m_grid != 1) return;
    const Rect page = PageBox();
    for (int32_t x = FirstGridLine(page.left, kGridColumn); x < page.right; x += kGridColumn) {
        dc.MoveTo({x, page.top});
        dc.LineTo({x, page.bottom});
    }
    for (int32_t y = FirstGridLine(page.top, kGridRow); y < page.bottom; y += kGridRow) {
        dc.MoveTo({page.left, y});
        dc.LineTo({page.right, y});
    }
}

void CMyView::DrawLetter(Surface& dc, Surface& client, const Letters& letter) const {
    if (!HasFiniteEdges(letter.m_x, letter.m_y, letter.m_metrics.boxWidth, letter.m_metrics.boxHeight)) return;
    if (const platform::gfx::Image* image = services_.Glyphs().GetGlyphImage(letter.m_glyphKey))
        dc.DrawImage(*image, {letter.m_x, letter.m_y, letter.m_metrics.boxWidth, letter.m_metrics.boxHeight});
    DrawLetterBoxes(client, letter);
    DrawMark(dc, client, letter);
}

void CMyView::DrawLetterBoxes(Surface& client, const Letters& letter) const {
    if (letter.m_locked || std::holds_alternative<MoveDrag>(drag_) || selection_.ResizeMode()) return;
    const bool shapes = letter.m_hasShapeAlternates;
    const bool stretch = letter.m_hasStretchAlternate;
    const bool selected = letter.m_selected;
    const bool show = m_showChangeables != 0;
    // In drawing order: each later box covers the earlier ones.
    const struct {
        bool drawn;
        const Pen& pen;
    } boxes[] = {
        {selected, kSelectionPen},
        {show && shapes && !stretch && !selected, kShapeAlternatesPen},
        {show && stretch && !shapes, kStretchAlternatePen},
        {show && shapes && stretch && !selected, kBothAlternatesPen},
        {show && letter.m_highlight && !selected, kHighlightPen},
    };
    const platform::RectF logical = LetterBoxOf(letter);
    const Rect box = DeviceRect(logical.x, logical.y, logical.width, logical.height);
    for (const auto& each : boxes) {
        if (!each.drawn) continue;
        client.SelectPen(each.pen);
        client.Rectangle(box);
    }
}

void CMyView::DrawMark(Surface& dc, Surface& client, const Letters& letter) const {
    if (!letter.m_hasMark || letter.m_noSeparateMark || letter.m_markDeleted) return;
    const GlyphMetrics mark = GetGlyphMetrics(letter.m_markKey, letter.m_markScale);
    if (!HasFiniteEdges(letter.m_markX, letter.m_markY, mark.boxWidth, mark.boxHeight)) return;
    if (const platform::gfx::Image* image = services_.Glyphs().GetGlyphImage(letter.m_markKey))
        dc.DrawImage(*image, {letter.m_markX, letter.m_markY, mark.boxWidth, mark.boxHeight});
    if (!letter.m_markSelected || letter.m_locked || selection_.ResizeMode()) return;
    if (std::holds_alternative<MarkDrag>(drag_) || std::holds_alternative<MoveDrag>(drag_)) return;
    client.SelectPen(kSelectionPen);
    client.Rectangle(DeviceRect(letter.m_markX, letter.m_markY, mark.boxWidth, mark.boxHeight));
}

void CMyView::DrawResizeFrame(Surface& client, const DeviceBox& frame, bool handles) const {
    client.SelectPen(kResizeFramePen);
    client.Rectangle(frame.Truncated());
    if (!handles) return;
    const float centre = frame.left + std::fabs(frame.left - frame.right) * 0.5f;
    client.SelectPen(kHandlePen);
    for (float edge : {frame.top, frame.bottom})
        client.Rectangle({TruncToInt(centre - kHandleHalfWidth), TruncToInt(edge - kHandleHalfHeight),
                          TruncToInt(centre + kHandleHalfWidth), TruncToInt(edge + kHandleHalfHeight)});
}

// Each guide line spans the page from its left to its right edge.
void CMyView::DrawGuideLines(Surface& client) const {
    const platform::Size zoomed = ZoomedPageSize();
    if (UnzoomedSize().cy == 0) return;
    const Rect page = PageBox();
    const int32_t left = TruncToInt(LogicalToClientX(float(page.left)));
    const int32_t right = TruncToInt(LogicalToClientX(float(page.right)));
    const int32_t scroll = GetScrollPosition().y;
    for (const Point& guide : m_guideLines) {
        const int32_t clientY =
            ClampToInt((int64_t(guide.y) - page.top) * zoomed.cy / UnzoomedSize().cy - scroll);
        client.SelectPen(kGuidePen);
        client.MoveTo({left, clientY});
        client.LineTo({right, clientY});
    }
}

platform::Rect CMyView::DeviceRect(float x, float y, float width, float height) const {
    const float left = LogicalToClientX(x);
    const float top = LogicalToClientY(y);
    return {TruncToInt(left), TruncToInt(top), TruncToInt(left + ZoomScale() * width),
            TruncToInt(top + ZoomScale() * height)};
}

DeviceBox CMyView::ToDevice(const LogicalBox& box) const {
    return {.left = LogicalToClientX(box.left),
            .top = LogicalToClientY(box.top),
            .right = LogicalToClientX(box.right),
            .bottom = LogicalToClientY(box.bottom)};
}
