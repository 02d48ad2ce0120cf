#include "platform/gfx/clip_cost.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "platform/gfx/picture.h"

namespace platform::gfx {

namespace {

PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }

// Travel (picture.h) of the edges a scanline rasterizer works on: a line
// along a row makes no cells, so a region's rectangles cost their sides.
PointD RasterizedTravel(const Path& area, PointD most) {
    PointD travel, last;
    ForEachSegment(area, [&](Path::Verb verb, const PointD* p) {
        const size_t count = PointsPerSegment(verb);
        const bool along = verb == Path::Verb::Line && p[0].y == last.y;
        for (size_t k = 0; k < count && verb != Path::Verb::Move && !along; ++k) {
            const PointD from = k == 0 ? last : p[k - 1];
            travel.x += std::min(std::abs(p[k].x - from.x), most.x);
            travel.y += std::min(std::abs(p[k].y - from.y), most.y);
        }
        if (count > 0) last = p[count - 1];
    });
    return travel;
}

// What a clip holds up to a step: what setting it costs (its meta region's
// areas and its clipping region's, the latter one box while it is boxes
// intersected), the rows its steps' edges cross so far, whether one combines
// other than by intersecting, and whether the step was counted.
struct SoFar {
    PointD meta, region;
    double metaSegments = 0, regionSegments = 0;
    bool everywhere = true;
    std::optional<RectD> box;
    double rowsCrossed = 0;
    bool combines = false;
    bool counted = false;
};

class Steps {
public:
    explicit Steps(PointD most) : most_(most) {}

    // The clip as worked out, each step once.
    const SoFar& Of(const Clip& clip) {
        const ClipStepsSince since = clip.StepsSince([this](const ClipStep& s) { return seen_.contains(s.KeyOf()); });
        SoFar last = since.known ? seen_.at(since.known->KeyOf()) : SoFar{};
        for (const ClipStep& step : since.steps) seen_[step.KeyOf()] = last = Then(last, step);
        return seen_.at((since.steps.empty() ? *since.known : since.steps.back()).KeyOf());
    }

    // Counts the steps of a clip that combines, not counted yet, as worked
    // out row by row.
    void CountRows(const Clip& clip, ClipSetting& setting) {
        const auto uncounted = clip.StepsSince([this](const ClipStep& s) { return seen_.at(s.KeyOf()).counted; });
        for (const ClipStep& step : uncounted.steps) {
            SoFar& at = seen_.at(step.KeyOf());
            at.counted = true;
            setting.travel.y += at.rowsCrossed;
            if (step.kind == ClipStep::Kind::Combine) setting.segments += double(step.area->Verbs().size());
        }
    }

private:
    SoFar Then(SoFar s, const ClipStep& step) const {
        s.counted = false;
        if (step.kind == ClipStep::Kind::Meta) {
            s.meta = s.meta + s.region, s.metaSegments += s.regionSegments;
            s.region = {}, s.regionSegments = 0, s.everywhere = true, s.box.reset();
            return s;
        }
        s.rowsCrossed += RasterizedTravel(*step.area, most_).y;
        s.combines = s.combines || step.op != ClipOp::And;
        std::optional<RectD> box = BoxOf(*step.area);
        if (box) *box = Moved(*box, step.offset);
        if (step.op == ClipOp::And && box && (s.everywhere || s.box)) {
            s.box = s.everywhere ? *box : Intersection(*s.box, *box);
            s.region = RasterizedTravel(BoxPath(*s.box), most_), s.regionSegments = 4;
        } else {
            s.region = s.region + RasterizedTravel(*step.area, most_);
            s.regionSegments += double(step.area->Verbs().size());
            s.box.reset();
        }
        s.everywhere = false;
        return s;
    }

    PointD most_;
    std::unordered_map<ClipStep::Key, SoFar, ClipStepKeyHash> seen_;
};

// Calls set(clip) for every clip set on the shapes: each time the next
// shape's clip is another, but no clip.
template <typename Set>
void ForEachClipSet(const std::vector<Shape>& shapes, Set&& set) {
    const Clip* last = nullptr;
    for (const Shape& shape : shapes) {
        const bool again = last && shape.clip == *last;
        last = &shape.clip;
        if (!again && !shape.clip.IsNone()) set(shape.clip);
    }
}

// The steps of the clips set, each once in the order first seen (a step
// after the one before it), with how often clips set go on from each.
class StepUses {
public:
    void Set(const Clip& clip) {
        const ClipStepsSince since = clip.StepsSince([this](const ClipStep& s) { return index_.contains(s.KeyOf()); });
        std::optional<size_t> before;
        if (since.known) before = index_.at(since.known->KeyOf());
        for (const ClipStep& step : since.steps) {
            index_[step.KeyOf()] = steps_.size();
            steps_.push_back(Then(before, step));
            before = steps_.size() - 1;
        }
        ++steps_[*before].sets;
    }

    // Calls area(path, times) for each step's area that is rasterized.
    void ForEachArea(const std::function<void(const Path&, double)>& area) {
        // A later step first: the clips going on from it go on from the one before.
        for (size_t i = steps_.size(); i-- > 0;) {
            Use& use = steps_[i];
            use.through += use.sets, use.rasterized += use.sets;
            if (!use.before) continue;
            Use& before = steps_[*use.before];
            before.through += use.through;
            if (!use.replacesBefore) before.rasterized += use.through;
        }
        for (const Use& use : steps_)
            if (use.area && use.rasterized > 0) area(*use.area, use.rasterized);
    }

private:
    struct Use {
        std::optional<size_t> before;
        const Path* area = nullptr;  // none for a meta step
        bool oneBox = false;         // the clipping region is then one box
        bool replacesBefore = false;
        double sets = 0, through = 0, rasterized = 0;
    };

    Use Then(std::optional<size_t> before, const ClipStep& step) const {
        if (step.kind == ClipStep::Kind::Meta) return {before};
        const bool everywhereBefore = !before || !steps_[*before].area;
        const bool boxBefore = before && steps_[*before].oneBox;
        const bool intersectsABox = step.op == ClipOp::And && BoxOf(*step.area).has_value();
        return {before, step.area, intersectsABox && (everywhereBefore || boxBefore), intersectsABox && boxBefore};
    }

    std::unordered_map<ClipStep::Key, size_t, ClipStepKeyHash> index_;
    std::vector<Use> steps_;
};

}  // namespace

void ForEachClipAreaSet(const std::vector<Shape>& shapes, const std::function<void(const Path&, double)>& area) {
    StepUses uses;
    ForEachClipSet(shapes, [&](const Clip& clip) { uses.Set(clip); });
    uses.ForEachArea(area);
}

ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, PointD mostPerSegment) {
    ClipSetting setting;
    Steps steps(mostPerSegment);
    std::unordered_set<const void*> distinct;
    ForEachClipSet(shapes, [&](const Clip& set) {
        const SoFar& clip = steps.Of(set);
        setting.travel = setting.travel + clip.meta + clip.region;
        setting.segments += clip.metaSegments + clip.regionSegments;
        if (clip.combines && distinct.insert(set.Id()).second) steps.CountRows(set, setting);
    });
    return setting;
}

}  // namespace platform::gfx
