#pragma once
// The canvas of one document: it edits the document's composition, keeps the
// guide lines, the selection box and the symbol tools and the Type, Grid and
// Show Changeables modes, draws the composition, lays typed text out with the
// pens' shapers and zooms through its base. Plain C++: a window of the
// platform forwards its events here.
//
// Messages it handles (in the window's event order): the right-button press
// and release, the cursor, and the mouse and key messages of CZoomView.
// Its commands are in its message map (my_view_message_map.cpp).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/composition.h"
#include "export/export_file.h"
#include "export/image_export.h"
#include "platform/gfx/cancel_flag.h"
#include "view/drag.h"
#include "view/hit_test.h"
#include "view/selection_box.h"
#include "view/selection.h"
#include "view/symbol_tools.h"
#include "view/view_services.h"
#include "view/zoom_view.h"

class CMyDoc;

namespace platform {
class CmdUI;
}

namespace shaper {
struct Pen;
}

class CMyView : public CZoomView, private ClientMapping {
public:
    CMyView(CMyDoc& document, ViewServices& services);

    Composition& GetComposition() { return composition_; }
    const Composition& GetComposition() const { return composition_; }

    void OnInitialUpdate() override;
    void OnDraw(Surface& dc) override;
    // Fits the page to the canvas and every letter where it lies
    // (page_extent.h); each edit, Undo, Redo and the sizing paints do.
    void FitPageToLetters();

    // In Change Letters mode, re-shapes the letter or steps the mark under the
    // press (my_view_variants.cpp). A press that cancels a drag does nothing
    // else, and neither does its release.
    void OnRButtonDown(uint32_t flags, Point point) override;
    void OnRButtonUp(uint32_t flags, Point point) override;
    // Selecting, moving, resizing, guide lines, mark drags and panning.
    void OnLButtonDown(uint32_t flags, Point point) override;
    void OnMouseMove(uint32_t flags, Point point) override;
    void OnLButtonUp(uint32_t flags, Point point) override;
    // A capture lost, the focus lost and another button pressed all cancel
    // the drag under way.
    void OnCaptureChanged() override;
    void OnKillFocus() override;
    void OnMButtonDown(uint32_t flags, Point point) override;
    // Ctrl and the wheel zoom, but not during a drag.
    bool OnMouseWheel(uint32_t flags, int delta, Point point) override;
    // Sets the cursor by the view's zoom tools and symbol tools.
    void OnSetCursor() override;
    void OnKeyDown(int key, int repeat) override;
    // The keyboard's request for the Edit menu.
    void OnContextMenu(Point screen) override;

    // The modes the frame's commands switch.
    bool IsTypeMode() const { return m_typeMode != 0; }
    void ToggleTypeMode() { m_typeMode = m_typeMode == 0 ? 1 : 0; }
    bool IsGridShown() const { return m_grid != 0; }
    // Shows or hides the grid, and keeps the choice for the next view.
    void ToggleGrid();

    // Lays `text` out with `pen` from the pen position as one edit, at the
    // size of the letter-size selector. False, with the reason shown and
    // nothing changed, when the composition cannot take its letters.
    bool ShapeText(const shaper::Pen& pen, const std::u16string& text);

    // The Change Letters and Show Changeables switches.
    void OnChangeLetters();
    void OnShowChangeables();
    void OnUpdateChangeLetters(platform::CmdUI& cmdUI) const;
    void OnUpdateShowChangeables(platform::CmdUI& cmdUI) const;

    // Resize mode and the one-shot guide mode.
    void OnResizeSelectedWords();
    void OnUpdateResizeSelectedWords(platform::CmdUI& cmdUI) const;
    void OnGuideMode();
    void OnUpdateGuideMode(platform::CmdUI& cmdUI) const;

