#include "platform/gfx/clip_cost.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/gfx/clip_schedule.h"
#include "platform/gfx/kept_masks.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/stroke_runs.h"

namespace platform::gfx {

namespace {

PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }

// What setting a clip does, as the walk over the shapes reports it.
struct ClipVisitor {
    std::function<void(const Path&, PointD)> given;  // an area's edges rasterized, moved
    std::function<void(double)> lines;               // the lines of an area rasterized, at most
    std::function<void(double)> booleans;            // the pairs a path boolean may cross
    std::function<void(const Shape&, const ScheduledClip&)> underMask;  // a shape drawn under a clip on pixels
};

// What setting the shapes' clips on paths does, as the clip schedule sets
// them; the shapes under clips on pixels handed on as they come.
class ClipWork {
public:
    explicit ClipWork(ClipPlan& plan) : plan_(plan) {}

    void Walk(const std::vector<Shape>& shapes, const ClipVisitor& visit) {
        const std::vector<std::optional<ScheduledClip>> steps = ClipScheduleOf(shapes, plan_);
        for (size_t i = 0; i < shapes.size(); ++i) {
            if (!steps[i]) continue;
            const ScheduledClip& step = *steps[i];
            if (step.route == ScheduledClip::Route::OnPixels) visit.underMask(shapes[i], step);
            if (step.route != ScheduledClip::Route::OnPaths || !step.sets) continue;
            for (const PlacedArea& placed : plan_.Of(shapes[i].clip).intersected) {
                WorkOut(placed.area, visit);
                visit.lines(plan_.Area(placed.area).segments);
                plan_.ForEachGivenArea(placed, visit.given);
            }
        }
    }

private:
    // The booleans the area takes, each once for all the clips.
    void WorkOut(size_t index, const ClipVisitor& visit) {
        const PlanArea& area = plan_.Area(index);
        if (area.kind == PlanArea::Kind::Given || area.kind == PlanArea::Kind::Box || !done_.insert(index).second)
            return;
        visit.booleans(area.crossedPairs);
        WorkOut(area.left.area, visit);
        if (area.kind != PlanArea::Kind::Simplified) WorkOut(area.right.area, visit);
    }

    ClipPlan& plan_;
    std::unordered_set<size_t> done_;
};

}  // namespace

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

namespace {

// A shape as a canvas draws it under a mask, each part a patch of its own:
// a long stroke is drawn in runs (stroke_runs.h), after its fill, or as one
// outline where its pen is narrower than a pixel, so it is charged its
// patch whole and a patch per run.
void AddUnderMask(std::vector<ShapeUnderMask>& under, const Shape& shape, const ScheduledClip& step) {
    under.push_back(UnderMask(shape, step.sets, step.run));
    if (!shape.stroke || !DrawnInRuns(shape.path)) return;
    for (Path& run : StrokeRuns(shape.path, kSegmentsPerStrokeRun, shape.stroke->dashes.empty()))
        under.push_back(UnderMask({std::move(run), std::nullopt, shape.stroke, shape.clip}, false, {}));
}

}  // namespace

ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, ClipPlan& plan, PointD mostPerSegment) {
    ClipSetting setting;
    std::unordered_map<const Path*, PointD> travels;  // each area's, worked out once
    ClipWork(plan).Walk(shapes, {[&](const Path& area, PointD) {
                                     auto [at, added] = travels.try_emplace(&area);
                                     if (added) at->second = RasterizedTravel(area, mostPerSegment);
                                     setting.travel = setting.travel + at->second;
                                 },
                                 [&](double lines) { setting.segments += lines; },
                                 [&](double pairs) { setting.crossedPairs += pairs; },
                                 [&](const Shape& shape, const ScheduledClip& step) {
                                     AddUnderMask(setting.underMasks, shape, step);
                                 }});
    return setting;
}

void ForEachClipAreaSet(const std::vector<Shape>& shapes, ClipPlan& plan, const ClipAreaVisit& area) {
    std::map<std::pair<const Path*, std::pair<double, double>>, double> times;
    auto none = [](double) {};
    auto given = [&](const Path& path, PointD offset) { ++times[{&path, {offset.x, offset.y}}]; };
    // An area on pixels is counted every time a clip holding it is set,
    // where it was first set: a chain moving it before every fill walks its
    // edges once here.
    std::unordered_map<const Path*, PointD> firstOnPixels;
    auto onPixels = [&](const Path& path, PointD offset) {
        given(path, firstOnPixels.try_emplace(&path, offset).first->second);
    };
    ClipWork(plan).Walk(shapes, {given, none, none, [&](const Shape&, const ScheduledClip& step) {
                                     if (!step.sets) return;
                                     for (const PixelStep& s : step.run.steps)
                                         if (!s.meta) plan.ForEachGivenArea(PlacedIn(step.run.region, s.area), onPixels);
                                 }});
    for (const auto& [at, n] : times) area(*at.first, {at.second.first, at.second.second}, n);
}

}  // namespace platform::gfx
