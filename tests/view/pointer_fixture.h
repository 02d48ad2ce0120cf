#pragma once
// A started view driven by the left button and the pointer, as the window
// forwards them, with the flags of the keys held.

#include "tests/view/view_fixture.h"

class PointerTest : public ViewTest {
protected:
    void SetUp() override { Start(); }

    void Press(platform::Point p, uint32_t keys = 0) { view->OnLButtonDown(platform::MK_LBUTTON | keys, p); }
    void Move(platform::Point p, uint32_t keys = 0) { view->OnMouseMove(platform::MK_LBUTTON | keys, p); }
    void Release(platform::Point p, uint32_t keys = 0) { view->OnLButtonUp(keys, p); }
    void Click(platform::Point p, uint32_t keys = 0) {
        Press(p, keys);
        Release(p, keys);
    }

    // How many edits Undo can take back; undoes them all.
    int UndoDepth() {
        int depth = 0;
        while (view->GetComposition().CanUndo()) {
            view->OnEditUndo();
            ++depth;
        }
        return depth;
    }

    std::vector<bool> Selected() const {
        std::vector<bool> flags;
        for (const auto& word : view->m_words)
            for (const auto& letter : word->m_letters) flags.push_back(letter->m_selected);
        return flags;
    }

    // The rectangles drawn on client surfaces since the log was cleared.
    std::vector<std::string> Rectangles() const {
        std::vector<std::string> found;
        for (const auto& call : window.clientCalls)
            if (call.rfind("Rectangle", 0) == 0) found.push_back(call);
        return found;
    }

    // Zooms to `scale` and scrolls the bars to `scroll`.
    void ZoomTo(float scale, platform::Point scroll) {
        view->ZoomIn(scale);
        window.ScrollToPosition(scroll);
    }
};
