/*
 * Checks that kelvtool's metrics command, with no arguments, prints one tab-separated line of
 * eight fields per glyph key in key order. It also checks that an extra argument makes the command
 * exit 2.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_command.h"

namespace {

// Splits on line feeds; a final line feed adds no empty entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(KelvtoolMetrics, PrintsOneLinePerKeyWithARowInKeyOrder) {
    auto result = RunCommand(std::string(KELVTOOL_PATH) + " metrics");
    ASSERT_EQ(result.exitCode, 0) << result.out;
    const auto lines = Lines(result.out);
    // One line per key.
    ASSERT_EQ(lines.size(), 3082u);
    // Shortest decimals in each constant's own precision, then the pattern.
    EXPECT_EQ(lines.front(), "1\t876\t1103\t-876\t-603\t-0.5\t1103.2\tSSSSSS");
    EXPECT_EQ(lines[50], "51\t878.049\t1053.571\t-878.049\t-553.5709999999999\t-0.5\t1053.7710000029801\tDDDDSD");
    EXPECT_EQ(lines.back(), "5555\t725\t1300\t0\t0\t-0.5\t0.2\tSSSSSS");
    // Seven tabs, so eight fields, on every line.
    for (const auto& line : lines) EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 7) << line;
}

TEST(KelvtoolMetrics, RefusesArguments) {
    auto result = RunCommand(std::string(KELVTOOL_PATH) + " metrics extra 2>&1");
    EXPECT_EQ(result.exitCode, 2);
}

}  // namespace
