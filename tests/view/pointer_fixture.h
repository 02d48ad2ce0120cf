#pragma once
// A started view driven by the left button and the pointer, as the window
// forwards them, with the flags of the keys held.

#include <functional>

#include "tests/view/view_commands.h"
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
        for (const auto& word : Words())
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

    // The scene of DragStarts: a piece of three letters of `key` whose
    // middle one has a mark at (150, 75), and a guide line at y 300.
    void AddDragScene(int key = 7) {
        Words().push_back(Piece(3, key));
        Letters& letter = LetterAt(Words().size() - 1, 1);
        letter.m_markKey = 1;
        letter.m_hasMark = true;
        letter.m_markX = 150.0f;
        letter.m_markY = 75.0f;
        AddGuides({300});
    }

    struct DragStart {
        const char* name;
        std::function<void()> start;
    };
    // Each kind of drag, started over the scene of AddDragScene, with the
    // canvas empty around (600, 500).
    std::vector<DragStart> DragStarts() {
        return {
            {"move", [this] { Press({60, 40}); }},
            {"resize",
             [this] {
                 Click({60, 40});
                 RunCommand(*view, ID_RESIZE_SELECTED_WORDS);
                 const DeviceBox box = view->GetSelection().SelBoxDevice();
                 Press({TruncToInt((box.left + box.right) / 2), TruncToInt(box.bottom)});
             }},
            {"mark", [this] { Press({151, 76}); }},
            {"band", [this] { Press({600, 500}); }},
            {"guide", [this] { Press({600, 300}); }},
            {"zoom band",
             [this] {
                 view->ToggleZoomTool(kZoomInTool);
                 Press({600, 500});
             }},
            {"zoom-out click",
             [this] {
                 SetZoomTool(kZoomOutTool);
                 Press({600, 500});
             }},
        };
    }

    // Zooms to `scale` and scrolls the bars to `scroll`.
    void ZoomTo(float scale, platform::Point scroll) {
        view->ZoomIn(scale);
        window.ScrollToPosition(scroll);
    }
};
