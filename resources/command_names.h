#pragma once
// The name under which a command is shown in lists of commands: its menu
// text without mnemonic or key hint, else its tooltip, else a short name of
// its own (for the commands that have no text in the resources).

#include <string>

namespace res {

std::string CommandName(int id);

}  // namespace res
