/*
 * Builds clips as immutable chains of shared nodes, newest first. Each node links to the step
 * before it and to the last meta step. LinksSince turns a chain into links, oldest first, and
 * stops at one the caller already knows, so work done for a shared prefix can be reused. Steps is
 * built on LinksSince. The box helpers recognise, intersect and shift axis-aligned rectangles
 * given as paths.
 */
#include "platform/gfx/clip/clip.h"

#include <algorithm>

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

    // Frees the chain in a loop rather than recursively. While this node owns the next node alone,
    // that node's `previous` link is moved out before the node is released.
    ~Node() {
        std::shared_ptr<const Node> next = std::move(previous);
        while (next && next.use_count() == 1) next = std::move(next->previous);
    }
};

bool Clip::RegionIsEverywhere() const { return !node_ || node_->kind == Node::Kind::Meta; }

Clip Clip::Then(Node node) const {
    node.previous = node_;
    if (node_) node.meta = node_->kind == Node::Kind::Meta ? node_ : node_->meta;
    return Clip(std::make_shared<const Node>(std::move(node)));
}

Clip Clip::Combined(ClipOp op, Path area, FillRule rule, const RectD& everywhere) const {
    if (RegionIsEverywhere()) {
        if (op == ClipOp::Or) return *this;
        // An everywhere region is first made the `everywhere` box through an And step. This way
        // Xor and Diff always act on a real region, and the first step after the start or a meta
        // step stays an And.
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
    // Right after a meta step, or with no node at all, the clipping region is everywhere, so a
    // meta step adds nothing.
    if (RegionIsEverywhere()) return *this;
    Node node;
    node.kind = Node::Kind::Meta;
    return Then(std::move(node));
}

Clip Clip::Reset() const {
    // Goes back to the last meta node, or to no clip when there is none.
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
    // Asks for the whole chain, oldest first, and then reads it newest first. This way each
    // Combine step sees the moves made after it, up to the next meta step.
    const std::vector<ClipLink> links = LinksSince([](const void*) { return false; }).links;
    for (auto at = links.rbegin(); at != links.rend(); ++at) {
        const ClipLink& link = *at;
        switch (link.kind) {
        case ClipLink::Kind::Move: moved = {moved.x + link.offset.x, moved.y + link.offset.y}; break;
        case ClipLink::Kind::Meta:
            steps.push_back({ClipStep::Kind::Meta, ClipOp::And, nullptr, FillRule::NonZero, {}});
            moved = {};
            break;
        case ClipLink::Kind::Combine:
            steps.push_back({ClipStep::Kind::Combine, link.op, link.area, link.rule, moved});
            break;
        }
    }
    std::reverse(steps.begin(), steps.end());
    return steps;
}

ClipLinksSince Clip::LinksSince(const std::function<bool(const void*)>& known) const {
    ClipLinksSince since;
    // Walks back from the newest node and stops at the first one `known` accepts, so the nearest
    // known node is the one reported. Each link's id is its node's address. Meta and Move links
    // carry no area, and a Combine link's offset stays zero.
    for (const Node* at = node_.get(); at; at = at->previous.get()) {
        if (known(at)) {
            since.known = at;
            break;
        }
        ClipLink link{ClipLink::Kind::Combine, at->op, &at->area, at->rule, at->offset, at};
        if (at->kind == Node::Kind::Meta) link.kind = ClipLink::Kind::Meta, link.area = nullptr;
        if (at->kind == Node::Kind::Move) link.kind = ClipLink::Kind::Move, link.area = nullptr;
        since.links.push_back(link);
    }
    std::reverse(since.links.begin(), since.links.end());
    return since;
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

std::optional<RectD> BoxOf(const Path& path) {
    using V = Path::Verb;
    const std::vector<V> quad{V::Move, V::Line, V::Line, V::Line, V::Close};
    const std::vector<V> quadBack{V::Move, V::Line, V::Line, V::Line, V::Line, V::Close};
    const auto& p = path.Points();
    // Takes either four lines closed directly, or an explicit fifth line back to the first point
    // followed by a close.
    if (path.Verbs() != quad && !(path.Verbs() == quadBack && p[4] == p[0])) return std::nullopt;
    const bool acrossFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool downFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!acrossFirst && !downFirst) return std::nullopt;
    // For example, BoxPath of {0,0,4,3} gives the points (0,0), (4,0), (4,3), (0,3). That passes
    // acrossFirst and returns {0,0,4,3} again.
    return RectD{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::max(p[0].x, p[2].x), std::max(p[0].y, p[2].y)};
}

RectD Intersection(const RectD& a, const RectD& b) {
    const double left = std::max(a.left, b.left), top = std::max(a.top, b.top);
    // Right and bottom are clamped to left and top. For example, {0,0,2,2} and {5,0,7,2} give
    // {5,0,5,2}, which has zero width.
    return {left, top, std::max(left, std::min(a.right, b.right)), std::max(top, std::min(a.bottom, b.bottom))};
}

RectD Moved(const RectD& box, PointD by) {
    return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}

}  // namespace platform::gfx
