#pragma once
// Where a picture's shapes may paint: the clipping a metafile's records
// build, in the picture's device space. A clip is a chain of steps kept once
// and shared by every shape and saved state that has it, so it costs a shape
// one pointer; each canvas works the area out from the steps in its own way
// and sets it only when the next shape's clip is another.
//
// As a device context keeps it, the area is the meta region (everywhere at
// first) intersected with the clipping region (everywhere at first); a meta
// step intersects the meta region with the clipping region and makes the
// clipping region everywhere again.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/path.h"

namespace platform::gfx {

enum class ClipOp { And, Or, Xor, Diff };

// One step as a canvas applies it, in order from the first.
struct ClipStep {
    enum class Kind { Combine, Meta };
    Kind kind = Kind::Combine;
    // Combine: the clipping region becomes itself `op` the area, the area's
    // figures moved by `offset`. The first step after the start or a meta
    // step is always And, so the clipping region is never everywhere when
    // another step combines with it.
    ClipOp op = ClipOp::And;
    const Path* area = nullptr;
    FillRule rule = FillRule::NonZero;
    PointD offset;
};

// One link of a clip's making as the records made it: an area combined, a
// meta step, or the clipping region moved. A link is shared by every clip
// going on from it, and `id` names it.
struct ClipLink {
    enum class Kind { Combine, Meta, Move };
    Kind kind = Kind::Combine;
    ClipOp op = ClipOp::And;    // Combine
    const Path* area = nullptr;  // Combine
    FillRule rule = FillRule::NonZero;
    PointD offset;  // Move
    const void* id = nullptr;
};

// The links of a clip after the last one already known, in order, and that one.
struct ClipLinksSince {
    const void* known = nullptr;  // null: from the start
    std::vector<ClipLink> links;
};

class Clip {
public:
    // No clip: shapes paint anywhere.
    Clip() = default;

    bool IsNone() const { return !node_; }
    // The clipping region combined with the area. Where the clipping region
    // is everywhere, "everywhere" is taken to be `everywhere`, a box holding
    // whatever is drawn.
    Clip Combined(ClipOp op, Path area, FillRule rule, const RectD& everywhere) const;
    // The meta region intersected with the clipping region; the clipping
    // region everywhere.
    Clip WithMeta() const;
    // The clipping region everywhere again, the meta region kept.
    Clip Reset() const;
    // The clipping region moved; the meta region stays.
    Clip Moved(PointD by) const;

    // The steps from the first, each area moved by the moves after it up to
    // the next meta step; their areas live as long as the clip.
    std::vector<ClipStep> Steps() const;
    // The links after the last one whose id `known` holds, walking back from
    // the last: what is worked out of a link is worked out once however many
    // clips go on from it.
    ClipLinksSince LinksSince(const std::function<bool(const void*)>& known) const;

    // Clips are the same when one was copied from the other.
    friend bool operator==(const Clip& a, const Clip& b) { return a.node_ == b.node_; }
    const void* Id() const { return node_.get(); }

private:
    struct Node;
    explicit Clip(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    bool RegionIsEverywhere() const;
    Clip Then(Node node) const;

    std::shared_ptr<const Node> node_;
};

// The box's outline as a figure, clockwise on the screen.
Path BoxPath(const RectD& box);
// The box the path outlines, when it is one figure of four sides along the
// axes (as BoxPath makes, or a cut leaves of one).
std::optional<RectD> BoxOf(const Path& path);
// Where both boxes are; empty (no width or height) when they do not meet.
RectD Intersection(const RectD& a, const RectD& b);
// The box moved by `by`.
RectD Moved(const RectD& box, PointD by);

}  // namespace platform::gfx
