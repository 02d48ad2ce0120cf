// The covered runs of a line: where a window's gaps start and end, against
// the runs it covers.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/gfx/emf/covered_runs.h"

namespace emf = platform::gfx::emf;

namespace {

// The first point of the window the runs leave out, and the end of the
// last piece they leave out.
std::optional<std::pair<double, double>> GapsBesides(const emf::Ranges& covered, double from, double to) {
    const double first = covered.empty() || covered.front().first > from ? from : covered.front().second;
    if (first >= to) return std::nullopt;
    const double end = covered.empty() || covered.back().second < to ? to : covered.back().first;
    return std::pair{first, end};
}

}  // namespace

// Intervals added at random and some taken away again, on trees of no
// intervals, one and many, asked of every window from before the first
// edge to past the last.
TEST(CoveredRuns, TellsWhereAWindowsGapsStartAndEnd) {
    uint32_t state = 11;
    const auto next = [&state](uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % below);
    };
    for (int intervals : {0, 1, 3, 12}) {
        std::vector<std::pair<double, double>> added;
        std::vector<double> edges;
        for (int i = 0; i < intervals; ++i) {
            const int from = 2 + next(30);
            added.push_back({from, from + 1 + next(8)});
            edges.insert(edges.end(), {added.back().first, added.back().second});
        }
        emf::CoveredRuns runs(edges);
        for (const auto& [from, to] : added) runs.Add(from, to, 1);
        for (size_t i = 0; i < added.size(); i += 3) runs.Add(added[i].first, added[i].second, -1);
        for (double from = 0; from < 44; from += 0.5)
            for (double to = from + 0.5; to <= 44; to += 0.5)
                EXPECT_EQ(runs.GapsIn(from, to), GapsBesides(runs.RunsIn(from, to), from, to))
                    << intervals << " intervals, window " << from << " to " << to;
    }
}
