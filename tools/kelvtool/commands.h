#pragma once
// The subcommands of kelvtool. Each takes the arguments after its name and
// returns the process exit code.

#include <string>
#include <vector>

using Args = std::vector<std::string>;

int RunDump(const Args& args);
int RunResave(const Args& args);
int RunMetrics(const Args& args);
int RunShape(const Args& args);
int RunEmfInfo(const Args& args);
int RunEmfRender(const Args& args);
int RunGlyphSheet(const Args& args);
int RunSetText(const Args& args);
