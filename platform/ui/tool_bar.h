#pragma once
// A toolbar made from a toolbar resource or from the user's choice of
// commands. Each slot shows its command's shared action, or a button of its
// own (a combo box) that replaced it. The user can hide and show buttons, and
// a toolbar made from a resource can be reset to it; a locked toolbar cannot
// be customised: it has no title and the user cannot hide it. A widget that
// a slot's action makes (a combo box, for instance) takes the action's
// enabled state whenever the toolbar is built again.

#include <QToolBar>
#include <functional>
#include <vector>

#include "platform/ui/tool_bar_slots.h"

class QToolButton;

namespace platform {

class CommandActions;

class ToolBar : public QToolBar {
public:
    using ButtonFactory = std::function<QAction*(QObject* parent)>;

    ToolBar(const QString& title, CommandActions& actions, QWidget* parent);

    // Loads the resource's slots; `onReset` then runs, as after every reset.
    void LoadToolBar(int resourceId, bool locked);
    // Every slot's command and whether it is hidden, in order.
    std::vector<ToolBarSlot> Slots() const;
    // Puts back slots that Slots gave; the commands show their shared actions.
    void SetSlots(const std::vector<ToolBarSlot>& stored);
    void AddButton(int id, QAction* own = nullptr);
    void ResetToResource();

    // Puts a new button from `make` in every slot of `id`.
    void ReplaceButton(int id, const ButtonFactory& make);
    void SetButtonHidden(int slot, bool hidden);

    // The visible slots' commands in order, 0 for a separator.
    std::vector<int> VisibleIds() const;
    // Every slot's command, hidden ones included.
    std::vector<int> AllIds() const;
    // The visible buttons of command `id`, in slot order.
    std::vector<QAction*> CommandButtons(int id) const;

    int ResourceId() const { return resourceId_; }
    bool IsLocked() const { return locked_; }

    // The trailing button whose menu shows or hides buttons, runs command
    // `commandId` (the customisation dialog) and resets the toolbar.
    void EnableCustomizeButton(int commandId, const QString& text);
    bool HasCustomizeButton() const { return customizeAction_ != nullptr; }

    std::function<void(ToolBar&)> onReset;

private:
    struct Slot {
        int id;
        QAction* own;
        bool hidden;
    };

    void Rebuild();
    QAction* ActionOf(const Slot& slot) const;
    void FillCustomizeMenu(QMenu& menu);

    CommandActions& actions_;
    int resourceId_ = 0;
    bool locked_ = false;
    std::vector<Slot> slots_;
    std::vector<QAction*> separators_;
    QAction* customizeAction_ = nullptr;
    int customizeCommand_ = 0;
    QString customizeText_;
};

}  // namespace platform
