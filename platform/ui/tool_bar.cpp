/*
 * Keeps a toolbar's contents as a list of slots, each a command id, an optional button of its own
 * and a hidden flag, and rebuilds the QToolBar's actions from that list after every change.
 * Resource loading, stored slots, added or replaced buttons and the customize menu all edit slots_
 * and then call Rebuild, which also puts the customize button last.
 */
#include "platform/ui/tool_bar.h"

#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

#include "platform/ui/command_actions.h"
#include "resources/command_names.h"
#include "resources/toolbars.h"

namespace platform {

ToolBar::ToolBar(const QString& title, CommandActions& actions, QWidget* parent)
    : QToolBar(title, parent), actions_(actions) {
    // QMainWindow saves and restores a toolbar's layout by its object name.
    setObjectName(title);
}

void ToolBar::LoadToolBar(int resourceId, bool locked) {
    resourceId_ = resourceId;
    locked_ = locked;
    res::ToolbarResource resource = res::LoadToolbar(resourceId);
    setIconSize(QSize(resource.imageWidth, resource.imageHeight));
    if (locked) {
        setWindowTitle(QString());
        // With its toggle action hidden, the user has no entry that hides this bar.
        toggleViewAction()->setVisible(false);
    }
    ResetToResource();
}

void ToolBar::ResetToResource() {
    // A slot's own button is deleted here; the resource's slots show the commands' shared actions,
    // and none of them is hidden.
    for (Slot& slot : slots_) delete slot.own;
    slots_.clear();
    for (int id : res::LoadToolbar(resourceId_).buttons) slots_.push_back({id, nullptr, false});
    Rebuild();
    // The handler runs after the rebuild, so it can replace buttons in the fresh slots.
    if (onReset) onReset(*this);
}

std::vector<ToolBarSlot> ToolBar::Slots() const {
    std::vector<ToolBarSlot> result;
    for (const Slot& slot : slots_) result.push_back({slot.id, slot.hidden});
    return result;
}

void ToolBar::SetSlots(const std::vector<ToolBarSlot>& stored) {
    for (Slot& slot : slots_) delete slot.own;
    slots_.clear();
    for (const ToolBarSlot& slot : stored) slots_.push_back({slot.id, nullptr, slot.hidden});
    Rebuild();
}

void ToolBar::AddButton(int id, QAction* own) {
    if (own) {
        // Parented to the toolbar, the button is freed with it if no slot change deletes it first.
        own->setParent(this);
        actions_.AddExtra(id, own);
    }
    slots_.push_back({id, own, false});
    Rebuild();
}

void ToolBar::ReplaceButton(int id, const ButtonFactory& make) {
    for (Slot& slot : slots_) {
        if (slot.id != id) continue;
        // Every matching slot gets its own new button, and the one it had is deleted; with no
        // match, only the rebuild happens.
        delete slot.own;
        slot.own = make(this);
        actions_.AddExtra(id, slot.own);
    }
    Rebuild();
}

void ToolBar::SetButtonHidden(int slot, bool hidden) {
    // slot is a position in slots_, counting separators and hidden slots.
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
    slots_[slot].hidden = hidden;
    Rebuild();
}

std::vector<int> ToolBar::VisibleIds() const {
    std::vector<int> ids;
    for (const Slot& slot : slots_)
        if (!slot.hidden) ids.push_back(slot.id);
    return ids;
}

std::vector<int> ToolBar::AllIds() const {
    std::vector<int> ids;
    for (const Slot& slot : slots_) ids.push_back(slot.id);
    return ids;
}

std::vector<QAction*> ToolBar::CommandButtons(int id) const {
    std::vector<QAction*> buttons;
    for (const Slot& slot : slots_)
        if (slot.id == id && !slot.hidden) buttons.push_back(ActionOf(slot));
    return buttons;
}

void ToolBar::EnableCustomizeButton(int commandId, const QString& text) {
    customizeCommand_ = commandId;
    customizeText_ = text;
    // The button is made once; later calls change only the command and text that the menu uses.
    if (!customizeAction_) {
        auto* button = new QToolButton(this);
        button->setArrowType(Qt::DownArrow);
        button->setAutoRaise(true);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolTip(text);
        auto* menu = new QMenu(button);
        // The menu is filled each time it opens, so it lists the slots as they are at that moment.
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillCustomizeMenu(*menu); });
        button->setMenu(menu);
        auto* action = new QWidgetAction(this);
        action->setDefaultWidget(button);
        customizeAction_ = action;
    }
    Rebuild();
}

QAction* ToolBar::ActionOf(const Slot& slot) const { return slot.own ? slot.own : actions_.Action(slot.id); }

void ToolBar::Rebuild() {
    // removeAction only takes actions off the bar; the separators made by the last rebuild are
    // deleted, as nothing else holds them.
    for (QAction* action : actions()) removeAction(action);
    for (QAction* separator : separators_) delete separator;
    separators_.clear();
    for (const Slot& slot : slots_) {
        if (slot.hidden) continue;
        if (slot.id == res::kSeparator) {
            auto* separator = new QAction(this);
            separator->setSeparator(true);
            separators_.push_back(separator);
            addAction(separator);
        } else {
            QAction* action = ActionOf(slot);
            addAction(action);
            // A widget made just now shows the state the update handler last gave its action.
            if (QWidget* widget = widgetForAction(action)) widget->setEnabled(action->isEnabled());
        }
    }
    if (customizeAction_) addAction(customizeAction_);
}

void ToolBar::FillCustomizeMenu(QMenu& menu) {
    menu.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        // Separators get no entry but still count in i, so each entry's index matches its slot in
        // slots_: slots [A, separator, B] give entries with indexes 0 and 2.
        if (slot.id == res::kSeparator) continue;
        QAction* button = ActionOf(slot);
        QAction* entry = menu.addAction(button->icon(), QString::fromStdString(res::CommandName(slot.id)));
        entry->setCheckable(true);
        entry->setChecked(!slot.hidden);
        int index = static_cast<int>(i);
        connect(entry, &QAction::toggled, this, [this, index](bool shown) { SetButtonHidden(index, !shown); });
    }
    menu.addSeparator();
    QAction* customize = actions_.Action(customizeCommand_);
    customize->setText(customizeText_);
    menu.addAction(customize);
    // Only a toolbar loaded from a resource can be reset.
    if (resourceId_ != 0) menu.addAction(QStringLiteral("Reset Toolbar"), this, [this] { ResetToResource(); });
}

}  // namespace platform
