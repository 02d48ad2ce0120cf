/*
 * Hosts the document windows as tabs in a QMdiArea and drives command routing and command state
 * for the application. A command travels from its shared action through ExecuteCommand along
 * CommandChain, from the active view to the application. Update handlers rerun after user events
 * via a zero-delay single-shot timer, and when a menu opens. AddChild and OnChildGone keep
 * children_ and activeChild_; each change of windows can swap the menu bar and accelerators
 * between the default and document menus.
 */
#include "platform/ui/mdi_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "platform/base/command_routing.h"
#include "platform/base/document_base.h"
#include "platform/ui/mdi_child.h"
#include "platform/ui/menu_builder.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/tool_bar.h"
#include "platform/view/view.h"
#include "platform/ui/view_widget.h"
#include "platform/ui/win_app.h"
#include "resources/accelerators.h"
#include "resources/command_ids.h"
#include "resources/strings.h"

namespace platform {

namespace {

// Events after which the update handlers run again, once the event queue is idle.
bool IsUserEvent(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::FocusIn:
        case QEvent::WindowActivate: return true;
        default: return false;
    }
}

// Recent-file paths wider than about 60 average characters are shortened in the middle.
constexpr int kRecentNameLength = 60;

}  // namespace

MdiFrameWnd::MdiFrameWnd(WinApp& app)
    : app_(app),
      actions_(*this, [this](int id) { ExecuteCommand(id); }, [this](int id) { return CommandIcon(id); }) {
    setWindowTitle(QString::fromUtf8(res::LoadString(IDS_MAIN_TITLE)));
    idleTimer_ = new QTimer(this);
    idleTimer_->setSingleShot(true);
    // The timer is single-shot with interval 0, so repeated schedules before the queue drains
    // collapse into one UpdateCommandUI.
    connect(idleTimer_, &QTimer::timeout, this, [this] { UpdateCommandUI(); });
    // The filter sees the events of every object in the application, which is how user events
    // schedule updates; the destructor removes it.
    qApp->installEventFilter(this);
}

MdiFrameWnd::~MdiFrameWnd() {
    qApp->removeEventFilter(this);
    // Document windows go before the frame's other parts.
    for (MdiChildWnd* child : Children()) {
        // Children() is a copy, so deleting while iterating is fine. Disconnecting first keeps the
        // destroyed signal from calling OnChildGone while the frame is being destroyed.
        disconnect(child, nullptr, this, nullptr);
        delete child;
    }
    children_.clear();
    activeChild_ = nullptr;
    // Toolbars go while the command actions that their buttons joined still exist.
    std::vector<ToolBar*> toolBars;
    // Swapping empties toolBars_ first, so nothing is erased from a list that is being walked.
    toolBars.swap(toolBars_);
    for (ToolBar* toolBar : toolBars) {
        disconnect(toolBar, nullptr, this, nullptr);
        delete toolBar;
    }
}

bool MdiFrameWnd::LoadFrame(int) {
    // mdiArea_ and windowList_ are created here, so the methods that use them need LoadFrame to
    // have run first.
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setViewMode(QMdiArea::TabbedView);
    mdiArea_->setTabsClosable(true);
    mdiArea_->setTabsMovable(true);
    mdiArea_->setDocumentMode(true);
    setCentralWidget(mdiArea_);
    // dynamic_cast yields null for a sub-window that is not an MdiChildWnd, and OnChildActivated
    // ignores null.
    connect(mdiArea_, &QMdiArea::subWindowActivated, this,
            [this](QMdiSubWindow* window) { OnChildActivated(dynamic_cast<MdiChildWnd*>(window)); });

    // The document menu at the right edge of the tab area lists the open windows.
    windowList_ = new QToolButton(mdiArea_);
    windowList_->setArrowType(Qt::DownArrow);
    windowList_->setAutoRaise(true);
    windowList_->setPopupMode(QToolButton::InstantPopup);
    auto* windowMenu = new QMenu(windowList_);
    connect(windowMenu, &QMenu::aboutToShow, this, [this, windowMenu] { FillWindowList(*windowMenu); });
    windowList_->setMenu(windowMenu);
    // The button starts hidden; OnWindowsChanged shows it once a document is open.
    windowList_->hide();
    // The filter on the area lets its Resize and Move events reposition the button.
    mdiArea_->installEventFilter(this);

    // An OnCreate result of 0 means success.
    return OnCreate() == 0;
}

