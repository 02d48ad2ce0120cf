// The view's keys: the arrows nudge the selection, Delete deletes it (or the
// current guide line), Ctrl+D clears it. During a drag they do nothing, so
// that the drag lands where its frame shows.

#include "platform/view/virtual_keys.h"
#include "view/letter_edits.h"
#include "view/my_view.h"

namespace {

constexpr float kNudgeStep = 5.0f;
constexpr float kFineNudgeStep = 1.0f;  // with Ctrl held
// A guide line deleted by the Delete key moves here, out of view.
constexpr int32_t kRemovedGuideY = -5000;
constexpr int kDeselectKey = 'D';

struct NudgeDirection {
    int key;
    float dx;
    float dy;
};

// key, direction
constexpr NudgeDirection kNudges[] = {
    {platform::VK_LEFT, -1.0f, 0.0f},
    {platform::VK_UP, 0.0f, -1.0f},
    {platform::VK_RIGHT, 1.0f, 0.0f},
    {platform::VK_DOWN, 0.0f, 1.0f},
};

const NudgeDirection* FindNudge(int key) {
    for (const NudgeDirection& nudge : kNudges)
        if (nudge.key == key) return &nudge;
    return nullptr;
}

}  // namespace

void CMyView::OnKeyDown(int key, int repeat) {
    if (!IsDragging()) EditByKey(key);
    CZoomView::OnKeyDown(key, repeat);
}

void CMyView::EditByKey(int key) {
    const bool ctrl = GetWindow() && GetWindow()->IsKeyDown(platform::VK_CONTROL);
    if (FindNudge(key))
        Nudge(key, ctrl);
    else if (key == platform::VK_DELETE)
        OnDeleteKey();
    else if (key == kDeselectKey && ctrl)
        DeselectAll();
}

// Moves the selected letters with their marks, or the marks selected
// without their letters. Consecutive nudges of one selection make one undo
// step: the first records it, the others fold into it.
void CMyView::Nudge(int key, bool fine) {
    if (!selection_.HasSelBox() && !selection_.MarkSelectedAlone()) return;
    const NudgeDirection& direction = *FindNudge(key);
    const float step = fine ? kFineNudgeStep : kNudgeStep;
    const float dx = direction.dx * step;
    const float dy = direction.dy * step;
    ApplyEdit(
        [dx, dy](WordList& words) {
            NudgeSelected(words, dx, dy);
            return true;
        },
        selection_.Version());
}

void CMyView::OnDeleteKey() {
    if (selection_.HasSelBox() || selection_.MarkSelectedAlone()) {
        OnDeleteLetters();
        return;
    }
    if (m_currentGuide < 0 || static_cast<size_t>(m_currentGuide) >= m_guideLines.size()) return;
    m_guideLines[m_currentGuide].y = kRemovedGuideY;
    InvalidateView();
}
