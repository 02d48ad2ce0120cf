#include "platform/gfx/clip_cost.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/gfx/kept_masks.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

namespace {

PointD operator+(PointD a, PointD b) { return {a.x + b.x, a.y + b.y}; }

// What setting a clip does, as the walk over the shapes reports it.
struct ClipVisitor {
    std::function<void(const Path&, PointD)> given;  // an area's edges rasterized, moved
    std::function<void(double)> lines;               // the lines of an area rasterized, at most
    std::function<void(double)> booleans;            // the pairs a path boolean may cross
    std::function<void(const Shape&, bool)> underMask;  // a shape drawn under a clip on pixels, the clip set anew
};

// What setting the shapes' clips on paths does, in the order a canvas does
// it; the shapes under clips on pixels handed on as they come.
class ClipWork {
public:
    explicit ClipWork(ClipPlan& plan) : plan_(plan) {}

    void Walk(const std::vector<Shape>& shapes, const ClipVisitor& visit) {
        const Clip* last = nullptr;
        for (const Shape& shape : shapes) {
            const bool again = last && shape.clip == *last;
            last = &shape.clip;
            if (shape.clip.IsNone()) continue;
            const PlannedClip& clip = plan_.Of(shape.clip);
            if (clip.onPixels) {
                visit.underMask(shape, !again);
                continue;
            }
            if (again) continue;
            for (const PlacedArea& placed : clip.intersected) {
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

ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, ClipPlan& plan, PointD mostPerSegment) {
    ClipSetting setting;
    PixelWalk walk(plan);
    std::unordered_map<const Path*, PointD> travels;  // each area's, worked out once
    ClipWork(plan).Walk(shapes, {[&](const Path& area, PointD) {
                                     auto [at, added] = travels.try_emplace(&area);
                                     if (added) at->second = RasterizedTravel(area, mostPerSegment);
                                     setting.travel = setting.travel + at->second;
                                 },
                                 [&](double lines) { setting.segments += lines; },
                                 [&](double pairs) { setting.crossedPairs += pairs; },
                                 [&](const Shape& shape, bool setsClip) {
                                     setting.underMasks.push_back(UnderMask(shape, setsClip, walk));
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
    PixelWalk walk(plan);
    ClipWork(plan).Walk(shapes, {given, none, none, [&](const Shape& shape, bool setsClip) {
                                     if (!setsClip) return;
                                     const PixelRun run = walk.Next(shape.clip);
                                     for (const PixelStep& step : run.steps)
                                         if (!step.meta) plan.ForEachGivenArea(PlacedIn(run.region, step.area), onPixels);
                                 }});
    for (const auto& [at, n] : times) area(*at.first, {at.second.first, at.second.second}, n);
}

}  // namespace platform::gfx
