// A stroke cut into runs that the same pen draws one after another.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/stroke_runs.h"

using namespace platform;
using namespace platform::gfx;

namespace {

// "M 0 0 L 1 1 C 2 2 3 3 4 4 Z", integer coordinates.
std::string Dump(const Path& path) {
    // Indexed by the verb's value, so the letters must follow the order of Path::Verb's values.
    static const char* const kVerbs[] = {"M", "L", "C", "Z"};
    std::string text;
    ForEachSegment(path, [&](Path::Verb verb, const PointD* p) {
        // A space goes before every verb but the first, so the text matches the expected strings
        // exactly.
        text += (text.empty() ? "" : " ") + std::string(kVerbs[int(verb)]);
        // Coordinates are cut to int, so only integer paths dump faithfully.
        for (size_t k = 0; k < PointsPerSegment(verb); ++k)
            text += " " + std::to_string(int(p[k].x)) + " " + std::to_string(int(p[k].y));
    });
    return text;
}

std::vector<std::string> Dumped(const std::vector<Path>& runs) {
    std::vector<std::string> dumped;
    for (const Path& run : runs) dumped.push_back(Dump(run));
    return dumped;
}

// A figure through (0, 0), (1, 1), (2, 0) ... of `lines` lines, from x = `from`.
void Zigzag(Path& path, int lines, int from = 0) {
    // Each line alternates y between 1 and 0; Zigzag(path, 2, 10) adds "M 10 0 L 11 1 L 12 0".
    path.MoveTo({double(from), 0});
    for (int i = 1; i <= lines; ++i) path.LineTo({double(from + i), double(i % 2)});
}

}  // namespace

TEST(StrokeRuns, ARunOfAFigureCutPartWayBeginsWithTheSegmentBeforeIt) {
    Path open;
    Zigzag(open, 7);
    // Seven lines at three a run: each run after the first repeats the previous run's last line,
    // then adds two new ones.
    EXPECT_EQ(Dumped(StrokeRuns(open, 3, true)), (std::vector<std::string>{
                                                      "M 0 0 L 1 1 L 2 0 L 3 1",
                                                      "M 2 0 L 3 1 L 4 0 L 5 1",
                                                      "M 4 0 L 5 1 L 6 0 L 7 1",
                                                  }));
    // Closed, it ends with its closing segment and its first again; a
    // curve is repeated as a curve.
    Path closed;
    closed.MoveTo({0, 0});
    closed.LineTo({1, 1});
    closed.CubicTo({2, 2}, {3, 3}, {4, 4});
    closed.LineTo({5, 5});
    closed.Close();
    // Cut part-way, the closed figure's close shows as "L 0 0", not Z, followed by its first line
    // again.
    EXPECT_EQ(Dumped(StrokeRuns(closed, 2, true)), (std::vector<std::string>{
                                                       "M 0 0 L 1 1 C 2 2 3 3 4 4",
                                                       "M 1 1 C 2 2 3 3 4 4 L 5 5 L 0 0 L 1 1",
                                                   }));
    // Four segments fit within eight, so the figure comes back whole, its Z kept.
    EXPECT_EQ(Dumped(StrokeRuns(closed, 8, true)), std::vector<std::string>{Dump(closed)}) << "short enough: whole";
}

TEST(StrokeRuns, WholeFiguresGoTogetherWhileTheyFitAndAreNotCutForADashedPen) {
    Path figures;
    Zigzag(figures, 2);
    Zigzag(figures, 2, 10);
    Zigzag(figures, 5, 20);
    Zigzag(figures, 1, 30);
    // The first two zigzags' four lines fill one run together; the five-line figure exceeds four
    // but stays whole and alone, and the last figure starts a new run.
    EXPECT_EQ(Dumped(StrokeRuns(figures, 4, false)), (std::vector<std::string>{
                                                         "M 0 0 L 1 1 L 2 0 M 10 0 L 11 1 L 12 0",
                                                         "M 20 0 L 21 1 L 22 0 L 23 1 L 24 0 L 25 1",
                                                         "M 30 0 L 31 1",
                                                     }));
}
