#include "platform/gfx/emf/frame_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "platform/gfx/emf/covered_runs.h"

namespace platform::gfx::emf {

namespace {

// However large a budget, a grid's cells stay this many across and down.
constexpr size_t kMostGridCells = 128;

// `cells` across and down a box: where its lines lie and which cells a span
// meets.
class Grid {
public:
    Grid(const RectD& box, int cells) : box_(box), cells_(cells), cell_{box.Width() / cells, box.Height() / cells} {}
    int Cells() const { return cells_; }
    const RectD& Box() const { return box_; }
    size_t Index(int i, int j) const { return size_t(j) * size_t(cells_) + size_t(i); }
    // The lines across and down; the last lies on the box's edge.
    double X(int i) const { return i == cells_ ? box_.right : box_.left + i * cell_.x; }
    double Y(int j) const { return j == cells_ ? box_.bottom : box_.top + j * cell_.y; }
    // The first and past the last cell [from, to) meets.
    std::pair<int, int> Columns(double from, double to) const { return Span(from - box_.left, to - box_.left, cell_.x); }
    std::pair<int, int> Rows(double from, double to) const { return Span(from - box_.top, to - box_.top, cell_.y); }

private:
    std::pair<int, int> Span(double from, double to, double cell) const {
        return {Clamped(std::floor(from / cell)), Clamped(std::ceil(to / cell))};
    }
    int Clamped(double v) const { return int(std::clamp(v, 0.0, double(cells_))); }

    RectD box_;
    int cells_;
    PointD cell_;
};

// The cells the inside of a box meets: each box marks the corners of its
// span of cells, and the marks are summed over the rows and columns.
std::vector<uint8_t> MetCells(const std::vector<RectD>& boxes, const Grid& grid) {
    const int n = grid.Cells();
    const size_t side = size_t(n) + 1;
    std::vector<int> marks(side * side);
    const auto mark = [&](int i, int j, int by) { marks[size_t(j) * side + size_t(i)] += by; };
    for (const RectD& b : boxes) {
        const auto [left, right] = grid.Columns(b.left, b.right);
        const auto [top, bottom] = grid.Rows(b.top, b.bottom);
        mark(left, top, 1), mark(right, top, -1), mark(left, bottom, -1), mark(right, bottom, 1);
    }
    std::vector<uint8_t> met(size_t(n) * size_t(n));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const size_t at = size_t(j) * side + size_t(i);
            marks[at] += (i ? marks[at - 1] : 0) + (j ? marks[at - side] : 0) - (i && j ? marks[at - side - 1] : 0);
            met[grid.Index(i, j)] = marks[at] > 0;
        }
    return met;
}

// The smallest span holding some points along a line; none at first.
struct Hull {
    double from = std::numeric_limits<double>::infinity(), to = -std::numeric_limits<double>::infinity();
    void Add(double a, double b) { from = std::min(from, a), to = std::max(to, b); }
    bool Meets(double a, double b) const { return from < b && a < to; }
};
// How far across and down a cell's points the region does not cover reach.
struct Gaps {
    Hull across, down;
};

// The gaps of every cell. A sweep down the boxes keeps the runs they cover
// across the row it is at; a band of cells is looked at whole where it
// starts, and after that only the cells under a box starting or ending.
class GapSweep {
public:
    GapSweep(const std::vector<RectD>& boxes, const Grid& grid)
        : grid_(grid), row_(Xs(boxes)), gaps_(size_t(grid.Cells()) * size_t(grid.Cells())),
          openFrom_(size_t(grid.Cells())) {
        for (const RectD& b : boxes) edges_.insert(edges_.end(), {{b.top, b.left, b.right, 1}, {b.bottom, b.left, b.right, -1}});
        std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y < b.y; });
    }

    std::vector<Gaps> Run() {
        for (int band = 0; band < grid_.Cells(); ++band) Band(band);
        return std::move(gaps_);
    }
    size_t Steps() const { return row_.Steps() + looks_; }

private:
    struct Edge {
        double y, from, to;
        int by;
    };
    static std::vector<double> Xs(const std::vector<RectD>& boxes) {
        std::vector<double> xs;
        for (const RectD& b : boxes) xs.insert(xs.end(), {b.left, b.right});
        return xs;
    }

    void Band(int band) {
        const double top = grid_.Y(band), bottom = grid_.Y(band + 1);
        for (; next_ < edges_.size() && edges_[next_].y <= top; ++next_) Apply(edges_[next_]);
        Look(band, {0, grid_.Cells()}, top);
        while (next_ < edges_.size() && edges_[next_].y < bottom) Stop(band);
        for (int i = 0; i < grid_.Cells(); ++i)
            if (openFrom_[size_t(i)]) Close(i, band, bottom);
    }
    // Applies the edges at the next one's row and looks at the columns under them.
    void Stop(int band) {
        const double y = edges_[next_].y;
        Ranges changed;
        for (; next_ < edges_.size() && edges_[next_].y == y; ++next_) {
            Apply(edges_[next_]);
            changed.push_back({edges_[next_].from, edges_[next_].to});
        }
        std::sort(changed.begin(), changed.end());
        int looked = 0;  // the columns before it are looked at already
        for (const auto& [from, to] : changed) {
            const auto [first, last] = grid_.Columns(from, to);
            Look(band, {std::max(first, looked), last}, y);
            looked = std::max(looked, last);
        }
    }
    void Apply(const Edge& e) { row_.Add(e.from, e.to, e.by); }

    // Adds the columns' gaps across at y to their hulls, and opens or
    // closes their gaps down there.
    void Look(int band, std::pair<int, int> columns, double y) {
        for (int i = columns.first; i < columns.second; ++i) {
            ++looks_;
            if (const auto gap = row_.GapsIn(grid_.X(i), grid_.X(i + 1))) {
                gaps_[grid_.Index(i, band)].across.Add(gap->first, gap->second);
                if (!openFrom_[size_t(i)]) openFrom_[size_t(i)] = y;
            } else if (openFrom_[size_t(i)]) {
                Close(i, band, y);
            }
        }
    }
    void Close(int i, int band, double y) {
        gaps_[grid_.Index(i, band)].down.Add(*std::exchange(openFrom_[size_t(i)], std::nullopt), y);
    }

    const Grid& grid_;
    CoveredRuns row_;
    std::vector<Edge> edges_;
    size_t next_ = 0;  // the first edge not applied
    std::vector<Gaps> gaps_;
    std::vector<std::optional<double>> openFrom_;  // for each column, where its gap down opened in this band
    size_t looks_ = 0;
};

