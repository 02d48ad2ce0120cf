#include "platform/gfx/clip/clip_plan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <utility>

#include "platform/gfx/clip/path_clip.h"

namespace platform::gfx {

namespace {

PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }

// The lines of a path's outline as a path boolean cuts it: a cubic
// kLinesPerCubic, a closing edge one.
double LinesOf(const Path& path) {
    double lines = 0;
    for (Path::Verb verb : path.Verbs())
        lines += verb == Path::Verb::Cubic ? kLinesPerCubic : verb == Path::Verb::Move ? 0 : 1;
    return lines;
}

// How far any area of the clips is ever moved, on each axis: an area is
// moved by the moves after it, up to the clip's end or the next meta step,
// which is the difference of two running sums of the moves along its chain.
// So the reach is the widest span of that sum along any chain, however the
// moves go back and forth.
PointD MovesReach(const std::vector<Clip>& clips) {
    struct Span {
        PointD sum, low, high;  // the running sum at a link, and its least and most up to there
    };
    std::unordered_map<const void*, Span> spans;
    PointD reach;
    for (const Clip& clip : clips) {
        const ClipLinksSince since = clip.LinksSince([&](const void* id) { return spans.contains(id); });
        Span span = since.known ? spans.at(since.known) : Span{};
        for (const ClipLink& link : since.links) {
            if (link.kind == ClipLink::Kind::Move) {
                span.sum = span.sum + link.offset;
                span.low = {std::min(span.low.x, span.sum.x), std::min(span.low.y, span.sum.y)};
                span.high = {std::max(span.high.x, span.sum.x), std::max(span.high.y, span.sum.y)};
                reach = {std::max(reach.x, span.high.x - span.low.x), std::max(reach.y, span.high.y - span.low.y)};
            }
            spans[link.id] = span;
        }
    }
    return reach;
}

// The links more than one of the clips goes on from.
std::unordered_set<const void*> BranchesOf(const std::vector<Clip>& clips) {
    std::unordered_map<const void*, size_t> children;
    std::unordered_set<const void*> seen, branches;
    for (const Clip& clip : clips) {
        const ClipLinksSince since = clip.LinksSince([&](const void* id) { return seen.contains(id); });
        const void* parent = since.known;
        for (const ClipLink& link : since.links) {
            if (parent && ++children[parent] == 2) branches.insert(parent);
            seen.insert(link.id);
            parent = link.id;
        }
    }
    return branches;
}

}  // namespace

ClipPlan::ClipPlan(const std::vector<Clip>& clips, const RectD& reach) : branches_(BranchesOf(clips)) {
    const PointD moves = MovesReach(clips);
    cut_ = {reach.left - moves.x, reach.top - moves.y, reach.right + moves.x, reach.bottom + moves.y};
    for (const Clip& clip : clips)
        if (!clip.IsNone()) Of(clip);
    // The areas of clips on pixels, which their planning leaves to the walk.
    std::unordered_set<const void*> seen;
    for (const Clip& clip : clips)
        for (const ClipLink& link : clip.LinksSince([&](const void* id) { return seen.contains(id); }).links) {
            seen.insert(link.id);
            if (link.kind == ClipLink::Kind::Combine) GivenAreaOf(link);
        }
}

void ClipPlan::Grows() const {
    if (!shared_) return;
    std::fputs("A shared clip plan was asked for a clip it was not made for.\n", stderr);
    std::abort();
}

size_t ClipPlan::Add(PlanArea area) {
    areas_.push_back(std::move(area));
    return areas_.size() - 1;
}

size_t ClipPlan::GivenAreaOf(const ClipLink& link) {
    if (const auto at = given_.find(link.id); at != given_.end()) return at->second;
    Grows();
    PlanArea area;
    area.path = PathInside(*link.area, cut_) ? *link.area : ClipFill(*link.area, cut_);
    area.rule = link.rule;
    area.box = BoxOf(area.path);
    area.segments = LinesOf(area.path);
    area.byParity = link.rule == FillRule::EvenOdd || area.box.has_value();
    const size_t index = Add(std::move(area));
    given_[link.id] = index;
    return index;
}

std::optional<PlacedArea> ClipPlan::ByParity(const PlacedArea& a) {
    const PlanArea& area = areas_[a.area];
    if (area.byParity) return a;
    const double pairs = area.segments * area.segments;
    if (pairs > kMostCrossedPairs) return std::nullopt;
    PlanArea simplified;
    simplified.kind = PlanArea::Kind::Simplified, simplified.left = a;
    simplified.segments = area.segments + 2 * pairs, simplified.byParity = true;
    return PlacedArea{Add(std::move(simplified)), {}};
}

