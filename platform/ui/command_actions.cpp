/*
 * Keeps one QAction per command id, created on first use with its text, tips and icon from the
 * resources and wired to run_, plus any number of extra actions per id. Every action is tagged
 * with its id in a dynamic property, so IdOf can recover the id from any menu entry. Update
 * handlers reach all actions of an id through ActionsOf, and Ids lists each id once.
 */
#include "platform/ui/command_actions.h"

#include <QAction>
#include <QWidget>

#include "resources/command_names.h"
#include "resources/strings.h"

namespace platform {

namespace {
constexpr const char* kCommandProperty = "kelvCommandId";
}

void ActionCmdUI::Enable(bool on) { action_.setEnabled(on); }

void ActionCmdUI::SetCheck(bool on) {
    // setChecked does nothing on a non-checkable QAction, so the action is made checkable the
    // first time it is checked; unchecking leaves it checkable.
    if (on && !action_.isCheckable()) action_.setCheckable(true);
    action_.setChecked(on);
}

CommandActions::CommandActions(QWidget& owner, Runner run, IconSource icons)
    : owner_(owner), run_(std::move(run)), icons_(std::move(icons)) {}

QAction* CommandActions::Action(int id) {
    if (auto it = actions_.find(id); it != actions_.end()) return it->second;
    // The owner parents the action and deletes it. Adding the action to the owner makes its
    // shortcut answer in the owner's window.
    auto* action = new QAction(&owner_);
    action->setProperty(kCommandProperty, id);
    std::string_view text = res::LoadString(id);
    QString tip = QString::fromUtf8(res::TooltipOf(text));
    // A command without a text of its own still shows a name, never its number.
    if (tip.isEmpty()) tip = QString::fromStdString(res::CommandName(id));
    action->setText(tip);
    action->setToolTip(tip);
    // The status tip is the string up to its first newline, or the whole string when it has no
    // newline.
    action->setStatusTip(QString::fromUtf8(text.substr(0, text.find('\n'))));
    if (icons_) action->setIcon(icons_(id));
    // The owner is the connection's context, so the lambda no longer fires once the owner is gone.
    QObject::connect(action, &QAction::triggered, &owner_, [this, id] { run_(id); });
    owner_.addAction(action);
    actions_.emplace(id, action);
    return action;
}

void CommandActions::AddExtra(int id, QAction* action) {
    action->setProperty(kCommandProperty, id);
    // It joins with the state the command's update handler last set.
    if (auto it = actions_.find(id); it != actions_.end()) action->setEnabled(it->second->isEnabled());
    extras_.emplace(id, action);
    // When the extra is destroyed, its entries leave extras_, so ActionsOf never hands out a
    // deleted action.
    QObject::connect(action, &QObject::destroyed, &owner_, [this, action] { RemoveExtra(action); });
}

void CommandActions::RemoveExtra(QAction* action) {
    // This removes every entry for the action, under any id.
    for (auto it = extras_.begin(); it != extras_.end();)
        it = it->second == action ? extras_.erase(it) : std::next(it);
}

std::vector<QAction*> CommandActions::ActionsOf(int id) const {
    std::vector<QAction*> result;
    if (auto it = actions_.find(id); it != actions_.end()) result.push_back(it->second);
    auto [first, last] = extras_.equal_range(id);
    for (auto it = first; it != last; ++it) result.push_back(it->second);
    return result;
}

std::vector<int> CommandActions::Ids() const {
    std::vector<int> ids;
    for (const auto& [id, action] : actions_) ids.push_back(id);
    for (const auto& [id, action] : extras_)
        if (!actions_.count(id) && (ids.empty() || ids.back() != id)) ids.push_back(id);
    return ids;
}

int CommandActions::IdOf(const QAction* action) {
    // Actions not made here lack the property; an invalid QVariant converts to 0.
    return action ? action->property(kCommandProperty).toInt() : 0;
}

}  // namespace platform
