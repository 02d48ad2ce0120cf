// Cutting paths to a box: what the cut makes of curves reaching far out of
// it, beside the drawing tests that check what it keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/gfx/image.h"
#include "platform/gfx/clip/path_clip.h"
#include "tests/support/hostile_glyphs.h"

using namespace platform::gfx;

namespace platform::gfx {

// Reads the pieces the clips cut a curve into, which they keep to themselves.
class CurveCutterProbe {
public:
    static Path Pieces(const std::array<PointD, 4>& curve, const RectD& box, double least) {
        return CurveCutter::Pieces(curve, box, least);
    }
};

}  // namespace platform::gfx

namespace {

// The curves of the glyph's picture, each with the point it starts at.
std::vector<std::array<PointD, 4>> CurvesOf(const hostile_glyphs::Glyph& glyph) {
    const Image image = Image::FromBytes(glyph.bytes, glyph.name);
    std::vector<std::array<PointD, 4>> curves;
    if (!image.HasContent()) return curves;
    for (const Shape& shape : image.GetPicture()->shapes) {
        const auto& p = shape.path.Points();
        size_t i = 0;
        for (Path::Verb verb : shape.path.Verbs()) {
            if (verb == Path::Verb::Cubic && i > 0) curves.push_back({p[i - 1], p[i], p[i + 1], p[i + 2]});
            i += PointsPerSegment(verb);
        }
    }
    return curves;
}

}  // namespace

TEST(PathClip, ACurveReachingFarOutOfTheBoxIsCutIntoAFewPiecesWhateverTheBoxAndPixel) {
    // 5,461 curves between points of a 100-unit frame, their controls
    // anywhere in the 32-bit range: each leaves and enters the box a few
    // times and lies beyond it for all but about a billionth of its length.
    const auto glyphs = hostile_glyphs::Hostile();
    const auto glyph = std::ranges::find_if(
        glyphs, [](const auto& g) { return g.name.starts_with("5,461 filled curves, controls in the 32-bit range"); });
    ASSERT_NE(glyph, glyphs.end());
    const auto curves = CurvesOf(*glyph);
    ASSERT_EQ(curves.size(), 5461u);
    // The box shown and a pixel of the destination, in the frame's units.
    struct Case {
        const char* name;
        RectD box;
        double pixel;
    };
    const Case cases[] = {
        {"the frame at 160 px", {-0.625, -0.625, 100.625, 100.625}, 100.0 / 160},
        {"the frame at 1,000 px", {-0.1, -0.1, 100.1, 100.1}, 100.0 / 1000},
        {"a 160 px window at 8,000 px", {49, 49, 51, 51}, 100.0 / 8000},
        {"a 160 px window at 100,000 px", {49.92, 49.92, 50.08, 50.08}, 100.0 / 100'000},
        {"the frame cut finer than a pixel", {-0.625, -0.625, 100.625, 100.625}, 0},
    };
    // Halving such curves down to the box's scale makes about 32 pieces of
    // each, up to 44.
    constexpr size_t kMostPiecesACurve = 16, kMostPiecesACurveOnAverage = 6;
    for (const auto& c : cases) {
        size_t pieces = 0, most = 0;
        for (const auto& curve : curves) {
            const Path cut = CurveCutterProbe::Pieces(curve, c.box, c.pixel);
            const size_t count = cut.Verbs().size() - 1;  // after the figure's start
            pieces += count, most = std::max(most, count);
        }
        EXPECT_LE(most, kMostPiecesACurve) << c.name;
        EXPECT_LE(pieces, kMostPiecesACurveOnAverage * curves.size()) << c.name;
    }
}
