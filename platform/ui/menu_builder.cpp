/*
 * Turns a flat menu resource, where each row's depth places it under the nearest shallower popup
 * row before it, into nested Qt menus whose command items are the shared actions of
 * CommandActions.
 */
#include "platform/ui/menu_builder.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/ui/command_actions.h"
#include "resources/command_ids.h"

namespace platform {

namespace {

// Adds the rows from `i` on that belong to `depth`; returns the first row
// after them.
size_t AddItems(QMenu& menu, std::span<const res::MenuItem> items, size_t i, int depth, CommandActions& actions) {
    // Stops at the first row shallower than depth, which closes this popup; a popup row recurses
    // one level deeper and resumes at the row where its children end.
    while (i < items.size() && items[i].depth >= depth) {
        const res::MenuItem& item = items[i++];
        switch (item.kind) {
            case res::MenuKind::Popup:
                i = AddItems(*menu.addMenu(QString::fromUtf8(item.text)), items, i, depth + 1, actions);
                break;
            case res::MenuKind::Separator: menu.addSeparator(); break;
            case res::MenuKind::RecentFiles:
                for (int id = ID_FILE_MRU_FILE1; id <= ID_FILE_MRU_LAST; ++id) menu.addAction(actions.Action(id));
                break;
            case res::MenuKind::Command: {
                QAction* action = actions.Action(item.id);
                // The text goes on the shared action itself, so the menu built last decides it.
                action->setText(QString::fromUtf8(item.text));
                menu.addAction(action);
                break;
            }
        }
    }
    return i;
}

}  // namespace

void BuildMenuBar(QMenuBar& bar, std::span<const res::MenuItem> items, CommandActions& actions) {
    size_t i = 0;
    while (i < items.size()) {
        const res::MenuItem& popup = items[i++];
        i = AddItems(*bar.addMenu(QString::fromUtf8(popup.text)), items, i, popup.depth + 1, actions);
    }
}

void BuildPopupMenu(QMenu& menu, std::span<const res::MenuItem> items, CommandActions& actions) {
    if (items.empty()) return;
    // Row 0 is the popup's own row and is skipped; the loop ends at the first row no deeper than
    // it, so later popups are left out.
    AddItems(menu, items, 1, items[0].depth + 1, actions);
}

}  // namespace platform
