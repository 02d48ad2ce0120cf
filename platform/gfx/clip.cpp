/*
 * Builds clips as immutable chains of nodes, each step pointing at the one before it, so clips
 * with a common history share its nodes. The builders skip steps that change nothing, and each
 * node keeps the last meta step so that Reset can go back to it. Each node also carries a running
 * count of path verbs, which ClipSegments sums over shapes.
 */
#include "platform/gfx/clip.h"

#include <algorithm>
#include <unordered_set>

#include "platform/gfx/picture.h"

namespace platform::gfx {

struct Clip::Node {
    enum class Kind { Combine, Meta, Move };
    Kind kind = Kind::Combine;
    ClipOp op = ClipOp::And;
    Path area;
    FillRule rule = FillRule::NonZero;
    PointD offset;  // Move
    // The step before; mutable only so that a long chain is let go of
    // without recursion.
    mutable std::shared_ptr<const Node> previous;
    // The last meta step before this one; null: none.
    std::shared_ptr<const Node> meta;
    size_t segments = 0;  // this step's and all before it

    // Releases the chain in a loop. While this node owns the next one alone, the next one's
    // `previous` link is moved out before it dies, so a long chain is destroyed without one nested
    // call per node.
    ~Node() {
        std::shared_ptr<const Node> next = std::move(previous);
        while (next && next.use_count() == 1) next = std::move(next->previous);
    }
};

bool Clip::RegionIsEverywhere() const { return !node_ || node_->kind == Node::Kind::Meta; }

Clip Clip::Then(Node node) const {
    node.previous = node_;
    if (node_) node.meta = node_->kind == Node::Kind::Meta ? node_ : node_->meta;
    // For example, a first combine with a BoxPath area, which has five verbs, gives 6. Each later
    // step adds its own verbs plus one.
    node.segments = (node_ ? node_->segments : 0) + node.area.Verbs().size() + 1;
    return Clip(std::make_shared<const Node>(std::move(node)));
}

Clip Clip::Combined(ClipOp op, Path area, FillRule rule, const RectD& everywhere) const {
    if (RegionIsEverywhere()) {
        if (op == ClipOp::Or) return *this;
        // Xor and Diff need a real region to work on, so an everywhere region first becomes the
        // `everywhere` box through an And step. This keeps the first step after the start or a
        // meta step an And. Or with everywhere stays everywhere.
        if (op != ClipOp::And) return Combined(ClipOp::And, BoxPath(everywhere), FillRule::NonZero, everywhere)
                                       .Combined(op, std::move(area), rule, everywhere);
    }
    Node node;
    node.op = op;
    node.area = std::move(area);
    node.rule = rule;
    return Then(std::move(node));
}

Clip Clip::WithMeta() const {
    // With no node, or right after a meta step, the clipping region is already everywhere, so a
    // meta step would change nothing.
    if (RegionIsEverywhere()) return *this;
    Node node;
    node.kind = Node::Kind::Meta;
    return Then(std::move(node));
}

Clip Clip::Reset() const {
    // The meta link is null when no meta step came before, which gives back no clip.
    return RegionIsEverywhere() ? *this : Clip(node_->meta);
}

Clip Clip::Moved(PointD by) const {
    if (RegionIsEverywhere() || (by.x == 0 && by.y == 0)) return *this;
    Node node;
    node.kind = Node::Kind::Move;
    node.offset = by;
    return Then(std::move(node));
}

std::vector<ClipStep> Clip::Steps() const {
    std::vector<ClipStep> steps;
    PointD moved;  // by the moves after a step, up to the next meta step
    for (const Node* at = node_.get(); at; at = at->previous.get()) {
        switch (at->kind) {
        // The walk goes from the newest step back, so at a Combine step `moved` holds the moves
        // made after it. A meta step ends their reach.
        case Node::Kind::Move: moved = {moved.x + at->offset.x, moved.y + at->offset.y}; break;
        case Node::Kind::Meta:
            steps.push_back({ClipStep::Kind::Meta, ClipOp::And, nullptr, FillRule::NonZero, {}});
            moved = {};
            break;
        case Node::Kind::Combine:
            steps.push_back({ClipStep::Kind::Combine, at->op, &at->area, at->rule, moved});
            break;
        }
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

size_t Clip::Segments() const { return node_ ? node_->segments : 0; }

size_t ClipSegments(const std::vector<Shape>& shapes) {
    std::unordered_set<const void*> seen;
    size_t segments = 0;
    for (const Shape& shape : shapes)
        if (seen.insert(shape.clip.Id()).second) segments += shape.clip.Segments();
    return segments;
}

ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, PointD mostPerSegment) {
    ClipSetting setting;
    const Clip* last = nullptr;
    for (const Shape& shape : shapes) {
        // Only a clip equal to the previous shape's clip is skipped.
        if (last && shape.clip == *last) continue;
        last = &shape.clip;
        for (const ClipStep& step : shape.clip.Steps()) {
            if (step.kind != ClipStep::Kind::Combine) continue;
            const PointD travel = Travel(*step.area, mostPerSegment);
            setting.travel = {setting.travel.x + travel.x, setting.travel.y + travel.y};
            setting.segments += double(step.area->Verbs().size());
        }
    }
    return setting;
}

Path BoxPath(const RectD& box) {
    Path path;
    path.MoveTo({box.left, box.top});
    path.LineTo({box.right, box.top});
    path.LineTo({box.right, box.bottom});
    path.LineTo({box.left, box.bottom});
    path.Close();
    return path;
}

}  // namespace platform::gfx
