#pragma once
// Runs the view's commands as the frame does: through its message map, and
// only while the command's update handler enables it.

#include <gtest/gtest.h>

#include "tests/support/cmd_ui_state.h"
#include "view/my_view.h"

// What the update handler of `id` leaves; a command without one is disabled.
inline CmdUiState UpdateOf(CMyView& view, int id) {
    CmdUiState state(true);
    const auto* update = view.FindUpdateHandler(id);
    if (!update) state.enabled = false;
    if (update) (*update)(state, id);
    return state;
}

// Runs command `id` when it is enabled; says whether it ran.
inline bool RunCommand(CMyView& view, int id) {
    if (!UpdateOf(view, id).enabled) return false;
    const auto* handler = view.FindHandler(id);
    EXPECT_TRUE(handler) << id;
    if (handler) (*handler)(id);
    return handler != nullptr;
}
