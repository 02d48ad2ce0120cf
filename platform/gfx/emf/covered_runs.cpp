#include "platform/gfx/emf/covered_runs.h"

#include <algorithm>

namespace platform::gfx::emf {

CoveredRuns::CoveredRuns(std::vector<double> edges) : edges_(std::move(edges)) {
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    // Leaf i is the span [edges_[i], edges_[i + 1]); node 1 holds them all.
    if (edges_.size() > 1) nodes_.resize(4 * (edges_.size() - 1));
}

size_t CoveredRuns::IndexOf(double edge) const {
    return size_t(std::lower_bound(edges_.begin(), edges_.end(), edge) - edges_.begin());
}

void CoveredRuns::Add(double from, double to, int by) {
    const size_t a = IndexOf(from), b = IndexOf(to);
    if (a < b && b < edges_.size()) Add(1, 0, edges_.size() - 1, a, b, by);
}

void CoveredRuns::Add(size_t node, size_t lo, size_t hi, size_t from, size_t to, int by) {
    ++steps_;
    if (to <= lo || hi <= from) return;
    Node& n = nodes_[node];
    if (from <= lo && hi <= to) {
        n.count += by;
    } else {
        const size_t mid = (lo + hi) / 2;
        Add(2 * node, lo, mid, from, to, by);
        Add(2 * node + 1, mid, hi, from, to, by);
    }
    const bool leaf = hi - lo == 1;
    n.any = n.count > 0 || (!leaf && (nodes_[2 * node].any || nodes_[2 * node + 1].any));
    n.all = n.count > 0 || (!leaf && nodes_[2 * node].all && nodes_[2 * node + 1].all);
}

Ranges CoveredRuns::RunsIn(double from, double to) const {
    Ranges out;
    if (from < to && !nodes_.empty()) Collect(1, 0, edges_.size() - 1, from, to, out);
    return out;
}

void CoveredRuns::Collect(size_t node, size_t lo, size_t hi, double from, double to, Ranges& out) const {
    ++steps_;
    const Node& n = nodes_[node];
    if (!n.any || edges_[hi] <= from || to <= edges_[lo]) return;
    if (n.count > 0) {
        const double start = std::max(edges_[lo], from), end = std::min(edges_[hi], to);
        if (!out.empty() && out.back().second >= start)
            out.back().second = end;
        else
            out.push_back({start, end});
        return;
    }
    const size_t mid = (lo + hi) / 2;
    Collect(2 * node, lo, mid, from, to, out);
    Collect(2 * node + 1, mid, hi, from, to, out);
}

std::optional<std::pair<double, double>> CoveredRuns::GapsIn(double from, double to) const {
    if (from >= to) return std::nullopt;
    if (nodes_.empty()) return std::pair{from, to};
    // Nothing is covered before the first edge or after the last.
    const double front = edges_.front(), back = edges_.back();
    const auto edge = [&](bool last) { return GapEdge(1, 0, edges_.size() - 1, from, to, last); };
    std::optional<double> first = from < front ? std::optional(from) : edge(false);
    if (!first && to > back) first = std::max(from, back);
    if (!first) return std::nullopt;
    const std::optional<double> end = to > back ? std::optional(to) : edge(true);
    return std::pair{*first, end.value_or(std::min(to, front))};
}

// The search for where a window's first gap starts, or its last one ends:
// a node covered whole, or out of the window, is passed over at once, and
// one with nothing covered holds the gap, so only the paths to the
// window's ends and to the gap are walked.
std::optional<double> CoveredRuns::GapEdge(size_t node, size_t lo, size_t hi, double from, double to, bool last) const {
    ++steps_;
    const Node& n = nodes_[node];
    if (edges_[hi] <= from || to <= edges_[lo] || n.all) return std::nullopt;
    if (!n.any) return last ? std::min(edges_[hi], to) : std::max(edges_[lo], from);
    const size_t mid = (lo + hi) / 2;
    const auto child = [&](bool right) {
        return right ? GapEdge(2 * node + 1, mid, hi, from, to, last) : GapEdge(2 * node, lo, mid, from, to, last);
    };
    if (auto edge = child(last)) return edge;
    return child(!last);
}

}  // namespace platform::gfx::emf
