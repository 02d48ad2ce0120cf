#pragma once
// One plan of a picture's clips, worked out once from the clips its shapes
// have and read by the back end that draws them (qt/qt_clip.h) and by any
// number of drawings of the picture at once.
//
// Each area a record gives is cut once, to a box holding all the ink the
// picture may draw (grown by how far its clips are ever moved), and kept
// once. A clip is worked out link by link from the one it goes on from:
// a move shifts the areas already placed, it makes none anew. A clip is
// set on one of two routes, chosen here from sizes a file cannot lie about:
// - on paths: areas intersected, set one after another; boxes intersected
//   stay one box, areas combined otherwise are combined into one while the
//   pairs of segments a path boolean may cross (the product of the two
//   paths' segments) stay within kMostCrossedPairs and what comes out within
//   kMostCombinedLines; two areas filled by parity are xor'd by taking their
//   figures together, no boolean at all;
// - on pixels past that: the clip's steps applied one by one to a coverage
//   mask of the device, each step's work its rows times its width; a device
//   keeps the last clip it worked out there, and goes on from it when the
//   next grows it by steps (PixelWalk).

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gfx/clip/clip.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx {

// The most areas a clip on paths intersects, its meta region's included;
// past that it is worked out on pixels, a step at a time.
inline constexpr size_t kMostIntersectedAreas = 16;
// The most pairs of segments one path boolean may cross.
inline constexpr double kMostCrossedPairs = 512;
// The most lines an area combined of others may have: it is rasterized each
// time a clip holding it is set, so a chain growing it before every fill
// goes on on pixels past that, a step at a time.
inline constexpr double kMostCombinedLines = 2048;
// The most lines of areas the clips on paths may set, all clips together:
// each clip rasterizes all its areas anew when set, its meta region's
// included, so a clip moved, or reset and intersected again, before every
// fill goes on on pixels past that, where a device keeps the masks of the
// places an area is set at (kept_masks.h).
inline constexpr double kMostSetLines = 16 * kMostCombinedLines;
// A cubic counts as this many of the lines a path boolean cuts it into.
inline constexpr double kLinesPerCubic = 4;

// An area of the plan moved by `offset`.
struct PlacedArea {
    size_t area = 0;
    PointD offset;
};

struct PlanArea {
    enum class Kind {
        Given,     // a record's area, cut to the plan's box
        Box,       // boxes intersected
        Combined,  // `left` `op` `right` by one path boolean
        Joined,    // `left` xor `right`: their figures together, filled by parity
        Simplified,  // `left` made one that parity fills, by one path boolean
    };
    Kind kind = Kind::Given;
    Path path;  // Given: the area as cut; Box: the box's outline
    FillRule rule = FillRule::NonZero;
    std::optional<RectD> box;  // Box, or a Given area that is one
    ClipOp op = ClipOp::And;
    PlacedArea left, right;  // Combined, Joined
    // The most lines its outline has: a bound from the sizes of the areas given.
    double segments = 0;
    // Whether filling it by parity fills it: no figure of it overlaps another
    // unless its own rule is parity.
    bool byParity = false;
};

// A clip as the plan sets it.
struct PlannedClip {
    bool onPixels = false;
    // On paths: the areas intersected, the meta region's first.
    std::vector<PlacedArea> intersected;
};

// One step a device applies to its coverage masks on the pixel route: the
// clipping region combined with an area, or a meta step. The clipping
// region is everywhere at the start and after a meta step.
struct PixelStep {
    bool meta = false;
    ClipOp op = ClipOp::And;
    PlacedArea area;
};
struct PixelRun {
    bool fromHeld = false;  // from the clip the device holds; else from the start
    // The held clip moved: the steps are those since its last meta step,
    // each then moved by the region's `offset`, and the meta region is kept.
    // The region is named by its recipe (`area`: a number for the last
    // combining link) and the move since that link, so that a device may
    // keep it (kept_masks.h).
    std::optional<PlacedArea> region;
    std::vector<PixelStep> steps;
    // From the regions kept at a branch (ClipPlan::IsBranch) in this slot,
    // the steps those after it.
    std::optional<size_t> fromBranch;
    // The regions to keep in a slot once this many of the steps are taken.
    // A run makes its region anew (regionAnew) at most once, at its end, so
    // that its steps are at most twice the clip's.
    struct Keep {
        size_t after = 0;
        size_t slot = 0;
    };
    std::vector<Keep> keep;
    // Before taking this many of the steps, the clipping region is
    // everywhere again, the meta region kept: a move shifted areas combined
    // into it before a keep, and the steps since the last meta step follow
    // moved.
    std::vector<size_t> regionAnew;
};

// The most branches whose regions a device keeps.
inline constexpr size_t kMostKeptBranches = 4;

// A plan holds every clip it was made for, each area of theirs cut. A clip
// it was not made for is planned when first asked for, which a plan read by
// one drawing alone allows; once shared (Share()), it is read on any number
// of threads at once and never grows: asked for a clip or an area it does
// not hold, it aborts the program, in every build.
class ClipPlan {
public:
    // Plans `clips` (each once, in any order) and every area they combine,
    // cut to `reach`, a box holding all the ink of the shapes they clip,
    // grown by how far their moves together reach. A clip not among them is
    // planned when first asked for, its areas cut to the same box.
    ClipPlan(const std::vector<Clip>& clips, const RectD& reach);
    ClipPlan(const ClipPlan&) = delete;
    ClipPlan& operator=(const ClipPlan&) = delete;

    // From here on the plan is read alone, on any thread.
    void Share() { shared_ = true; }

    // The clip, which must not be none.
    const PlannedClip& Of(const Clip& clip);
    const PlanArea& Area(size_t index) const { return areas_[index]; }
    size_t AreaCount() const { return areas_.size(); }
    // The given area a combining link of a planned clip brought.
    size_t GivenAreaOf(const ClipLink& link);
    // The box areas are cut to.
    const RectD& CutBox() const { return cut_; }
    // Whether clips go back to the link after going on from it: more than
    // one clip of those planned goes on from it, or it ends one that
    // another goes on from (a state saved and restored).
    bool IsBranch(const void* link) const { return branches_.contains(link); }

private:
    // About to plan what it does not hold: aborts once shared.
    void Grows() const;

    struct State {
        PlannedClip clip;
        size_t metaAreas = 0;  // of clip.intersected, the meta region's
    };
    State Then(State state, const ClipLink& link);
    // The placed areas intersected as one, or none past the bound.
    std::optional<PlacedArea> Intersected(const std::vector<PlacedArea>& areas, size_t from);
    std::optional<PlacedArea> Combined(const PlacedArea& a, ClipOp op, const PlacedArea& b);
    // The area as parity fills it, or none past the bound.
    std::optional<PlacedArea> ByParity(const PlacedArea& a);
    size_t Add(PlanArea area);

    RectD cut_;
    std::deque<PlanArea> areas_;  // where they stay as more are added
    std::unordered_map<const void*, size_t> given_;  // by link
    std::unordered_map<const void*, State> states_;  // by link
    std::unordered_set<const void*> branches_;
    double setLines_ = 0;  // of the areas the clips on paths set, all clips
    std::vector<Clip> kept_;  // holding the links planned
    bool shared_ = false;
};

// The distinct clips of the shapes, none left out, in the order first met.
std::vector<Clip> ClipsOf(const std::vector<Shape>& shapes);

// The steps a device works out on its pixels to set one clip after
// another, going on from the clip it worked out last when the next one
// grows it by steps and moves none of it, or only moves it; from the start
// otherwise.
// A clip that goes back to a branch of the plan (a sibling after a restore)
// goes on from the regions kept there, while they are kept.
class PixelWalk {
public:
    explicit PixelWalk(ClipPlan& plan) : plan_(&plan) {}
    // The steps to the clip, which is then the one held.
    PixelRun Next(const Clip& clip);

private:
    // The held clip's steps from the start but for the moves since its last
    // combining link, and where those after its last meta step begin: a
    // clip going on from it takes them up from there. The held region's
    // recipe (its last combining link, by number) and the move since it.
    struct State {
        std::vector<PixelStep> steps;
        size_t lastMeta = 0;
        std::optional<size_t> recipe;
        PointD recipeMoved;
    };
    struct Branch {
        const void* link = nullptr;
        State state;
        uint64_t used = 0;
    };
    // What a run has given the device so far: of the state's steps, how many
    // it has taken as they stand, and from where a move has since rewritten
    // them (none: past the end).
    struct Taken {
        size_t steps = 0;
        size_t rewrittenFrom = SIZE_MAX;
    };
    // Where the run starts, the state set to it; the links to fold.
    std::vector<ClipLink> Start(const Clip& clip, PixelRun& run, Taken& taken);
    // The state gone on by the link.
    void Fold(const ClipLink& link, Taken& taken);
    // The moves waiting taken into the steps they move.
    void Settle(Taken& taken);
    // The steps that bring the device from what it has taken to the state,
    // the steps since the last meta step moved by `waiting`.
    void Emit(PixelRun& run, Taken& taken, PointD waiting) const;
    // The slot of a kept branch at the link, or none.
    std::optional<size_t> KeptBranch(const void* link);
    // A slot for the branch at the link, a copy of the state, the least
    // recently used given up.
    size_t KeepBranch(const void* link);

    ClipPlan* plan_;
    const void* held_ = nullptr;
    State state_;
    std::unordered_map<const void*, size_t> recipes_;
    std::vector<Branch> branches_;  // at most kMostKeptBranches
    uint64_t clock_ = 0;
};

}  // namespace platform::gfx