    // Undo and redo.
    void OnEditUndo();
    void OnEditRedo();
    void OnUpdateEditUndo(platform::CmdUI& cmdUI) const;
    void OnUpdateEditRedo(platform::CmdUI& cmdUI) const;
    void OnUpdateFileSave(platform::CmdUI& cmdUI) const;
    void OnUpdateAlwaysEnabled(platform::CmdUI& cmdUI) const;

    // The word clipboard, shared by all documents.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnUpdateNeedsSelection(platform::CmdUI& cmdUI) const;
    void OnUpdateEditPaste(platform::CmdUI& cmdUI) const;

    // Retypes the selected letters in the text dialog.
    void OnEditWord();

    // Commands on the selected letters.
    void OnSelectAll();
    void OnUpdateSelectAll(platform::CmdUI& cmdUI) const;
    void OnLockLetters();
    void OnUnlockLetters();
    void OnUpdateUnlockLetters(platform::CmdUI& cmdUI) const;
    void OnDeleteLetters();

    // The symbol tools: a tool's command arms it, or disarms it when armed.
    void OnSymbolTool(int command);
    void OnUpdateSymbolTool(platform::CmdUI& cmdUI, int command) const;
    // Places the armed tool's symbol centred on a logical point, as one edit
    // (none, with the reason shown, when the composition cannot take it);
    // false when no tool is armed.
    bool PlaceArmedSymbol(Point logical);

    // Image export: the toolbar's of the selection, the menu's of everything.
    void ExportSelectionPng();
    void ExportSelectionEmf();
    void ExportSelectionSvg();
    void OnExportPng();
    void OnExportEmf();
    void OnExportSvg();
    void OnUpdateExportSelectionPng(platform::CmdUI& cmdUI) const;

    // Clears the selection of every letter and mark and repaints where they
    // were: the Deselect All command, and the first step of several others.
    void DeselectAll();
    // Reads the selection again from the letters' flags (Selection::Recompute).
    void CalcSelectionBox();
    // While a selection box exists, extends the selection to whole pieces and
    // recomputes the box.
    void CalcSelectedWordsBox();
    // Redraws the whole view, erasing it first.
    void InvalidateView();

    // The selection, and the drag under way.
    const Selection& GetSelection() const { return selection_; }
    bool HasSelBox() const { return selection_.HasSelBox(); }
    bool MarkSelectedAlone() const { return selection_.MarkSelectedAlone(); }
    bool IsResizeMode() const { return selection_.ResizeMode(); }
    const Drag& CurrentDrag() const { return drag_; }
    // The mouse is held for a drag.
    bool IsDragging() const;

    // The view's own state, as the commands and events leave it.
    const std::vector<Point>& GuideLines() const { return m_guideLines; }
    bool IsGuideMode() const { return m_guideMode != 0; }
    // The guide line taken by the last left press; -1 for none.
    int32_t CurrentGuide() const { return m_currentGuide; }
    bool IsChangeLettersOn() const { return m_changeLetters != 0; }
    bool IsShowingChangeables() const { return m_showChangeables != 0; }
    // The right press re-shaped a letter or a mark, so its release asks for no text.
    bool RightClickHandled() const { return m_rightPress == RightPress::Handled; }
    bool IsInitialised() const { return m_initialised != 0; }
    int32_t SizingPaints() const { return m_sizingPaints; }
    float GlyphScale() const { return m_glyphScale; }
    float WordGap() const { return m_wordGap; }
    // The armed symbol tool's index, or -1.
    int ArmedSymbolTool() const;

private:
    // What the right button's press leaves for its release, which ends it.
    enum class RightPress : uint8_t {
        Plain,    // the release clears the selection and, in Type mode, asks for a text
        Handled,  // it re-shaped a letter or stepped a mark, ending Type mode: no text
        UsedUp,   // it cancelled a drag: the release does nothing
    };

    void LoadCursors();
    void ConnectMessageMap();
    void ConnectSymbolTools();

