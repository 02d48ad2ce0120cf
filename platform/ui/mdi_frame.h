#pragma once
// The main frame of the framework: a main window with a tabbed area of
// document windows, a menu bar built from menu resources (one menu while no
// document is open, the document menu while one is), the document menu's
// accelerators (with no document open, only those of the frame's and the
// application's own commands), toolbars, and the command route. The frame tracks the active
// document window itself, since Qt reports none while a dialog is open.

#include <QCursor>
#include <QMainWindow>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/command_target.h"
#include "platform/ui/command_actions.h"

class QMdiArea;
class QMenu;
class QTimer;
class QToolButton;

namespace platform {

class Document;
class MdiChildWnd;
class ToolBar;
class View;
class WinApp;

class MdiFrameWnd : public QMainWindow, public CommandTarget {
public:
    explicit MdiFrameWnd(WinApp& app);
    ~MdiFrameWnd() override;

    // Creates the window's parts through OnCreate; false when it fails.
    bool LoadFrame(int resourceId);

    WinApp& App() const { return app_; }
    CommandActions& Actions() { return actions_; }

    // Document windows.
    void AddChild(MdiChildWnd* child);
    void ActivateChild(MdiChildWnd* child);
    MdiChildWnd* GetActiveChild() const { return activeChild_; }
    View* GetActiveView() const;
    Document* GetActiveDocument() const;
    std::vector<MdiChildWnd*> Children() const;

    // Command routing: the active view, its document, its window, this
    // frame, the application.
    std::vector<CommandTarget*> CommandChain() const;
    bool ExecuteCommand(int id);
    bool IsCommandEnabled(int id) const;
    // Runs the update handlers of every command the frame shows.
    void UpdateCommandUI();

    // Menus: `defaultMenu` while no document is open, else `documentMenu`.
    // The accelerator table of `documentMenu`'s id gives the keys.
    void SetMenus(int defaultMenu, int documentMenu);
    int CurrentMenu() const { return currentMenu_; }
    void ShowPopupMenu(int menuId, const QPoint& screen);

    // Toolbars, in the order they were added.
    void AddToolBarAt(Qt::ToolBarArea area, ToolBar* toolBar);
    const std::vector<ToolBar*>& ToolBars() const { return toolBars_; }
    void RemoveToolBar(ToolBar* toolBar);

protected:
    // Builds the frame's parts; -1 on failure.
    virtual int OnCreate() { return 0; }
    // Called whenever a toolbar is loaded from its resource or reset to it.
    virtual void OnToolbarReset(ToolBar&) {}
    virtual QIcon CommandIcon(int) const { return {}; }
    // The cursor of a view's cursor id; none gives the views the platform's.
    virtual std::optional<QCursor> ViewCursor(int) const { return std::nullopt; }
    // Called when the frame closes, to keep the bars' layout for the next start.
    virtual void SaveBarsState() {}

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnChildActivated(MdiChildWnd* child);
    void OnChildGone(MdiChildWnd* child);
    void OnWindowsChanged();
    void RebuildMenuBar();
    void SetAccelerators(bool documentOpen);
    void UpdateMenu(QMenu& menu);
    void RefreshRecentFiles();
    void ScheduleIdleUpdate();
    void UpdateTitle();
    void FillWindowList(QMenu& menu);
    // Puts the window-list button at the tab bar's right end and keeps the
    // tabs (and the active tab's close button) clear of it.
    void PlaceWindowList();

    WinApp& app_;
    CommandActions actions_;
    QMdiArea* mdiArea_ = nullptr;
    QToolButton* windowList_ = nullptr;
    MdiChildWnd* activeChild_ = nullptr;
    std::vector<MdiChildWnd*> children_;
    std::vector<ToolBar*> toolBars_;
    QTimer* idleTimer_ = nullptr;
    int defaultMenu_ = 0;
    int documentMenu_ = 0;
    int currentMenu_ = 0;
};

}  // namespace platform
