#include "tests/tools/ink_thickness.h"

#include <algorithm>
#include <limits>

namespace {

// Chamfer distances in thirds of a pixel: 3 along a row or column, 4 along a
// diagonal, within a few per cent of the true distance.
constexpr int kStraight = 3, kDiagonal = 4, kUnit = 3;
constexpr int kFar = std::numeric_limits<int>::max() / 2;
// Ink this many times the thinnest stroke away from every disc is thin.
constexpr double kReach = 1.5;

// Two passes of the chamfer mask: each cell ends as the distance to the
// nearest cell that started at zero. `outside` is the distance beyond the
// picture's edges.
void Chamfer(std::vector<int>& d, int w, int h, int outside) {
    const auto at = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? outside : d[y * w + x]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            d[y * w + x] = std::min({d[y * w + x], at(x - 1, y) + kStraight, at(x, y - 1) + kStraight,
                                     at(x - 1, y - 1) + kDiagonal, at(x + 1, y - 1) + kDiagonal});
    for (int y = h; y-- > 0;)
        for (int x = w; x-- > 0;)
            d[y * w + x] = std::min({d[y * w + x], at(x + 1, y) + kStraight, at(x, y + 1) + kStraight,
                                     at(x + 1, y + 1) + kDiagonal, at(x - 1, y + 1) + kDiagonal});
}

}  // namespace

int ThinInkPixels(const InkMask& mask, double thinnest) {
    const int w = mask.width, h = mask.height;
    std::vector<int> toPaper(size_t(w) * size_t(h));
    for (size_t i = 0; i < toPaper.size(); ++i) toPaper[i] = mask.ink[i] ? kFar : 0;
    Chamfer(toPaper, w, h, kFar);
    // Centres: a disc of the thinnest stroke's diameter around them is ink.
    std::vector<int> toCentre(toPaper.size());
    for (size_t i = 0; i < toPaper.size(); ++i) toCentre[i] = 2 * toPaper[i] >= thinnest * kUnit ? 0 : kFar;
    Chamfer(toCentre, w, h, kFar);
    int thin = 0;
    for (size_t i = 0; i < toPaper.size(); ++i)
        if (mask.ink[i] && toCentre[i] > kReach * thinnest * kUnit) ++thin;
    return thin;
}
