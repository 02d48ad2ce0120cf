// Resize mode: the selection box shows two handles; dragging one scales the
// selected letters about the box's right edge, keeping its proportions, and
// the release commits the new size as one edit.

#include <cmath>

#include "platform/base/ui_services.h"
#include "shaper/letter_size.h"
#include "view/feedback_pens.h"
#include "view/my_view.h"

namespace {

// The reference scale resize mode starts from when no letter gives one.
constexpr float kNoReferenceScale = 500.0f;

// A client coordinate in logical units, in single precision.
float ToLogical(float client, int32_t scroll, int32_t unzoomed, int32_t zoomed) {
    return (client + float(scroll)) * float(unzoomed) / float(zoomed);
}

}  // namespace

// The reference scale is the last unlocked, undeleted letter's of the whole
// composition, selected or not.
void CMyView::OnResizeSelectedWords() {
    if (!m_selection.Exists()) return;
    m_resizeMode = 1;
    CalcSelectionBox();
    InvalidatePadded(m_selection.m_selBoxDevice);
    m_resize.m_resizeRefScale = kNoReferenceScale;
    for (const auto& word : m_words)
        for (const auto& letter : word->m_letters)
            if (!letter->m_locked && !letter->m_deleted) m_resize.m_resizeRefScale = letter->m_scale;
}

void CMyView::OnUpdateResizeSelectedWords(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(m_selection.Exists() && m_resizeMode);
    cmdUI.Enable(m_selection.Exists());
}

// A handle starts a resize, the inside of the box a move; anywhere else
// resize mode ends and a band starts.
void CMyView::PressInResizeMode(Point point) {
    const DeviceBox& box = m_selection.m_selBoxDevice;
    m_resize.m_grabbedHandle = HandleAt(box, point);
    if (m_resize.m_grabbedHandle != ResizeHandle::None) {
        m_resizing = 1;
        StartDrag();
        m_resize.m_grabLeft = TruncToInt(box.left);
        m_resize.m_grabEdgeY = TruncToInt(m_resize.m_grabbedHandle == ResizeHandle::Top ? box.top : box.bottom);
        InvalidatePadded(box);
    } else if (box.Contains(point)) {
        CalcSelectedWordsBox();
        StartMove(point);
        RefreshSelectionDevice();
        InvalidatePadded(m_selection.m_selBoxDevice);
    } else {
        m_showSelBox = 0;
        StartBand(point);
    }
}

// The right edge and the edge opposite the handle stay; the height follows
// the width in the proportion the box had at the grab. Only the pointer's x
// counts.
void CMyView::ResizeFeedback(Point point) {
    m_showSelBox = 1;
    DeviceBox& frame = m_selection.m_selBoxDevice;
    XorFrame(frame, kResizeFramePen);
    const float half = std::fabs(frame.left - frame.right) * 0.5f;
    frame.left = float(point.x) - half;
    const float grabWidth = std::fabs(frame.right - float(m_resize.m_grabLeft));
    if (m_resize.m_grabbedHandle == ResizeHandle::Top)
        frame.top = frame.bottom - std::fabs(frame.right - frame.left) *
                                       std::fabs(frame.bottom - float(m_resize.m_grabEdgeY)) / grabWidth;
    else
        frame.bottom = frame.top + std::fabs(frame.right - frame.left) *
                                       std::fabs(frame.top - float(m_resize.m_grabEdgeY)) / grabWidth;
    XorFrame(frame, kResizeFramePen);
}

// A refused resize only repaints; an accepted one sets the size of new text
// to the largest new scale and records the edit. Resize mode stays on.
void CMyView::CommitResize() {
    EndDrag();
    m_resizing = 0;
    const DeviceBox& frame = m_selection.m_selBoxDevice;
    const Point scroll = GetScrollPosition();
    const platform::Size zoomed = ZoomedPageSize();
    ResizeRequest request;
    request.before = m_selection.m_selBoxLogical;
    request.right = ToLogical(frame.right, scroll.x, m_unzoomedSize.cx, zoomed.cx);
    request.left = ToLogical(frame.left, scroll.x, m_unzoomedSize.cx, zoomed.cx);
    request.bottom = ToLogical(frame.bottom, scroll.y, m_unzoomedSize.cy, zoomed.cy);
    request.refScale = m_resize.m_resizeRefScale;
    request.handle = m_resize.m_grabbedHandle;
    const std::optional<ResizeResult> result = ResizeSelection(m_words, request);
    InvalidateView();
    if (!result) return;
    m_resize.m_resizeRefScale = result->refScale;
    MirrorLetterSize(result->largestScale);
    m_resize.m_grabbedHandle = ResizeHandle::None;
    CalcSelectionBox();
    PushUndoSnapshot();
}
