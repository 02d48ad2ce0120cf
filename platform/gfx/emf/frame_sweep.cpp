#include "platform/gfx/emf/frame_sweep.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/gfx/emf/covered_runs.h"

namespace platform::gfx::emf {

namespace {

Ranges Intersection(const Ranges& a, const Ranges& b) {
    Ranges out;
    for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
        const double from = std::max(a[i].first, b[j].first), to = std::min(a[i].second, b[j].second);
        if (from < to) out.push_back({from, to});
        (a[i].second < b[j].second ? i : j)++;
    }
    return out;
}

Ranges Less(const Ranges& a, const Ranges& b) {
    Ranges out;
    size_t j = 0;
    for (auto [from, to] : a) {
        while (j < b.size() && b[j].second <= from) ++j;
        for (size_t k = j; k < b.size() && b[k].first < to; ++k) {
            if (b[k].first > from) out.push_back({from, b[k].first});
            from = std::max(from, b[k].second);
        }
        if (from < to) out.push_back({from, to});
    }
    return out;
}

Ranges Shifted(Ranges r, double by) {
    for (auto& [from, to] : r) from += by, to += by;
    return r;
}

// Windows, in order, overlapping or touching ones made one.
Ranges Merged(Ranges windows) {
    std::sort(windows.begin(), windows.end());
    Ranges out;
    for (const auto& w : windows) {
        if (!out.empty() && w.first <= out.back().second)
            out.back().second = std::max(out.back().second, w.second);
        else
            out.push_back(w);
    }
    return out;
}

// The sweep down the region. Three trees keep the region's runs across the
// row at y, a step up (y - size.y) and a step down (y + size.y); the
// frame's runs at y are open rectangles, closed where a run changes.
class FrameSweep {
public:
    FrameSweep(const std::vector<RectD>& boxes, PointD size)
        : size_(size), rows_{Tree(boxes), Tree(boxes), Tree(boxes)} {
        // The row a step up reaches a box's edge a step later, the row a step down a step sooner.
        const double shifts[] = {0, size.y, -size.y};
        for (const RectD& b : boxes)
            for (int tree = 0; tree < 3; ++tree) {
                events_.push_back({b.top + shifts[tree], tree, b.left, b.right, 1});
                events_.push_back({b.bottom + shifts[tree], tree, b.left, b.right, -1});
            }
        std::sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) { return a.y < b.y; });
    }

    // Sweeps to the end, or stops once past `mostRects` or `mostSteps`;
    // whether it got to the end.
    bool Run(size_t mostRects, size_t mostSteps) {
        for (size_t i = 0; i < events_.size();) {
            const double y = events_[i].y;
            Ranges changed;
            for (; i < events_.size() && events_[i].y == y; ++i) Apply(events_[i], changed);
            for (const auto& [from, to] : Grown(Merged(std::move(changed)))) Rework(from, to, y);
            if (rects_.size() > mostRects || Steps() > mostSteps) return false;
        }
        return true;
    }
    std::vector<RectD> TakeRects() { return std::move(rects_); }
    size_t Steps() const { return steps_ + rows_[0].Steps() + rows_[1].Steps() + rows_[2].Steps(); }

private:
    struct Event {
        double y;
        int tree;
        double from, to;
        int by;
    };
    struct Open {
        double to, top;
    };
    static CoveredRuns Tree(const std::vector<RectD>& boxes) {
        std::vector<double> edges;
        for (const RectD& b : boxes) edges.insert(edges.end(), {b.left, b.right});
        return CoveredRuns(std::move(edges));
    }

    // Where the frame may change: where the row changes and a step across
    // either way from there, or where the rows a step up or down change.
    void Apply(const Event& e, Ranges& changed) {
        rows_[size_t(e.tree)].Add(e.from, e.to, e.by);
        changed.push_back({e.from, e.to});
        if (e.tree == 0)
            changed.insert(changed.end(), {{e.from + size_.x, e.to + size_.x}, {e.from - size_.x, e.to - size_.x}});
    }

    // The windows grown to hold whole every open run they meet or touch.
    Ranges Grown(Ranges windows) {
        for (auto& [from, to] : windows) {
            steps_ += 2;
            if (auto open = OpenAt(from)) from = std::min(from, open->first);
            if (auto open = OpenAt(to)) to = std::max(to, open->second);
        }
        return Merged(std::move(windows));
    }
    // The open run holding or touching x.
    std::optional<std::pair<double, double>> OpenAt(double x) const {
        auto after = open_.upper_bound(x);
        if (after == open_.begin()) return std::nullopt;
        --after;
        if (after->second.to < x) return std::nullopt;
        return std::pair{after->first, after->second.to};
    }

    // The frame's runs in [from, to) at y: the row's runs less those from
    // which steps across, up and down all stay in the region.
    Ranges FrameRuns(double from, double to) const {
        const Ranges across = rows_[0].RunsIn(from - size_.x, to + size_.x);
        const Ranges here = Intersection(across, {{from, to}});
        Ranges inner = Intersection(Intersection(here, Shifted(across, size_.x)), Shifted(across, -size_.x));
        inner = Intersection(Intersection(inner, rows_[1].RunsIn(from, to)), rows_[2].RunsIn(from, to));
        steps_ += here.size() + across.size() + inner.size();
        return Less(here, inner);
    }

    // Closes the open runs in [from, to) that are not among the frame's
    // runs there at y, and opens those that are new.
    void Rework(double from, double to, double y) {
        const Ranges runs = FrameRuns(from, to);
        auto open = open_.lower_bound(from);
        size_t next = 0;
        while (open != open_.end() && open->first < to) {
            ++steps_;
            while (next < runs.size() && runs[next].first < open->first) OpenRun(runs[next++], y);
            if (next < runs.size() && runs[next] == std::pair{open->first, open->second.to}) {
                ++next, ++open;
                continue;
            }
            rects_.push_back({open->first, open->second.top, open->second.to, y});
            open = open_.erase(open);
        }
        while (next < runs.size()) OpenRun(runs[next++], y);
    }
    void OpenRun(const std::pair<double, double>& run, double y) {
        ++steps_;
        open_.emplace(run.first, Open{run.second, y});
    }

    PointD size_;
    std::array<CoveredRuns, 3> rows_;  // at y, a step up, a step down
    std::vector<Event> events_;
    std::map<double, Open> open_;  // by where each starts
    std::vector<RectD> rects_;
    mutable size_t steps_ = 0;
};

}  // namespace

std::optional<std::vector<RectD>> ExactFrame(const std::vector<RectD>& boxes, PointD size, size_t mostRects,
                                             size_t mostSteps, size_t& steps) {
    FrameSweep sweep(boxes, size);
    const bool finished = sweep.Run(mostRects, mostSteps);
    steps = sweep.Steps();
    if (!finished) return std::nullopt;
    return sweep.TakeRects();
}

}  // namespace platform::gfx::emf