    // Drawing.
    void DrawPage(Surface& dc);
    void SizeCanvas();
    void DrawGrid(Surface& dc) const;
    void DrawLetter(Surface& dc, Surface& client, const Letters& letter) const;
    void DrawLetterBoxes(Surface& client, const Letters& letter) const;
    void DrawMark(Surface& dc, Surface& client, const Letters& letter) const;
    void DrawResizeFrame(Surface& client, const DeviceBox& frame, bool handles) const;
    void DrawGuideLines(Surface& client) const;
    // What the drag under way shows, for a paint that comes during it.
    void DrawDragFeedback(Surface& client);
    // A logical box in client pixels, each side truncated.
    Rect DeviceRect(float x, float y, float width, float height) const;

    // Change Letters mode: the hit letter's next shape or stretched join, and
    // the hit mark's next ring key. Either handles the right press.
    void ChangeLetter(const Letters& letter, bool stretch);
    void StepMark(LetterPlace owner);
    void HandleRightPress();

    // Disarms the symbol tools, setting the cursor at once; whether one was
    // armed.
    bool DisarmSymbolTools();

    // The word clipboard: fills it with copies of the selected visible
    // letters, a cut deleting them first, and of the line breaks of their
    // texts; the number of letters taken, line breaks aside.
    size_t FillClipboard(WordList& words, bool cut);

    // The middle of the client area, in screen pixels.
    Point ViewCenterOnScreen() const;
    // The text dialog's request of Edit Word: the text of the retyped letters.
    TextRequest RetypeRequest() const;
    // Lays the confirmed text of Edit Word out in place of the retyped
    // letters; false when the composition cannot take it.
    bool Retype(const EnteredText& entered);
    // Takes the glyph scale from the letter-size selector, and the word gap
    // with it; false, with the view repainted, while the view is not set up
    // to keep new pieces.
    bool TakeLetterSize();

    // Key and letter commands.
    // Nudges, deletes or clears the selection by a key.
    void EditByKey(int key);
    // Nudges by an arrow key, by the fine step when `fine`.
    void Nudge(int key, bool fine);
    void OnDeleteKey();

    // The typing request.
    // The pen of the dialog's chosen entry; null for a pen not installed.
    static const shaper::Pen* ChosenPen(const EnteredText& entered);
    void RequestText(Point screen);
    void LayOutText(const EnteredText& entered);

    void InvalidatePadded(const DeviceBox& box);
    DeviceBox ToDevice(const LogicalBox& box) const override;
    // After the words changed: the selection measured again, the page
    // fitted to the letters and the whole view repainted.
    void AfterEdit();
    // Applies an edit of the selection or of all letters as one undo step.
    void ApplyEdit(const Composition::Edit& edit, std::optional<uint64_t> run = std::nullopt);
    // Applies one of the letter edits that always make a step.
    void ApplyToLetters(void (*edit)(WordList&));
    // Adds new pieces as one edit after `prepare`, which changes nothing but
    // the list it is given, and `arrange` orders them (Composition::Add);
    // false, with the reason shown and nothing changed, when the composition
    // cannot take them.
    bool AddPieces(WordList pieces, const Composition::Prepare& prepare = nullptr,
                   const Composition::Arrange& arrange = nullptr);

    // The left press's branches.
    void PressInsideSelection(uint32_t flags, Point point, std::optional<LetterPlace> hit);
    void ToggleWord(LetterPlace hit);
    bool PressOnMark(Point point);
    void PressOnLetter(uint32_t flags, Point point, LetterPlace hit);
    void PressInResizeMode(Point point);
    void MirrorLetterSize(float scale);