View* MdiFrameWnd::GetActiveView() const { return activeChild_ ? activeChild_->GetActiveView() : nullptr; }

Document* MdiFrameWnd::GetActiveDocument() const {
    return activeChild_ ? activeChild_->GetActiveDocument() : nullptr;
}

std::vector<MdiChildWnd*> MdiFrameWnd::Children() const { return children_; }

void MdiFrameWnd::AddChild(MdiChildWnd* child) {
    children_.push_back(child);
    // A new title (a Save As) shows on the window's tab and in the frame's title.
    child->ShowDocumentTitle();
    // The sink captures child, which owns the document, so the document cannot outlive it.
    if (Document* document = child->GetActiveDocument())
        document->SetTitleSink([this, child] {
            child->ShowDocumentTitle();
            UpdateTitle();
        });
    // Windows delete themselves on close, and this keeps children_ and activeChild_ in step.
    connect(child, &QObject::destroyed, this, [this, child] { OnChildGone(child); });
    if (ViewWidget* window = child->GetViewWidget()) {
        window->SetPopupShower([this](int menuId, QPoint screen) { ShowPopupMenu(menuId, screen); });
        window->SetCursorSource([this](int cursorId) { return ViewCursor(cursorId); });
    }
    mdiArea_->addSubWindow(child);
    // Each child opens maximized, filling its tab.
    child->showMaximized();
    OnWindowsChanged();
}

void MdiFrameWnd::ActivateChild(MdiChildWnd* child) {
    // activeChild_ is set at once, before Qt reports the activation. Focusing the view widget lets
    // keys reach the view.
    OnChildActivated(child);
    mdiArea_->setActiveSubWindow(child);
    if (child->GetViewWidget()) child->widget()->setFocus();
}

void MdiFrameWnd::OnChildActivated(MdiChildWnd* child) {
    // Qt reports no window while a dialog or another program is active: keep ours.
    if (!child || std::find(children_.begin(), children_.end(), child) == children_.end()) return;
    activeChild_ = child;
    UpdateTitle();
    ScheduleIdleUpdate();
}

void MdiFrameWnd::OnChildGone(MdiChildWnd* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    if (activeChild_ == child) {
        auto* next = dynamic_cast<MdiChildWnd*>(mdiArea_->activeSubWindow());
        // Qt may still report the closing window as active, so it is skipped. The last remaining
        // child in children_ takes over, or null when none is left.
        activeChild_ = next && next != child ? next : (children_.empty() ? nullptr : children_.back());
    }
    OnWindowsChanged();
}

void MdiFrameWnd::OnWindowsChanged() {
    // The menu bar and the accelerators change only when the count of documents moves between zero
    // and some.
    int wanted = children_.empty() ? defaultMenu_ : documentMenu_;
    if (wanted != currentMenu_) {
        currentMenu_ = wanted;
        RebuildMenuBar();
        SetAccelerators(!children_.empty());
    }
    // Tabs show no document icons.
    if (auto* tabs = mdiArea_->findChild<QTabBar*>()) tabs->setIconSize(QSize(0, 0));
    windowList_->setVisible(!children_.empty());
    // raise keeps the button drawn over the tab bar.
    windowList_->raise();
    PlaceWindowList();
    UpdateTitle();
    // The update handlers run at once rather than waiting for the idle timer.
    UpdateCommandUI();
}

// A star marks an active document that has changes to save.
void MdiFrameWnd::UpdateTitle() {
    QString title = QString::fromUtf8(res::LoadString(IDS_MAIN_TITLE));
    if (Document* document = GetActiveDocument())
        title += " - " + QString::fromStdString(document->GetTitle()) + (document->IsModified() ? "*" : "");
    setWindowTitle(title);
}