// A step of the frame: across or down, and by how much.
struct Step {
    bool across;
    double by;
};

// Whether cell (i, j) moved by the step meets a point the region does not
// cover: one out of the grid's box, or one within the hulls of the cells
// it lands on.
bool MovedMeetsGap(const std::vector<Gaps>& gaps, const Grid& grid, int i, int j, Step step) {
    const RectD& box = grid.Box();
    const double from = (step.across ? grid.X(i) : grid.Y(j)) + step.by;
    const double to = (step.across ? grid.X(i + 1) : grid.Y(j + 1)) + step.by;
    if (from < (step.across ? box.left : box.top) || to > (step.across ? box.right : box.bottom)) return true;
    const auto [first, last] = step.across ? grid.Columns(from, to) : grid.Rows(from, to);
    for (int k = first; k < last; ++k) {
        const Gaps& cell = gaps[step.across ? grid.Index(k, j) : grid.Index(i, k)];
        if ((step.across ? cell.across : cell.down).Meets(from, to)) return true;
    }
    return false;
}

// The cells that may hold a point of the exact frame. A step of nothing
// leaves nowhere.
std::vector<uint8_t> FrameCells(const std::vector<uint8_t>& met, const std::vector<Gaps>& gaps, const Grid& grid,
                                PointD size) {
    std::vector<Step> steps;
    if (size.x > 0) steps.insert(steps.end(), {{true, size.x}, {true, -size.x}});
    if (size.y > 0) steps.insert(steps.end(), {{false, size.y}, {false, -size.y}});
    const int n = grid.Cells();
    std::vector<uint8_t> frame(met.size());
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            frame[grid.Index(i, j)] =
                met[grid.Index(i, j)] &&
                std::any_of(steps.begin(), steps.end(), [&](Step step) { return MovedMeetsGap(gaps, grid, i, j, step); });
    return frame;
}

// The cells as rectangles along the grid's lines: each row's runs, a run
// kept open down the rows for as long as it stays the same.
std::vector<RectD> CellRects(const std::vector<uint8_t>& cells, const Grid& grid) {
    struct Run {
        int from, to, top;
    };
    const int n = grid.Cells();
    std::vector<RectD> rects;
    std::vector<Run> open, next;
    const auto close = [&](const Run& r, int bottom) {
        rects.push_back({grid.X(r.from), grid.Y(r.top), grid.X(r.to), grid.Y(bottom)});
    };
    for (int j = 0; j <= n; ++j) {
        size_t k = 0;
        for (int i = 0; j < n && i < n; ++i) {
            if (!cells[grid.Index(i, j)]) continue;
            const int from = i;
            while (i < n && cells[grid.Index(i, j)]) ++i;
            while (k < open.size() && open[k].from < from) close(open[k++], j);
            if (k < open.size() && open[k].from == from && open[k].to == i)
                next.push_back(open[k++]);
            else
                next.push_back({from, i, j});
        }
        while (k < open.size()) close(open[k++], j);
        open.swap(next);
        next.clear();
    }
    return rects;
}

RectD BoxOf(const std::vector<RectD>& boxes) {
    RectD box = boxes.front();
    for (const RectD& b : boxes)
        box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
               std::max(box.bottom, b.bottom)};
    return box;
}

}  // namespace

int GridCellsWithin(size_t mostRects) {
    const auto most = [](size_t cells) { return cells * ((cells + 1) / 2); };
    size_t cells = std::min(size_t(std::sqrt(2.0 * double(mostRects))) + 1, kMostGridCells);
    while (cells > 1 && most(cells) > mostRects) --cells;
    return int(cells);
}

std::vector<RectD> FrameOnGrid(const std::vector<RectD>& boxes, PointD size, int cells, size_t& steps) {
    const Grid grid(BoxOf(boxes), cells);
    GapSweep sweep(boxes, grid);
    const std::vector<Gaps> gaps = sweep.Run();
    // Besides the sweep, each cell is looked at in summing, framing and gathering.
    constexpr size_t kPassesOverCells = 3;
    steps += sweep.Steps() + boxes.size() + kPassesOverCells * gaps.size();
    return CellRects(FrameCells(MetCells(boxes, grid), gaps, grid, size), grid);
}

}  // namespace platform::gfx::emf