    // Drags: each kind's start, feedback while the pointer moves, commit at
    // the release and drawing in a paint that comes meanwhile.
    void StartDrag(Drag drag);
    // Ends the drag under way without changing anything; false when none
    // was under way.
    bool CancelDrag();
    void XorFrame(const DeviceBox& box, const platform::gfx::Pen& pen);
    void StartBand(Point point);
    void CommitBand(Point release);
    void DrawBand();
    void StartZoomBand(Point point);
    void CommitZoomBand();
    void StartMove(Point point);
    void MoveFeedback(MoveDrag& move, Point point);
    void CommitMove(Point release);
    // Applies `move` by the logical distance from the press to `release`, as one
    // edit.
    void ApplyDragDistance(Point release, void (*move)(WordList&, float, float));
    void DrawMoveFrame(Surface& client, const MoveDrag& move) const;
    void StartResize(ResizeHandle handle);
    void ResizeFeedback(ResizeDrag& resize, Point point);
    void CommitResize(const ResizeDrag& resize);
    void StartMarkDrag(Point point, LetterPlace mark);
    void MarkFeedback(MarkDrag& mark, Point point);
    void CommitMarkDrag(const MarkDrag& mark, Point release);
    void DrawMarkFrame(Surface& client, const MarkDrag& mark) const;
    void AddGuideLine(Point point);
    bool TakeGuideLine(Point point);
    void GuideFeedback(GuideDrag& guide, Point point);
    void XorGuideLine(Surface& client, const GuideDrag& guide) const;
    // The guide line that `guide` drags, or null when the view has no such line.
    Point* DraggedLine(const GuideDrag& guide);
    void CommitGuide(const GuideDrag& guide, Point release);
    void CancelGuide(const GuideDrag& guide);
    void ArmPanning(Point point);
    // Scrolls by the pointer's movement; false when the page is not zoomed in.
    bool PanTo(Panning& pan, Point point);

    // Image export: the file made, or the path written (none when the user
    // cancelled it), and the glyph files drawn coarser in it.
    struct RenderedExport {
        exporter::ExportedFile file;
        std::vector<std::string> drawnCoarser;
        bool cancelled = false;
    };
    struct WrittenExport {
        std::optional<std::filesystem::path> path;
        std::vector<std::string> drawnCoarser;
    };
    void ExportSelection(exporter::FileFormat format);
    exporter::ExportResult<WrittenExport> WriteSelectionExport(exporter::FileFormat format,
                                                               const std::filesystem::path& folder);
    void ExportComposition(exporter::FileFormat format);
    std::optional<std::filesystem::path> AskExportPath(exporter::FileFormat format);
    RenderedExport RenderExport(exporter::FileFormat format, exporter::LetterChoice choice,
                                const exporter::ExportBox& box) const;
    exporter::ExportedFile RenderFile(exporter::FileFormat format, exporter::LetterChoice choice,
                                      const exporter::ExportBox& box, platform::gfx::CancelFlag& cancel) const;
    exporter::ExportedFile RenderPng(const exporter::ImageRequest& request, exporter::LetterChoice choice,
                                     platform::gfx::CancelFlag& cancel) const;
    void ReportExportError(const std::string& text) const;

    // The document's pieces, which the view edits through the composition.
    WordList& Words() { return composition_.m_words; }
    const WordList& Words() const { return composition_.m_words; }

    Composition& composition_;
    ViewServices& services_;
    Selection selection_{*this};
    Drag drag_;
    float m_resizeRefScale = 0;  // the reference scale of resize mode
    Point m_pressPoint;          // logical point of the last left press
    RightPress m_rightPress = RightPress::Plain;
    std::vector<Point> m_guideLines;  // a point's y is its line's logical y
    int32_t m_grid = 1;
    std::array<int, kSymbolToolCount> m_symbolCursors{};
    std::array<uint8_t, kSymbolToolCount> m_symbolTools{};
    int m_defaultCursor = 0;
    int m_zoomInCursor = 0;
    int m_zoomOutCursor = 0;
    uint8_t m_typeMode = 1;
    int32_t m_sizingPaints = 0;
    uint8_t m_showChangeables = 0;
    uint8_t m_changeLetters = 0;
    int32_t m_initialised = 0;
    float m_glyphScale = 0;
    float m_wordGap = 0;
    uint8_t m_guideMode = 0;      // the next left press adds a guide line
    int32_t m_currentGuide = -1;  // the guide line taken by the last left press
};