void MdiFrameWnd::PlaceWindowList() {
    auto* tabs = mdiArea_->findChild<QTabBar*>();
    QSize size = windowList_->sizeHint();
    if (tabs) size.setHeight(std::max(size.height(), tabs->height()));
    // The button is at least as tall as the tab bar and sits at the area's right edge.
    windowList_->setGeometry(mdiArea_->width() - size.width(), 0, size.width(), size.height());
    // A visible button shortens the tab bar so tabs never run under it. Example: with an area 500
    // wide and a button 20 wide at x 480, a tab bar from x 0 to 500 shrinks to 480.
    if (tabs && !windowList_->isHidden() && tabs->x() + tabs->width() > windowList_->x())
        tabs->resize(std::max(0, windowList_->x() - tabs->x()), tabs->height());
}

void MdiFrameWnd::FillWindowList(QMenu& menu) {
    // The entries are rebuilt each time the menu opens, so they always match children_.
    menu.clear();
    for (MdiChildWnd* child : children_) {
        QString name = QString::fromStdString(child->GetActiveDocument()->GetTitle());
        QAction* entry = menu.addAction(name, this, [this, child] { ActivateChild(child); });
        entry->setCheckable(true);
        entry->setChecked(child == activeChild_);
    }
}

std::vector<CommandTarget*> MdiFrameWnd::CommandChain() const {
    std::vector<CommandTarget*> chain;
    if (activeChild_) {
        // Targets go from the active view outward to the application; with no active child, only
        // the frame and the application remain.
        chain.push_back(activeChild_->GetActiveView());
        chain.push_back(activeChild_->GetActiveDocument());
        chain.push_back(activeChild_);
    }
    // const_cast is needed because CommandChain is const while the chain holds non-const targets.
    chain.push_back(const_cast<MdiFrameWnd*>(this));
    chain.push_back(&app_);
    return chain;
}

bool MdiFrameWnd::ExecuteCommand(int id) {
    bool ran = RouteCommand(CommandChain(), id);
    // The handler may have changed any state, or closed a window; the title
    // shows a save or an edit at once.
    UpdateTitle();
    ScheduleIdleUpdate();
    return ran;
}

bool MdiFrameWnd::IsCommandEnabled(int id) const { return platform::IsCommandEnabled(CommandChain(), id); }

void MdiFrameWnd::UpdateCommandUI() {
    UpdateTitle();
    auto chain = CommandChain();
    // Every known id is updated, extras such as toolbar combo boxes included, each action through
    // its own ActionCmdUI.
    for (int id : actions_.Ids())
        for (QAction* action : actions_.ActionsOf(id)) {
            ActionCmdUI cmdUI(*action);
            UpdateCommand(chain, id, cmdUI);
        }
}

void MdiFrameWnd::ScheduleIdleUpdate() {
    // A timer already running covers this request.
    if (!idleTimer_->isActive()) idleTimer_->start(0);
}

void MdiFrameWnd::SetMenus(int defaultMenu, int documentMenu) {
    defaultMenu_ = defaultMenu;
    documentMenu_ = documentMenu;
    // Unlike OnWindowsChanged, this always rebuilds, so new menu ids take effect even when the
    // choice between them is unchanged.
    currentMenu_ = children_.empty() ? defaultMenu_ : documentMenu_;
    RebuildMenuBar();
    SetAccelerators(!children_.empty());
}

void MdiFrameWnd::RebuildMenuBar() {
    QMenuBar* bar = menuBar();
    bar->clear();
    BuildMenuBar(*bar, res::LoadMenu(currentMenu_), actions_);
    // Each menu refreshes its entries' state just before it opens.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(*menu); });
}

void MdiFrameWnd::SetAccelerators(bool documentOpen) {
    std::map<int, QList<QKeySequence>> keys;
    // Keys always come from the document menu's table, even while the default menu shows.
    for (const res::Accelerator& accelerator : res::LoadAccelerators(documentMenu_))
        keys[accelerator.id].push_back(QKeySequence(QString::fromUtf8(accelerator.keys)));
    for (auto& [id, sequences] : keys) {
        // The frame's and the application's own commands (New, Open) need no
        // document, so their keys answer with none open as well.
        const bool answers = documentOpen || FindHandler(id) || app_.FindHandler(id);
        // Example: with no document open, a view command's keys are cleared while File New keeps
        // its own. Action creates the action if no menu made it yet.
        actions_.Action(id)->setShortcuts(answers ? sequences : QList<QKeySequence>());
    }
}

