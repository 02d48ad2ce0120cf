/*
 * Tests how commands are routed along a chain of targets, front to back. The enabled state comes
 * from the first update handler found, and otherwise from whether some handler exists. A command
 * runs only the first handler that matches it, and only while the command is enabled. Target makes
 * the protected registration calls public, so each test can fill its own tables.
 */
#include "platform/base/command_routing.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/command_target.h"
#include "platform/base/ui_services.h"
#include "tests/support/cmd_ui_state.h"

namespace {

// A target whose table the test fills.
class Target : public platform::CommandTarget {
public:
    using CommandTarget::OnCommand;
    using CommandTarget::OnCommandRange;
    using CommandTarget::OnUpdate;
};

// Each query starts from a fresh CmdUiState, so a field reads only what UpdateCommand set for this
// id.
CmdUiState Query(const std::vector<platform::CommandTarget*>& chain, int id) {
    CmdUiState state;
    platform::UpdateCommand(chain, id, state);
    return state;
}

}  // namespace

TEST(CommandRouting, EnabledStateComesFromTheFirstUpdateHandlerElseFromHandlers) {
    Target view, frame, app;
    frame.OnCommand(1, [] {});                                  // handler, no update handler
    view.OnUpdate(2, [](platform::CmdUI& ui) { ui.Enable(false); });
    frame.OnCommand(2, [] {});
    frame.OnUpdate(2, [](platform::CmdUI& ui) { ui.Enable(true); });
    app.OnUpdate(3, [](platform::CmdUI& ui) { ui.SetCheck(true); });  // sets no enabled state
    // The null entry sits between view and frame, and the expectations below need routing to pass
    // over it.
    std::vector<platform::CommandTarget*> chain{&view, nullptr, &frame, &app};

    EXPECT_TRUE(Query(chain, 1).enabled);
    EXPECT_FALSE(Query(chain, 2).enabled) << "the view's update handler comes first";
    CmdUiState third = Query(chain, 3);
    EXPECT_TRUE(third.checked);
    EXPECT_FALSE(third.enabled) << "no handler anywhere";
    EXPECT_FALSE(Query(chain, 4).enabled);
}

TEST(CommandRouting, RunsTheFirstHandlerOnlyWhileEnabled) {
    Target view, frame;
    std::vector<int> ran;
    bool allowed = false;
    frame.OnCommand(7, [&] { ran.push_back(-7); });
    // The view's range 5..9 covers 7 and comes first in the chain, so the frame's handler for 7
    // never runs and -7 never appears in ran.
    view.OnCommandRange(5, 9, [&](int id) { ran.push_back(id); });
    view.OnUpdate(8, [&](platform::CmdUI& ui) { ui.Enable(allowed); });
    std::vector<platform::CommandTarget*> chain{&view, &frame};

    EXPECT_TRUE(platform::RouteCommand(chain, 7));
    // While allowed is false, the view's update handler disables 8, so routing returns false and
    // ran gets nothing for 8.
    EXPECT_FALSE(platform::RouteCommand(chain, 8));
    allowed = true;
    EXPECT_TRUE(platform::RouteCommand(chain, 8));
    // 10 is outside the range and no target has a handler for it.
    EXPECT_FALSE(platform::RouteCommand(chain, 10));
    EXPECT_EQ(ran, (std::vector<int>{7, 8}));
}

TEST(CommandRouting, ALaterEntryReplacesAnEarlierOne) {
    Target target;
    int which = 0;
    target.OnCommand(3, [&] { which = 1; });
    // The second registration for id 3 on the same target replaces the first, so which ends at 2.
    target.OnCommand(3, [&] { which = 2; });
    std::vector<platform::CommandTarget*> chain{&target};
    platform::RouteCommand(chain, 3);
    EXPECT_EQ(which, 2);
}
