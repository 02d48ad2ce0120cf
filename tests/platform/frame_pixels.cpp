/*
 * Works out, pixel by pixel, the frame a region should get, and counts how drawn rectangles differ
 * from it. ExactFrame inks the region's rectangles into a Raster over the region's box widened by
 * one pixel, then marks as frame each inked pixel from which a step of the frame's width or height
 * leaves the region. Compare inks the drawn rectangles into that same box. It builds a Nearness
 * table over the frame pixels, and also over the pixels outside the region when the frame has no
 * width or height. It then tallies each pixel's disagreement.
 */
#include "tests/platform/frame_pixels.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace frame_pixels {

namespace emf = platform::gfx::emf;
using platform::gfx::RectD;

namespace {

// Counts, for each pixel of a box, how many rectangles hold its middle.
class Raster {
public:
    explicit Raster(const emf::RectL& box)
        : box_(box), counts_(size_t(box.right - box.left) * size_t(box.bottom - box.top)) {}
    void Ink(const RectD& r) {
        // ceil(edge - 0.5) is the first pixel whose middle x + 0.5 is at or past the edge. For
        // example, a left edge of 2.5 gives 2 and a right edge of 4.5 gives 4, so pixels 2 and 3
        // are inked. A middle on the left edge counts, one on the right edge does not.
        const int left = int(std::ceil(r.left - 0.5)), right = int(std::ceil(r.right - 0.5));
        const int top = int(std::ceil(r.top - 0.5)), bottom = int(std::ceil(r.bottom - 0.5));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) Add(x, y);
    }
    void Add(int x, int y) {
        if (Holds(x, y))
            ++counts_[Index(x, y)];
        else
            ++outside;
    }
    // Pixels off the box read as 0. ExactFrame relies on this, so a step past the box counts as
    // leaving the region.
    int At(int x, int y) const { return Holds(x, y) ? counts_[Index(x, y)] : 0; }
    const emf::RectL& Box() const { return box_; }
    size_t outside = 0;  // pixels inked out of the box

private:
    bool Holds(int x, int y) const { return x >= box_.left && x < box_.right && y >= box_.top && y < box_.bottom; }
    size_t Index(int x, int y) const {
        return size_t(y - box_.top) * size_t(box_.right - box_.left) + size_t(x - box_.left);
    }
    emf::RectL box_;
    std::vector<int> counts_;
};

// The region's box and a pixel round it.
emf::RectL PixelsRound(const std::vector<emf::RectL>& rects) {
    // The list must not be empty, since front() seeds the box.
    emf::RectL box = rects.front();
    for (const emf::RectL& r : rects)
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    // The extra pixel round the box lets ink just past the region be counted inside the box, not
    // only as outside.
    return {box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
}

Raster Inked(const std::vector<RectD>& rects, const emf::RectL& box) {
    Raster raster(box);
    for (const RectD& r : rects) raster.Ink(r);
    return raster;
}

// The region's pixels and its frame's.
struct Truth {
    Raster region, frame;
};
Truth ExactFrame(const framed_regions::Region& region) {
    std::vector<RectD> boxes;
    for (const emf::RectL& r : region.rects)
        boxes.push_back({double(r.left), double(r.top), double(r.right), double(r.bottom)});
    const emf::RectL box = PixelsRound(region.rects);
    Truth truth{Inked(boxes, box), Raster(box)};
    const Raster& in = truth.region;
    const int w = region.frame.cx, h = region.frame.cy;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (in.At(x, y) && (!in.At(x + w, y) || !in.At(x - w, y) || !in.At(x, y + h) || !in.At(x, y - h)))
                truth.frame.Add(x, y);
    return truth;
}

// Whether a marked pixel of a box lies within a reach of a pixel: the
// marked pixels above and left of each are summed, to count them in any
// box at once.
class Nearness {
public:
    template <class Marked>
    Nearness(const emf::RectL& box, Marked marked)
        : box_(box), w_(box.right - box.left), h_(box.bottom - box.top), sums_(size_t(w_ + 1) * size_t(h_ + 1)) {
        // Sum(x + 1, y + 1) counts the marked pixels in columns 0..x and rows 0..y. The extra zero
        // row and column make the recurrence need no edge cases.
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                Sum(x + 1, y + 1) = Sum(x, y + 1) + Sum(x + 1, y) - Sum(x, y) + size_t(marked(box.left + x, box.top + y));
    }
    bool Near(int x, int y, int reachX, int reachY) const {
        // The +1 makes the window inclusive, from x - reach to x + reach, clipped to the box.
        const int x0 = std::clamp(x - box_.left - reachX, 0, w_), x1 = std::clamp(x - box_.left + reachX + 1, 0, w_);
        const int y0 = std::clamp(y - box_.top - reachY, 0, h_), y1 = std::clamp(y - box_.top + reachY + 1, 0, h_);
        // The window's count is Sum(x1, y1) - Sum(x0, y1) - Sum(x1, y0) + Sum(x0, y0). It is
        // rearranged so the unsigned sums never go below zero.
        return Sum(x1, y1) + Sum(x0, y0) > Sum(x0, y1) + Sum(x1, y0);
    }

private:
    size_t& Sum(int x, int y) { return sums_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }
    size_t Sum(int x, int y) const { return sums_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }
    emf::RectL box_;
    int w_, h_;
    std::vector<size_t> sums_;
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const Differences& d) {
    return out << d.missed << " missed, " << d.beyond << " beyond (" << d.far << " far), " << d.twice << " twice, "
               << d.outside << " outside";
}

Differences Compare(const std::vector<RectD>& drawn, const framed_regions::Region& region, int reachX, int reachY) {
    const Truth truth = ExactFrame(region);
    const emf::RectL& box = truth.frame.Box();
    const Raster inked = Inked(drawn, box);
    // A frame of no width or height passes over the region's edges, so ink beyond may also lie
    // near pixels outside the region.
    const bool passesEdges = region.frame.cx == 0 || region.frame.cy == 0;
    const Nearness nearness(box, [&](int x, int y) {
        return truth.frame.At(x, y) || (passesEdges && !truth.region.At(x, y));
    });
    Differences d{.outside = inked.outside};
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const int ink = inked.At(x, y);
            const bool framed = truth.frame.At(x, y) > 0;
            d.missed += framed && !ink;
            d.beyond += !framed && ink;
            d.far += !framed && ink && !nearness.Near(x, y, reachX, reachY);
            d.twice += ink > 1;
        }
    return d;
}

}  // namespace frame_pixels