std::optional<PlacedArea> ClipPlan::Combined(const PlacedArea& a, ClipOp op, const PlacedArea& b) {
    PlanArea combined;
    combined.op = op, combined.left = a, combined.right = b;
    if (op == ClipOp::Xor) {
        // Xor'd by parity, figures together: no boolean, however they cross.
        const auto left = ByParity(a), right = ByParity(b);
        if (!left || !right) return std::nullopt;
        combined.kind = PlanArea::Kind::Joined, combined.left = *left, combined.right = *right;
        combined.segments = areas_[left->area].segments + areas_[right->area].segments;
    } else {
        const double pairs = areas_[a.area].segments * areas_[b.area].segments;
        if (pairs > kMostCrossedPairs) return std::nullopt;
        combined.kind = PlanArea::Kind::Combined;
        combined.segments = areas_[a.area].segments + areas_[b.area].segments + 2 * pairs;
    }
    if (combined.segments > kMostCombinedLines) return std::nullopt;
    combined.byParity = true;
    return PlacedArea{Add(std::move(combined)), {}};
}

std::optional<PlacedArea> ClipPlan::Intersected(const std::vector<PlacedArea>& areas, size_t from) {
    std::optional<PlacedArea> one = areas[from];
    for (size_t i = from + 1; i < areas.size() && one; ++i) one = Combined(*one, ClipOp::And, areas[i]);
    return one;
}

ClipPlan::State ClipPlan::Then(State state, const ClipLink& link) {
    PlannedClip& clip = state.clip;
    std::vector<PlacedArea>& list = clip.intersected;
    if (clip.onPixels) return state;
    switch (link.kind) {
    case ClipLink::Kind::Meta: state.metaAreas = list.size(); return state;
    case ClipLink::Kind::Move:
        for (size_t i = state.metaAreas; i < list.size(); ++i) list[i].offset = list[i].offset + link.offset;
        return state;
    case ClipLink::Kind::Combine: break;
    }
    const PlacedArea placed{GivenAreaOf(link), {}};
    const size_t region = list.size() - state.metaAreas;
    std::optional<PlacedArea> one;
    if (region == 0 || link.op == ClipOp::And) {
        const auto& last = areas_[list.empty() ? placed.area : list.back().area];
        const std::optional<RectD> box = areas_[placed.area].box;
        if (region == 1 && last.box && box) {
            // Boxes intersected stay one box.
            PlanArea both;
            both.kind = PlanArea::Kind::Box;
            both.box = Intersection(Moved(*last.box, list.back().offset), *box);
            both.path = BoxPath(*both.box), both.segments = LinesOf(both.path), both.byParity = true;
            list.back() = {Add(std::move(both)), {}};
        } else {
            list.push_back(placed);
        }
    } else if ((one = Intersected(list, state.metaAreas)) && (one = Combined(*one, link.op, placed))) {
        list.resize(state.metaAreas);
        list.push_back(*one);
    } else {
        list.clear();
        clip.onPixels = true;
    }
    if (list.size() > kMostIntersectedAreas) list.clear(), clip.onPixels = true;
    return state;
}

const PlannedClip& ClipPlan::Of(const Clip& clip) {
    const ClipLinksSince since = clip.LinksSince([this](const void* id) { return states_.contains(id); });
    if (since.links.empty()) return states_.at(clip.Id()).clip;
    Grows();
    State state = since.known ? states_.at(since.known) : State{};
    kept_.push_back(clip);
    for (const ClipLink& link : since.links) state = states_[link.id] = Then(std::move(state), link);
    PlannedClip& planned = states_.at(clip.Id()).clip;
    // A clip on paths is set by rasterizing every area it intersects, its
    // meta region's included, however many of them an earlier clip set.
    if (!planned.onPixels)
        for (const PlacedArea& placed : planned.intersected) setLines_ += areas_[placed.area].segments;
    if (setLines_ > kMostSetLines) planned.intersected.clear(), planned.onPixels = true;
    return planned;
}

std::vector<Clip> ClipsOf(const std::vector<Shape>& shapes) {
    std::vector<Clip> clips;
    std::unordered_set<const void*> seen;
    for (const Shape& shape : shapes)
        if (!shape.clip.IsNone() && seen.insert(shape.clip.Id()).second) clips.push_back(shape.clip);
    return clips;
}

std::optional<size_t> PixelWalk::KeptBranch(const void* link) {
    for (size_t slot = 0; slot < branches_.size(); ++slot)
        if (branches_[slot].link == link) {
            branches_[slot].used = ++clock_;
            return slot;
        }
    return std::nullopt;
}

size_t PixelWalk::KeepBranch(const void* link) {
    size_t slot = branches_.size();
    if (slot < kMostKeptBranches)
        branches_.emplace_back();
    else
        slot = size_t(std::min_element(branches_.begin(), branches_.end(),
                                       [](const Branch& a, const Branch& b) { return a.used < b.used; }) -
                      branches_.begin());
    branches_[slot] = {link, state_, ++clock_};
    return slot;
}

