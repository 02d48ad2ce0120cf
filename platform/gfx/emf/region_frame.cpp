#include "platform/gfx/emf/region_frame.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/clip.h"

namespace platform::gfx::emf {

namespace {

// Disjoint ranges [from, to) along a row, in order.
using Ranges = std::vector<std::pair<double, double>>;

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

// The region as bands of rows, each with its ranges.
class Bands {
public:
    explicit Bands(const std::vector<RectD>& boxes) {
        for (const RectD& b : boxes) edges_.push_back(b.top), edges_.push_back(b.bottom);
        std::sort(edges_.begin(), edges_.end());
        edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
        for (size_t i = 0; i + 1 < edges_.size(); ++i) {
            Ranges row;
            for (const RectD& b : boxes)
                if (b.top <= edges_[i] && b.bottom >= edges_[i + 1]) row.push_back({b.left, b.right});
            ranges_.push_back(Merged(std::move(row)));
        }
    }
    const std::vector<double>& Edges() const { return edges_; }
    // The ranges of the band holding row `y`.
    const Ranges& At(double y) const {
        static const Ranges kNone;
        const auto above = std::upper_bound(edges_.begin(), edges_.end(), y);
        if (above == edges_.begin() || above == edges_.end()) return kNone;
        return ranges_[size_t(above - edges_.begin()) - 1];
    }

private:
    static Ranges Merged(Ranges row) {
        std::sort(row.begin(), row.end());
        Ranges out;
        for (const auto& r : row) {
            if (!out.empty() && r.first <= out.back().second)
                out.back().second = std::max(out.back().second, r.second);
            else
                out.push_back(r);
        }
        return out;
    }
    std::vector<double> edges_;
    std::vector<Ranges> ranges_;
};

}  // namespace

Path RegionFrame(const std::vector<RectL>& rects, PointD size) {
    std::vector<RectD> boxes;
    for (const RectL& r : rects) {
        const RectD b{double(std::min(r.left, r.right)), double(std::min(r.top, r.bottom)),
                    double(std::max(r.left, r.right)), double(std::max(r.top, r.bottom))};
        if (b.left < b.right && b.top < b.bottom) boxes.push_back(b);
    }
    const Bands region(boxes);
    // Across the frame's bands the region, and the region a step up or down,
    // stay as they are.
    std::vector<double> rows;
    for (double e : region.Edges()) rows.insert(rows.end(), {e, e - size.y, e + size.y});
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    Path frame;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const Ranges& here = region.At(rows[i]);
        if (here.empty()) continue;
        Ranges inner = Intersection(Intersection(here, Shifted(here, size.x)), Shifted(here, -size.x));
        inner = Intersection(Intersection(inner, region.At(rows[i] - size.y)), region.At(rows[i] + size.y));
        for (const auto& [from, to] : Less(here, inner)) frame.Append(BoxPath({from, rows[i], to, rows[i + 1]}));
    }
    return frame;
}

}  // namespace platform::gfx::emf
