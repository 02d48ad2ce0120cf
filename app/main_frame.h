#pragma once
// The program's main window: menus, the standard and symbol toolbars with
// the letter-size combo, the looks, the window-level commands, and what all
// documents share (the glyph catalogue and the word clipboard).

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "app/canvas_size_memory.h"
#include "app/looks.h"
#include "document/word.h"
#include "platform/ui/mdi_frame.h"

class CMyApp;
class CMyView;
class GlyphCatalogue;
class LetterSizeCombo;

namespace platform {
class CmdUI;
class ToolBar;
struct ToolBarSlot;
}  // namespace platform

inline constexpr int kMaxUserToolBars = 10;

class CMainFrame : public platform::MdiFrameWnd {
public:
    explicit CMainFrame(CMyApp& app);
    ~CMainFrame() override;

    GlyphCatalogue& Catalogue() const { return *m_catalogue; }
    CanvasSizeMemory& CanvasSize() { return m_canvasSize; }
    void LoadPen10Glyphs();

    // The first letter-size combo on any toolbar, or null.
    LetterSizeCombo* FindLetterSizeCombo() const;
    // Selects entry n in every letter-size combo; n past the entries changes nothing.
    void SelectLetterSizeItem(int n);

    // Shows `text` in the status bar at once, for `timeoutMs` milliseconds
    // when positive, and draws the window even when long work follows; an
    // empty text clears it.
    void ShowStatus(const QString& text, int timeoutMs);
    // Shows `text` in the status bar once the events under way are handled:
    // a paint may not draw the status bar.
    void PostStatus(const QString& text, int timeoutMs);
    // Says in the status bar how many characters of the text just laid out
    // the pen cannot draw; 0 clears it.
    void ShowUndrawable(int count);

    // The frame's commands.
    void OnTypeMode();
    void OnGrid();
    void OnZoomIn();
    void OnZoomOut();
    void OnShowFullPage();
    void OnPdfHelp();
    void OnExportQuality();
    void OnCustomizeToolbars();
    void OnSelectLook(int id);

    // A new toolbar of the user's, with the customise button; null when all
    // of the user's toolbar places are taken.
    platform::ToolBar* CreateUserToolBar(const QString& name);
    std::vector<platform::ToolBar*> UserToolBars() const;
    // Appends command `id` to a toolbar; the letter-size command comes as
    // the customisation dialog's copy of the combo.
    void AddCommandButton(platform::ToolBar& toolBar, int id);
    // Keeps the user's toolbars in the settings.
    void SaveUserToolBars() const;
    // Keeps every toolbar's buttons and place in the settings; the next start restores them.
    void SaveBarsState() override;

    WordList m_wordClipboard;
    platform::ToolBar* m_standardToolBar = nullptr;
    platform::ToolBar* m_symbolToolBar = nullptr;

protected:
    int OnCreate() override;
    void OnToolbarReset(platform::ToolBar& toolBar) override;
    QIcon CommandIcon(int id) const override;
    std::optional<QCursor> ViewCursor(int id) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CMyApp& TheApp() const;
    // The status bar's text, for `timeoutMs` milliseconds when positive; an
    // empty text clears it.
    void SetStatusText(const QString& text, int timeoutMs);
    CMyView* ActiveMyView() const;
    void AddCommands();
    void AddCustomizeButton(platform::ToolBar& toolBar);
    // The standard toolbar's combo, or the customisation dialog's copy.
    LetterSizeCombo* NewLetterSizeCombo(bool copy, QObject* parent);
    // Puts stored slots on a toolbar, with combos for the letter-size command.
    void RestoreSlots(platform::ToolBar& toolBar, const std::vector<platform::ToolBarSlot>& stored);
    void LoadUserToolBars();
    void RestoreBarsState();
    void OnUpdateViewCheck(platform::CmdUI& cmdUI, bool checked) const;
    // Gives the symbol tools' buttons the pictures of their glyphs.
    void ShowSymbolGlyphs();

    std::unique_ptr<GlyphCatalogue> m_catalogue;
    CanvasSizeMemory m_canvasSize;
    mutable std::map<int, QCursor> canvasCursors_;
    OfficeStyle officeStyle_ = OfficeStyle::Blue;
    bool symbolGlyphsDue_ = false;  // the symbol toolbar has been painted
};
