#pragma once
// A line covered by intervals added and taken away again, which tells the
// runs it covers within any window: a tree over the coordinates the
// intervals start and end at, each node counting the intervals that cover
// it whole. Adding or taking away an interval visits O(log n) nodes;
// telling the k runs in a window, O((k + 1) log n); telling where a
// window's gaps start and end, O(log n).

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace platform::gfx::emf {

// Disjoint ranges [from, to) along a line, in order.
using Ranges = std::vector<std::pair<double, double>>;

class CoveredRuns {
public:
    // `edges`: every coordinate an interval starts or ends at.
    explicit CoveredRuns(std::vector<double> edges);
    // Covers [from, to) once more (`by` 1) or once less (`by` -1); both
    // are among the edges.
    void Add(double from, double to, int by);
    // The covered runs meeting [from, to), cut to it: touching runs are one.
    Ranges RunsIn(double from, double to) const;
    // The first point of [from, to) not covered and the end of its last
    // piece not covered; nothing when it is covered whole.
    std::optional<std::pair<double, double>> GapsIn(double from, double to) const;
    // The nodes visited so far.
    size_t Steps() const { return steps_; }

private:
    struct Node {
        int count = 0;     // intervals covering the node whole
        bool any = false;  // whether any of it is covered
        bool all = false;  // whether all of it is
    };
    size_t IndexOf(double edge) const;
    void Add(size_t node, size_t lo, size_t hi, size_t from, size_t to, int by);
    void Collect(size_t node, size_t lo, size_t hi, double from, double to, Ranges& out) const;
    std::optional<double> GapEdge(size_t node, size_t lo, size_t hi, double from, double to, bool last) const;

    std::vector<double> edges_;
    std::vector<Node> nodes_;
    mutable size_t steps_ = 0;
};

}  // namespace platform::gfx::emf
