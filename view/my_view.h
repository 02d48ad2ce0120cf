#pragma once
// The canvas of one document: the composition being edited (the document
// only reads and writes files), its undo and redo snapshots, the guide
// lines, the selection box, the drag and resize state, the symbol tools and
// the Type, Grid, Change Letters and Show Changeables modes. It draws the
// composition, lays typed text out with the pens' shapers and zooms through
// its base. Plain C++: a window of the platform forwards its events here.
//
// Messages it handles (in the window's event order): the context-menu key,
// the right-button press and release, the left-button press, the mouse move
// and the left-button release, erasing, the cursor, key presses and the loss
// of the mouse capture; the wheel and key releases go to CZoomView. Its
// commands are in its message map (my_view_message_map.cpp).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "document/document_view.h"
#include "document/word.h"
#include "shaper/shaping_target.h"
#include "view/view_services.h"
#include "view/word_list_copy.h"
#include "view/zoom_view.h"

class CMyDoc;

namespace platform {
class CmdUI;
}

inline constexpr const char* kViewTitle = "MyKelvasha";
inline constexpr int kSymbolToolCount = 30;

// Cursor resources.
inline constexpr int IDC_SYMBOL_TOOL = 314;
inline constexpr int IDC_CANVAS = 315;
inline constexpr int IDC_ZOOM_IN = 335;
inline constexpr int IDC_ZOOM_OUT = 336;

// A box in logical units, kept as right, left, top, bottom.
struct LogicalBox {
    float right = 0;
    float left = 0;
    float top = 0;
    float bottom = 0;
    friend bool operator==(const LogicalBox&, const LogicalBox&) = default;
};

// A box in client pixels, kept as left, top, right, bottom.
struct DeviceBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const DeviceBox&, const DeviceBox&) = default;
};

class CMyView : public CZoomView, public DocumentView, public shaper::ShapingTarget {
public:
    CMyView(CMyDoc& document, ViewServices& services);
    ~CMyView() override;

    CMyDoc& GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(Surface& dc) override;
    void OnZoomChanged() override;

    void OnRButtonDown(uint32_t flags, Point point) override;
    void OnRButtonUp(uint32_t flags, Point point) override;
    // Sets the cursor by the view's zoom tools and symbol tools.
    void OnSetCursor() override;

    // Undo and redo.
    void PushUndoSnapshot() override;
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(platform::CmdUI& cmdUI) const;
    void OnUpdateEditRedo(platform::CmdUI& cmdUI) const;
    void OnUpdateFileSave(platform::CmdUI& cmdUI) const;
    void OnUpdateAlwaysEnabled(platform::CmdUI& cmdUI) const;

    // Clears the selection of every letter and mark and repaints where they were.
    void DeselectAll();

    // The document's view.
    WordList& Words() override { return m_words; }
    bool UnchangedSinceSave() const override { return m_unchangedSinceSave != 0; }
    void SetUnchangedSinceSave(bool unchanged) override { m_unchangedSinceSave = unchanged ? 1 : 0; }

    // What the shapers work on.
    float& PenX() override { return m_penX; }
    float& BaselineY() override { return m_baselineY; }
    float& GlyphScale() override { return m_glyphScale; }
    float& WordGap() override { return m_wordGap; }
    int32_t Initialised() override { return m_initialised; }
    void InvalidateView() override;
    const shaper::LetterSizeSelector* FindLetterSizeCombo() override;

    WordList m_words;
    SnapshotStack m_undoStack;
    SnapshotStack m_redoStack;
    std::vector<Point> m_guideLines;  // a point's y is its line's logical y
    uint8_t m_guideDragging = 0;
    int32_t m_currentGuide = -1;
    int32_t m_draggedGuide = 0;
    float m_dragGuideY = 0;
    uint8_t m_guideFirstMove = 0;
    uint8_t m_guideMode = 0;
    Point m_panPoint;
    uint8_t m_panArmed = 0;
    int32_t m_grid = 1;
    uint8_t m_unchangedSinceSave = 1;
    std::array<int, kSymbolToolCount> m_symbolCursors{};
    std::array<uint8_t, kSymbolToolCount> m_symbolTools{};
    int m_defaultCursor = 0;
    int m_zoomInCursor = 0;
    int m_zoomOutCursor = 0;
    uint8_t m_typeMode = 1;
    int32_t m_sizingPaints = 0;
    uint8_t m_hasLocked = 0;
    uint8_t m_showChangeables = 0;
    uint8_t m_changeLetters = 0;
    uint8_t m_rightClickHandled = 0;
    uint8_t m_dragging = 0;
    int32_t m_initialised = 0;
    float m_glyphScale = 0;
    Point m_lastClickPoint;
    int32_t m_showSelBox = 0;
    int32_t m_movingSelection = 0;
    int32_t m_hasSelBox = 0;
    int32_t m_bandSelecting = 0;
    float m_wordGap = 0;
    Point m_pressPoint;
    uint8_t m_resizeMode = 0;
    uint8_t m_resizing = 0;
    int32_t m_grabLeft = 0;
    int32_t m_grabEdgeY = 0;
    int32_t m_grabbedHandle = -1;
    float m_resizeRefScale = 0;
    LogicalBox m_selBoxLogical;
    DeviceBox m_selBoxDevice;
    Point m_lastDragPoint;
    LogicalBox m_markBoxLogical;
    DeviceBox m_markBoxDevice;
    Point m_lastMarkDragPoint;
    uint8_t m_markDragging = 0;
    uint8_t m_markSelectedAlone = 0;

private:
    void ResetStateFlags();
    void LoadCursors();
    void SetStartValues();
    // Takes over an opened document's pieces.
    void CopyLoadedWords();
    void ConnectMessageMap();

    // Drawing.
    void SizeCanvas();
    void DrawGrid(Surface& dc) const;
    void DrawLetter(Surface& dc, Surface& client, const Letters& letter) const;
    void DrawLetterBoxes(Surface& client, const Letters& letter) const;
    void DrawMark(Surface& dc, Surface& client, const Letters& letter) const;
    void DrawSelectionOutline(Surface& client);
    void DrawResizeFrame(Surface& client);
    void DrawGuideLines(Surface& client) const;
    // A logical box in client pixels, each side truncated.
    Rect DeviceRect(float x, float y, float width, float height) const;
    DeviceBox ToDevice(const LogicalBox& box) const;

    // The typing request.
    bool DisarmSymbolTools();
    void RequestText(Point screen);
    void LayOutText(const EnteredText& entered);

    void InvalidatePadded(const DeviceBox& box);
    void ReplaceWords(const UndoRedo& snapshot);
    void MarkEdited();

    ViewServices& services_;
};
