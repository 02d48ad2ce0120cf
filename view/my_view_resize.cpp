// Resize mode: the selection box shows two handles; dragging one scales the
// selected letters about the box's right edge, keeping its proportions, and
// the release commits the new size as one edit.

#include <cmath>

#include "platform/base/ui_services.h"
#include "shaper/letter_size.h"
#include "view/feedback_pens.h"
#include "view/my_view.h"
#include "view/resize_handles.h"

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
    if (!selection_.HasSelBox()) return;
    CalcSelectionBox();
    selection_.EnterResizeMode();
    InvalidatePadded(selection_.SelBoxDevice());
    m_resizeRefScale = kNoReferenceScale;
    for (const auto& word : Words())
        for (const auto& letter : word->m_letters)
            if (!letter->m_locked && !letter->m_deleted) m_resizeRefScale = letter->m_scale;
}

void CMyView::OnUpdateResizeSelectedWords(platform::CmdUI& cmdUI) const {
    cmdUI.SetCheck(selection_.ResizeMode());
    cmdUI.Enable(selection_.HasSelBox());
}

// A handle starts a resize, the inside of the box a move; anywhere else
// resize mode ends and a band starts.
void CMyView::PressInResizeMode(Point point) {
    const DeviceBox box = selection_.SelBoxDevice();
    const ResizeHandle handle = HandleAt(box, point);
    if (handle != ResizeHandle::None) {
        StartResize(handle);
    } else if (box.Contains(point)) {
        CalcSelectedWordsBox();
        StartMove(point);
        InvalidatePadded(selection_.SelBoxDevice());
    } else {
        StartBand(point);
    }
}

void CMyView::StartResize(ResizeHandle handle) {
    const DeviceBox box = selection_.SelBoxDevice();
    StartDrag(ResizeDrag{.grabScroll = GetScrollPosition(),
                         .grabLeft = TruncToInt(box.left),
                         .grabEdgeY = TruncToInt(handle == ResizeHandle::Top ? box.top : box.bottom),
                         .grabbedHandle = handle,
                         .frame = box});
    InvalidatePadded(box);
}

// The right edge and the edge opposite the handle stay; the height follows
// the width in the proportion the box had at the grab. Only the pointer's x
// counts.
void CMyView::ResizeFeedback(ResizeDrag& resize, Point point) {
    DeviceBox& frame = resize.frame;
    XorFrame(frame, kResizeFramePen);
    const float half = std::fabs(frame.left - frame.right) * 0.5f;
    frame.left = float(point.x) - half;
    const float grabWidth = std::fabs(frame.right - float(resize.grabLeft));
    if (resize.grabbedHandle == ResizeHandle::Top)
        frame.top = frame.bottom -
                    std::fabs(frame.right - frame.left) * std::fabs(frame.bottom - float(resize.grabEdgeY)) / grabWidth;
    else
        frame.bottom = frame.top +
                       std::fabs(frame.right - frame.left) * std::fabs(frame.top - float(resize.grabEdgeY)) / grabWidth;
    XorFrame(frame, kResizeFramePen);
}

// The frame stays in the window while the wheel may scroll the page under
// it: it is measured against the page as the grab found it, and the resized
// letters then move as far as the page scrolled since, landing in the frame.
// A refused resize only repaints; an accepted one sets the size of new text
// to the largest new scale and records the edit. A handle let go where it
// was taken resizes nothing and records nothing. Resize mode stays on.
void CMyView::CommitResize(const ResizeDrag& resize) {
    if (resize.frame == selection_.SelBoxDevice()) return;
    const Point scroll = resize.grabScroll;
    const Point now = GetScrollPosition();
    const platform::Size unzoomed = UnzoomedSize();
    const platform::Size zoomed = ZoomedPageSize();
    ResizeRequest request;
    request.before = selection_.SelBoxLogical();
    request.right = ToLogical(resize.frame.right, scroll.x, unzoomed.cx, zoomed.cx);
    request.left = ToLogical(resize.frame.left, scroll.x, unzoomed.cx, zoomed.cx);
    request.bottom = ToLogical(resize.frame.bottom, scroll.y, unzoomed.cy, zoomed.cy);
    request.refScale = m_resizeRefScale;
    request.handle = resize.grabbedHandle;
    request.shiftX = ToLogical(0.0f, now.x - scroll.x, unzoomed.cx, zoomed.cx);
    request.shiftY = ToLogical(0.0f, now.y - scroll.y, unzoomed.cy, zoomed.cy);
    std::optional<ResizeResult> result;
    ApplyEdit([&](WordList& words) {
        result = ResizeSelection(words, request);
        return result.has_value();
    });
    if (!result) return;
    m_resizeRefScale = result->refScale;
    MirrorLetterSize(result->largestScale);
}
