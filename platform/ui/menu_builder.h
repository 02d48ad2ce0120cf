#pragma once
// Builds Qt menus from menu resources, with the commands' shared actions.
// A recent-file placeholder becomes the actions of the recent-file commands.

#include <span>

#include "resources/menus.h"

class QMenu;
class QMenuBar;

namespace platform {

class CommandActions;

// The resource's top-level popups become the bar's menus.
void BuildMenuBar(QMenuBar& bar, std::span<const res::MenuItem> items, CommandActions& actions);
// The items of the resource's first popup fill `menu`.
void BuildPopupMenu(QMenu& menu, std::span<const res::MenuItem> items, CommandActions& actions);

}  // namespace platform
