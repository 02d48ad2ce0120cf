#include "platform/gfx/emf/clip_tree_writer.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/emf/saturated.h"
#include "platform/gfx/emf/path_records.h"

namespace platform::gfx::emf {

namespace {

uint32_t RegionModeOf(ClipOp op) {
    switch (op) {
    case ClipOp::And: return kRgnAnd;
    case ClipOp::Or: return kRgnOr;
    case ClipOp::Xor: return kRgnXor;
    case ClipOp::Diff: return kRgnDiff;
    }
    return kRgnAnd;
}

// The offset as far on the canvas as the placement takes it.
PointD MappedOffset(const Affine& t, PointD by) { return {t.m11 * by.x + t.m21 * by.y, t.m12 * by.x + t.m22 * by.y}; }

}  // namespace

ClipTreeWriter::ClipTreeWriter(Writer& writer, const std::vector<PlacedClip>& order) : writer_(writer) {
    for (const PlacedClip& placed : order) Set(placed.clip, placed.toCanvas);
    stack_.clear();
    depthOf_.clear();
    saves_ = 0;
    pushes_ = 0;
    toCanvas_ = {};
    lookingAhead_ = false;
}

bool ClipTreeWriter::Set(const Clip& clip, const Affine& toCanvas) {
    const bool samePlacement = toCanvas == toCanvas_;
    const auto written = [&](const void* id) { return samePlacement && depthOf_.contains(id); };
    ClipLinksSince since = clip.LinksSince(written);
    const size_t kept = clip.IsNone() || !since.known ? 0 : depthOf_.at(since.known) + 1;
    if (kept == stack_.size() && since.links.empty()) return false;
    const bool restored = RestoreTo(kept);
    toCanvas_ = toCanvas;
    // Without a saved state at the link it goes on from, links it shares were let go of too.
    if (stack_.size() < kept) since = clip.LinksSince([&](const void* id) { return depthOf_.contains(id); });
    if (!clip.IsNone())
        for (const ClipLink& link : since.links) Push(link);
    return restored;
}

bool ClipTreeWriter::RestoreTo(size_t kept) {
    if (kept >= stack_.size()) return false;
    if (lookingAhead_) returnedTo_[stack_[kept].push] = true;
    size_t to = kept;
    while (!stack_[to].savedBefore) --to;  // the first link is always saved before
    size_t restores = 0;
    for (size_t i = to; i < stack_.size(); ++i) {
        restores += stack_[i].savedBefore;
        depthOf_.erase(stack_[i].id);
    }
    stack_.resize(to);
    saves_ -= restores;
    if (!lookingAhead_) writer_.RestoreDC(-static_cast<int32_t>(restores));
    return true;
}

void ClipTreeWriter::Push(const ClipLink& link) {
    const size_t push = pushes_++;
    if (lookingAhead_) returnedTo_.push_back(false);
    const bool returnedTo = push < returnedTo_.size() && returnedTo_[push];
    const bool save = lookingAhead_ || stack_.empty() || (returnedTo && saves_ < kMostClipSaves);
    const LinkState before = stack_.empty() ? LinkState{} : stack_.back().after;
    if (save && !lookingAhead_) writer_.SaveDC();
    saves_ += save;
    depthOf_[link.id] = stack_.size();
    stack_.push_back({link.id, push, save, lookingAhead_ ? before : Write(link, before)});
}

// A combine's area is written where the moves so far leave it, less what
// the moves written have rounded off, so that the areas keep their places
// over any number of moves: each move writes the step between the rounded
// positions before and after it.
ClipTreeWriter::LinkState ClipTreeWriter::Write(const ClipLink& link, const LinkState& before) {
    LinkState after = before;
    switch (link.kind) {
    case ClipLink::Kind::Combine: {
        Affine placedArea = toCanvas_;
        placedArea.dx += before.placed.x - before.moved.x;
        placedArea.dy += before.placed.y - before.moved.y;
        writer_.SetPolyFillMode(FillModeOf(link.rule));
        WritePath(writer_, *link.area, placedArea);
        writer_.Add(SelectClipPath{before.regionSet ? RegionModeOf(link.op) : kRgnCopy});
        after.regionSet = true;
        break;
    }
    case ClipLink::Kind::Meta:
        writer_.Add(SetMetaRgn{});
        after.regionSet = false;
        break;
    case ClipLink::Kind::Move: {
        // A move on the picture is a move on the canvas under any placement,
        // by the placement's linear part of it.
        const PointD by = MappedOffset(toCanvas_, link.offset);
        after.moved = {before.moved.x + by.x, before.moved.y + by.y};
        const PointL step{Saturated(std::round(after.moved.x) - before.placed.x),
                          Saturated(std::round(after.moved.y) - before.placed.y)};
        if (step.x != 0 || step.y != 0) writer_.Add(OffsetClipRgn{step});
        after.placed = {before.placed.x + step.x, before.placed.y + step.y};
        break;
    }
    }
    return after;
}

}  // namespace platform::gfx::emf
