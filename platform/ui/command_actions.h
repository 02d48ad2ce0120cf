#pragma once
// One visible action per command id, shared by every menu and toolbar that
// shows the command. Triggering an action routes its command; its enabled and
// checked state are set only by update handlers. Extra actions (a toolbar's
// combo box, for instance) can join a command and get the same state.

#include <QIcon>
#include <functional>
#include <map>
#include <vector>

#include "platform/base/ui_services.h"

class QAction;
class QWidget;

namespace platform {

// A command's state as an update handler leaves it on an action.
class ActionCmdUI : public CmdUI {
public:
    explicit ActionCmdUI(QAction& action) : action_(action) {}
    void Enable(bool on) override;
    void SetCheck(bool on) override;

private:
    QAction& action_;
};

class CommandActions {
public:
    using Runner = std::function<void(int id)>;
    using IconSource = std::function<QIcon(int id)>;

    CommandActions(QWidget& owner, Runner run, IconSource icons);

    // The command's action, made on first use.
    QAction* Action(int id);
    void AddExtra(int id, QAction* action);
    void RemoveExtra(QAction* action);
    // Every action that shows the command: its own and the extras.
    std::vector<QAction*> ActionsOf(int id) const;
    std::vector<int> Ids() const;

    // The id an action was made for, or 0.
    static int IdOf(const QAction* action);

private:
    QWidget& owner_;
    Runner run_;
    IconSource icons_;
    std::map<int, QAction*> actions_;
    std::multimap<int, QAction*> extras_;
};

}  // namespace platform
