#pragma once
// Runs the built kelvtool with arguments, standard error merged into the output.

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_command.h"

inline CommandResult Kelvtool(const std::string& args) {
    return RunCommand(std::string(KELVTOOL_PATH) + " " + args + " 2>&1");
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
