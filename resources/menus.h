#pragma once
// Menu resources as tables, one row per item in display order. A row's depth
// says which popup it belongs to: a popup row opens the rows of the next depth
// that follow it.

#include <span>

namespace res {

enum class MenuKind { Popup, Command, Separator, RecentFiles };

struct MenuItem {
    int depth;
    MenuKind kind;
    int id;            // command id; 0 for popups and separators
    const char* text;  // may carry a key hint after a tab
};

// Menu 128 (no document), 130 (a document is open) or 119 (the view's
// context menu); empty for any other id.
std::span<const MenuItem> LoadMenu(int id);

}  // namespace res
