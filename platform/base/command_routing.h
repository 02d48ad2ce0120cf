#pragma once
// Routing of a command along the chain of targets that may handle it (the
// active view, its document, the child frame, the main frame, the
// application), first to last.

#include <span>

namespace platform {

class CmdUI;
class CommandTarget;

using CommandChain = std::span<CommandTarget* const>;

// Runs the first update handler of `id` on the chain. When none sets the
// enabled state, the command is enabled exactly when some target handles it.
void UpdateCommand(CommandChain chain, int id, CmdUI& cmdUI);

// Whether the command is enabled now, by the rule of UpdateCommand.
bool IsCommandEnabled(CommandChain chain, int id);

// Runs the command's first handler on the chain, but only when its update
// leaves it enabled. Returns whether a handler ran.
bool RouteCommand(CommandChain chain, int id);

}  // namespace platform
