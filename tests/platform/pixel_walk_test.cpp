// The walk of clips on a device's pixels, as the Qt back end draws it,
// against the same clips worked out exactly from their steps on pixel sets:
// siblings after a restore, moves, meta regions, branches kept and given
// up; and random trees of clips. Every area is a box of whole pixels and
// every move a whole number of them, so that both are exact.

#include <gtest/gtest.h>

#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/gfx/clip/clip.h"
#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/clip/pixel_clip_walk.h"
#include "platform/gfx/qt/qt_clip.h"

using namespace platform::gfx;

namespace {

const RectD kEverywhere{-1000, -1000, 1100, 1100};

Clip Then(const Clip& clip, ClipOp op, const RectD& box) {
    return clip.Combined(op, BoxPath(box), FillRule::NonZero, kEverywhere);
}

QRect PixelsOf(const RectD& box, PointD by) {
    const RectD moved = Moved(box, by);
    if (moved.right <= moved.left || moved.bottom <= moved.top) return {};
    return QRect(QPoint(int(moved.left), int(moved.top)), QPoint(int(moved.right) - 1, int(moved.bottom) - 1));
}

// The pixels the clip holds, from its steps alone: the clipping region and
// the meta region as sets of pixels, each step applied as a device context
// applies it.
QRegion Exact(const Clip& clip, const QRect& device) {
    const QRegion everywhere(PixelsOf(kEverywhere, {}));
    QRegion meta = everywhere, region = everywhere;
    for (const ClipStep& step : clip.Steps()) {
        if (step.kind == ClipStep::Kind::Meta) {
            meta = meta.intersected(region), region = everywhere;
            continue;
        }
        const QRegion area(PixelsOf(*BoxOf(*step.area), step.offset));
        switch (step.op) {
        case ClipOp::And: region = region.intersected(area); break;
        case ClipOp::Or: region = region.united(area); break;
        case ClipOp::Xor: region = region.xored(area); break;
        case ClipOp::Diff: region = region.subtracted(area); break;
        }
    }
    return meta.intersected(region).intersected(device);
}

// The clips set one after another on pixels of a device `side` square, each
// as the pixel walk of the Qt back end leaves it, against the exact pixels:
// the first clip of the list that differs (its index and a pixel), or none.
struct Difference {
    size_t clip = 0;
    QPoint at;
};
std::optional<Difference> FirstDifference(const std::vector<Clip>& clips, int side) {
    const QRect device(0, 0, side, side);
    auto plan = std::make_shared<ClipPlan>(clips, RectD{0, 0, double(side), double(side)});
    QtClips qtClips(plan);
    DeviceMasks masks(qtClips, QTransform(), device, true);
    PixelClipWalk<DeviceMasks> walk(*plan, masks);
    constexpr int kHalf = 128;
    for (size_t i = 0; i < clips.size(); ++i) {
        const ClipMask& mask = walk.Set(clips[i]);
        const QRegion exact = Exact(clips[i], device);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if ((mask.At(x, y) >= kHalf) != exact.contains(QPoint(x, y))) return Difference{i, {x, y}};
    }
    return std::nullopt;
}

std::string Describe(const std::optional<Difference>& d) {
    return d ? "clip " + std::to_string(d->clip) + " at " + std::to_string(d->at.x()) + ", " +
                   std::to_string(d->at.y())
             : "none";
}

}  // namespace

TEST(PixelWalk, SiblingsAfterARestoreDrawTheirOwnClips) {
    constexpr int kSide = 40;
    const RectD square{5, 5, 30, 30}, band{0, 10, 40, 20}, left{0, 0, 20, 40}, post{12, 0, 16, 40};
    const Clip root = Then({}, ClipOp::And, square);
    const Clip meta = Then({}, ClipOp::And, left).WithMeta();
    const Clip underMeta = Then(meta, ClipOp::And, square);
    auto roots = [](int n) {
        std::vector<Clip> clips;
        for (int i = 0; i < n; ++i) clips.push_back(Then({}, ClipOp::And, {double(i), double(3 * i), 36, 38}));
        return clips;
    };
    const struct {
        const char* what;
        std::vector<Clip> clips;  // in the order set
    } cases[] = {
        {"a sibling after one moved", {root.Moved({8, 0}), Then(root, ClipOp::And, band)}},
        {"a sibling after one moved and grown", {Then(root.Moved({8, 3}), ClipOp::Or, post), Then(root, ClipOp::Xor, band)}},
        {"a sibling after one moved, grown and moved again",
         {Then(root.Moved({8, 3}), ClipOp::Or, post).Moved({-6, 0}), Then(root, ClipOp::Diff, band)}},
        {"the branch itself after a sibling moved", {root.Moved({-4, 6}), root}},
        {"a sibling moving what the branch kept",
         {Then(root, ClipOp::And, band), Then(root.Moved({7, 0}), ClipOp::Or, post), root.Moved({0, -3})}},
        {"siblings under a meta region", {Then(underMeta, ClipOp::Or, post), Then(underMeta, ClipOp::Xor, band)}},
        {"a sibling under a meta region after one under a meta region of its own",
         {Then(underMeta.WithMeta(), ClipOp::And, band), Then(underMeta, ClipOp::Diff, post)}},
        {"a sibling under a meta region after one moved",
         {Then(underMeta.Moved({9, 0}), ClipOp::And, band), Then(underMeta, ClipOp::Or, post)}},
        {"a sibling after one reset", {Then(underMeta.Reset(), ClipOp::And, band), Then(underMeta, ClipOp::Xor, post)}},
        {"siblings of two branches in turn",
         {Then(root, ClipOp::And, band), Then(underMeta, ClipOp::And, band), Then(root, ClipOp::Or, post),
          Then(underMeta, ClipOp::Or, post)}},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(FirstDifference(c.clips, kSide)), "none") << c.what;

    // More branches than are kept, their siblings in turn: each goes on
    // from its own branch's regions or from the start, never another's.
    std::vector<Clip> turns;
    const std::vector<Clip> branches = roots(int(kMostKeptBranches) + 2);
    for (const ClipOp op : {ClipOp::And, ClipOp::Xor, ClipOp::Or})
        for (const Clip& branch : branches) turns.push_back(Then(branch, op, band));
    EXPECT_EQ(Describe(FirstDifference(turns, kSide)), "none") << "branches in turn";
}

