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
// other than by intersecting, and whether the step was counted. And the
// step's own place: its area (none for a meta step), the step before it,
// whether its box replaces that one's, and how many clips set end at it.
struct SoFar {
    PointD meta, region;
    double metaSegments = 0, regionSegments = 0;
    bool everywhere = true;
    std::optional<RectD> box;
    double rowsCrossed = 0;
    bool combines = false;
    bool counted = false;
    const Path* area = nullptr;
    std::optional<size_t> before;
    bool replacesBefore = false;
    double sets = 0;
};

// The steps of the clips worked out, each once, in the order first seen (a
// step after the one before it).
class Steps {
public:
    explicit Steps(PointD most) : most_(most) {}

    // The clip as worked out.
    const SoFar& Of(const Clip& clip) { return steps_[IndexOf(clip)]; }
    // Counts the clip as set once more.
    void Set(const Clip& clip) { ++steps_[IndexOf(clip)].sets; }

    // Counts the steps of a clip that combines, not counted yet, as worked
    // out row by row.
    void CountRows(const Clip& clip, ClipSetting& setting) {
        const auto uncounted = clip.StepsSince([this](const ClipStep& s) { return At(s).counted; });
        for (const ClipStep& step : uncounted.steps) {
            SoFar& at = At(step);
            at.counted = true;
            setting.travel.y += at.rowsCrossed;
            if (step.kind == ClipStep::Kind::Combine) setting.segments += double(step.area->Verbs().size());
        }
    }

    // Calls area(path, times) for each step's area rasterized as the clips
    // counted by Set are set: each time, every area of the clip's making but
    // those that boxes intersected after them replace.
    void ForEachArea(const std::function<void(const Path&, double)>& area) const {
        std::vector<double> through(steps_.size()), rasterized(steps_.size());
        // A later step first: the clips going on from it go on from the one before.
        for (size_t i = steps_.size(); i-- > 0;) {
            through[i] += steps_[i].sets, rasterized[i] += steps_[i].sets;
            const std::optional<size_t> before = steps_[i].before;
            if (!before) continue;
            through[*before] += through[i];
            if (!steps_[i].replacesBefore) rasterized[*before] += through[i];
        }
        for (size_t i = 0; i < steps_.size(); ++i)
            if (steps_[i].area && rasterized[i] > 0) area(*steps_[i].area, rasterized[i]);
    }

private:
    SoFar& At(const ClipStep& step) { return steps_[index_.at(step.KeyOf())]; }

    // Works out the clip's steps not seen yet; the index of its last.
    size_t IndexOf(const Clip& clip) {
        const ClipStepsSince since = clip.StepsSince([this](const ClipStep& s) { return index_.contains(s.KeyOf()); });
        std::optional<size_t> last;
        if (since.known) last = index_.at(since.known->KeyOf());
        for (const ClipStep& step : since.steps) {
            SoFar next = Then(last ? steps_[*last] : SoFar{}, step);
            next.before = last;
            index_[step.KeyOf()] = steps_.size();
            steps_.push_back(std::move(next));
            last = steps_.size() - 1;
        }
        return *last;
    }

    SoFar Then(SoFar s, const ClipStep& step) const {
        s.counted = false, s.sets = 0, s.area = step.area, s.replacesBefore = false;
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
            s.replacesBefore = !s.everywhere;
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
    std::unordered_map<ClipStep::Key, size_t, ClipStepKeyHash> index_;
    std::vector<SoFar> steps_;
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

}  // namespace

void ForEachClipAreaSet(const std::vector<Shape>& shapes, const std::function<void(const Path&, double)>& area) {
    Steps steps({HUGE_VAL, HUGE_VAL});
    ForEachClipSet(shapes, [&](const Clip& clip) { steps.Set(clip); });
    steps.ForEachArea(area);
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