PixelRun PixelWalk::Next(const Clip& clip) {
    PixelRun run;
    Taken taken;
    for (const ClipLink& link : Start(clip, run, taken)) {
        Fold(link, taken);
        // Later clips go back here: the regions are kept as the state
        // stands, where no move waits, nor has moved steps the device took
        // (which would be taken anew for each branch of a chain).
        if (link.kind != ClipLink::Kind::Move && taken.rewrittenFrom >= taken.steps && plan_->IsBranch(link.id) &&
            !KeptBranch(link.id)) {
            Emit(run, taken, {});
            run.keep.push_back({run.steps.size(), KeepBranch(link.id)});
        }
    }
    if (!run.region) {
        Emit(run, taken, state_.recipeMoved);
        return run;
    }
    // Moved alone: the region since the last meta step, named by its recipe
    // and the move since it, which its steps follow.
    run.region->offset = state_.recipeMoved;
    run.steps.assign(state_.steps.begin() + std::ptrdiff_t(state_.lastMeta), state_.steps.end());
    return run;
}

std::vector<ClipLink> PixelWalk::Start(const Clip& clip, PixelRun& run, Taken& taken) {
    const void* held = std::exchange(held_, clip.Id());
    ClipLinksSince since = clip.LinksSince([&](const void* id) { return id == held; });
    const auto isMove = [](const ClipLink& link) { return link.kind == ClipLink::Kind::Move; };
    const bool moved = std::any_of(since.links.begin(), since.links.end(), isMove);
    if (held && since.known == held) {
        // Grown with no move, or moved with nothing since the last meta step
        // to move: from the clip held. Moved alone: the held meta region
        // kept, its region anew. Moved and grown: from the start.
        const bool grown = !std::all_of(since.links.begin(), since.links.end(), isMove);
        if (moved && !grown && state_.recipe) run.region = PlacedArea{*state_.recipe, {}};
        run.fromHeld = !moved || (!grown && !state_.recipe);
        if (run.fromHeld) {
            // The device holds the held steps with their moves.
            Settle(taken);
            taken = {state_.steps.size()};
        }
        return std::move(since.links);
    }
    // From the deepest branch kept, unless the clip moves what was combined
    // there; else from the start.
    since = clip.LinksSince([&](const void* id) {
        return std::any_of(branches_.begin(), branches_.end(), [&](const Branch& b) { return b.link == id; });
    });
    if (since.known && std::none_of(since.links.begin(), since.links.end(), isMove)) {
        run.fromBranch = KeptBranch(since.known);
        state_ = branches_[*run.fromBranch].state;
        taken = {state_.steps.size()};
        return std::move(since.links);
    }
    state_ = {};
    return clip.LinksSince([](const void*) { return false; }).links;
}

void PixelWalk::Fold(const ClipLink& link, Taken& taken) {
    State& s = state_;
    switch (link.kind) {
    case ClipLink::Kind::Meta:
        Settle(taken);
        s.steps.push_back({true, ClipOp::And, {}});
        s.lastMeta = s.steps.size(), s.recipe.reset();
        return;
    case ClipLink::Kind::Move:
        // A move shifts the areas combined since the last meta step; it is
        // kept apart (recipeMoved) and taken into the steps when the region
        // grows.
        s.recipeMoved = s.recipeMoved + link.offset;
        return;
    case ClipLink::Kind::Combine:
        Settle(taken);
        s.steps.push_back({false, link.op, {plan_->GivenAreaOf(link), {}}});
        s.recipe = recipes_.try_emplace(link.id, recipes_.size()).first->second;
        return;
    }
}

void PixelWalk::Settle(Taken& taken) {
    State& s = state_;
    if (s.recipeMoved.x == 0 && s.recipeMoved.y == 0) return;
    for (size_t i = s.lastMeta; i < s.steps.size(); ++i) s.steps[i].area.offset = s.steps[i].area.offset + s.recipeMoved;
    if (s.lastMeta < s.steps.size()) taken.rewrittenFrom = std::min(taken.rewrittenFrom, s.lastMeta);
    s.recipeMoved = {};
}

void PixelWalk::Emit(PixelRun& run, Taken& taken, PointD waiting) const {
    const State& s = state_;
    size_t from = std::min(taken.steps, taken.rewrittenFrom);
    if (waiting.x != 0 || waiting.y != 0) from = std::min(from, s.lastMeta);
    // Steps the device took have moved since: no meta step lies among them
    // past the last one before the move, so its region alone is made anew.
    if (from < taken.steps) run.regionAnew.push_back(run.steps.size());
    for (size_t i = from; i < s.steps.size(); ++i) {
        run.steps.push_back(s.steps[i]);
        if (i >= s.lastMeta) run.steps.back().area.offset = run.steps.back().area.offset + waiting;
    }
    taken = {s.steps.size()};
}

}  // namespace platform::gfx