TEST(PixelWalk, AnAreaMovedIntoViewIsCutToTheWidestSpanOfItsMoves) {
    // The moves' running sum goes to -30 and then to +30: an area combined
    // between them is moved 60 to the right, from out of view into it.
    constexpr int kSide = 40;
    const Clip moved = Then(Then({}, ClipOp::And, {-100, -100, 140, 140}).Moved({-30, 0}), ClipOp::And, {-50, 5, -20, 35})
                           .Moved({60, 0});
    EXPECT_EQ(Describe(FirstDifference({moved}, kSide)), "none");
    EXPECT_EQ(Exact(moved, {0, 0, kSide, kSide}).boundingRect(), QRect(10, 5, 30, 30));
}

TEST(PixelWalk, RandomTreesOfClipsDrawAsTheirStepsSay) {
    // Clip trees as records build them: areas combined by each mode, meta
    // steps, moves, resets, and states saved and restored, a clip set at
    // each fill. Seeded, so that a tree that differs is found again.
    constexpr int kSide = 16;
    constexpr int kTrees = 1200;
    constexpr int kOperations = 40;
    std::mt19937 random(73);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    size_t set = 0;
    for (int tree = 0; tree < kTrees; ++tree) {
        std::vector<Clip> clips, saved;
        Clip clip;
        for (int n = 0; n < kOperations; ++n) {
            switch (uniform(0, 9)) {
            case 0:
            case 1: {
                const double x = uniform(-6, 18), y = uniform(-6, 18);
                clip = Then(clip, ClipOp(uniform(0, 3)), {x, y, x + uniform(0, 14), y + uniform(0, 14)});
                break;
            }
            case 2: clip = clip.WithMeta(); break;
            case 3: clip = clip.Moved({double(uniform(-6, 6)), double(uniform(-6, 6))}); break;
            case 4: saved.push_back(clip); break;
            case 5:
            case 6:
                if (!saved.empty()) clip = saved[size_t(uniform(0, int(saved.size()) - 1))];
                break;
            case 7: clip = clip.Reset(); break;
            default:
                if (!clip.IsNone()) clips.push_back(clip);
            }
        }
        set += clips.size();
        const std::optional<Difference> difference = FirstDifference(clips, kSide);
        ASSERT_EQ(Describe(difference), "none") << "tree " << tree;
    }
    EXPECT_GT(set, size_t(kTrees) * 4);
}

TEST(PixelWalk, AChainOfBranchesMovedInTurnIsWalkedInStepsLinearInItsLinks) {
    // Each link of the chain has a sibling and is moved before the next:
    // the walk to the chain's end may keep no branch past the first move,
    // but takes each step once, or twice, not once for each branch after it.
    constexpr int kSide = 40;
    constexpr int kLinks = 120;
    std::vector<Clip> siblings;
    Clip chain;
    for (int i = 0; i < kLinks; ++i) {
        chain = Then(chain, i % 2 ? ClipOp::Or : ClipOp::And, {double(i % 7), 2, 30, 36});
        siblings.push_back(Then(chain, ClipOp::Xor, {10, 10, 20, 20}));
        chain = chain.Moved({i % 2 ? 1.0 : -1.0, 0});
    }
    std::vector<Clip> clips{chain};
    clips.insert(clips.end(), siblings.rbegin(), siblings.rend());
    EXPECT_EQ(Describe(FirstDifference({clips.begin(), clips.begin() + 8}, kSide)), "none");

    auto plan = std::make_shared<ClipPlan>(clips, RectD{0, 0, kSide, kSide});
    PixelWalk walk(*plan);
    const PixelRun run = walk.Next(chain);
    EXPECT_LE(run.steps.size(), size_t(2 * kLinks));
    EXPECT_LE(run.regionAnew.size(), 1u);
}