void MdiFrameWnd::UpdateMenu(QMenu& menu) {
    // Recent-file entries are relabelled first, so the updates below see the current list.
    RefreshRecentFiles();
    auto chain = CommandChain();
    for (QAction* action : menu.actions()) {
        int id = CommandActions::IdOf(action);
        // Separators, submenus and window-list entries carry no id and are skipped.
        if (id == 0) continue;
        ActionCmdUI cmdUI(*action);
        UpdateCommand(chain, id, cmdUI);
    }
}

void MdiFrameWnd::RefreshRecentFiles() {
    RecentFileList* list = app_.GetRecentFileList();
    int count = list ? list->Size() : 0;
    // Each slot from the first to the last recent-file id gets an action, filled or hidden.
    for (int i = 0; ID_FILE_MRU_FILE1 + i <= ID_FILE_MRU_LAST; ++i) {
        QAction* action = actions_.Action(ID_FILE_MRU_FILE1 + i);
        if (i < count) {
            QString path = QString::fromStdString(list->Paths()[i]);
            QString shown = fontMetrics().elidedText(path, Qt::ElideMiddle, fontMetrics().averageCharWidth() * kRecentNameLength);
            // Ampersands in the path are doubled so Qt shows them instead of reading them as
            // mnemonics. The &N prefix makes the digit the mnemonic, as in "&1 /home/a.txt".
            action->setText(QString("&%1 %2").arg(i + 1).arg(shown.replace('&', "&&")));
        } else {
            action->setText(QStringLiteral("Recent File"));
        }
        // With an empty list the first entry stays, disabled, as a placeholder.
        action->setVisible(i < count || i == 0);
    }
}

void MdiFrameWnd::ShowPopupMenu(int menuId, const QPoint& screen) {
    QMenu menu(this);
    BuildPopupMenu(menu, res::LoadMenu(menuId), actions_);
    UpdateMenu(menu);
    // A screen point of (-1, -1) opens the menu at the active child's top-left corner instead.
    QPoint where = screen == QPoint(-1, -1) && activeChild_ ? activeChild_->mapToGlobal(QPoint(0, 0)) : screen;
    // exec blocks until the menu closes; the menu is local and goes away with this call.
    menu.exec(where);
}

void MdiFrameWnd::AddToolBarAt(Qt::ToolBarArea area, ToolBar* toolBar) {
    toolBars_.push_back(toolBar);
    addToolBar(area, toolBar);
    // Erasing on destroyed keeps deleted bars out of toolBars_, whoever deletes them.
    connect(toolBar, &QObject::destroyed, this, [this, toolBar] {
        toolBars_.erase(std::remove(toolBars_.begin(), toolBars_.end(), toolBar), toolBars_.end());
    });
}

void MdiFrameWnd::RemoveToolBar(ToolBar* toolBar) {
    removeToolBar(toolBar);
    toolBar->deleteLater();
    // deleteLater defers the deletion to the event loop. The entry is erased now, so the later
    // destroyed handler finds nothing to remove.
    toolBars_.erase(std::remove(toolBars_.begin(), toolBars_.end(), toolBar), toolBars_.end());
}

void MdiFrameWnd::closeEvent(QCloseEvent* event) {
    // SaveAllModified asks about every document; false leaves the frame and all its windows open.
    if (!app_.SaveAllModified()) {
        event->ignore();
        return;
    }
    // The user has already been asked, so the windows close without a second prompt. Children() is
    // a copy, so closing does not disturb the loop.
    for (MdiChildWnd* child : Children()) child->CloseWithoutPrompt();
    SaveBarsState();
    event->accept();
}

bool MdiFrameWnd::eventFilter(QObject* watched, QEvent* event) {
    // The tab area lays its tab bar out across its whole width whenever it changes.
    bool moved = event->type() == QEvent::Resize || event->type() == QEvent::Move;
    // The tab bar is a child of the area, so its own resizes and moves count too.
    bool tabArea = watched == mdiArea_ || (watched->parent() == mdiArea_ && qobject_cast<QTabBar*>(watched));
    if (moved && windowList_ && tabArea) PlaceWindowList();
    // Every object's events pass here, so any click, key, wheel or focus change schedules one
    // update.
    if (IsUserEvent(event->type())) ScheduleIdleUpdate();
    // The base result is returned, so no event is swallowed here.
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace platform
