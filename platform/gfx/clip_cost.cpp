#include "platform/gfx/clip_cost.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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

// What setting a clip does, as the walk over the shapes reports it.
struct ClipVisitor {
    std::function<void(const Path&, PointD)> given;  // an area's edges rasterized, moved
    std::function<void(double)> lines;               // the lines of an area rasterized, at most
    std::function<void(double)> booleans;            // the pairs a path boolean may cross
    std::function<void(double)> passes;              // passes over the device's pixels
    std::function<void(const PixelRun&)> pixelRun;   // steps worked out on pixels
};

// What setting the shapes' clips does, in the order a canvas does it.
class ClipWork {
public:
    explicit ClipWork(ClipPlan& plan) : plan_(plan), walk_(plan) {}

    void Walk(const std::vector<Shape>& shapes, const ClipVisitor& visit) {
        const Clip* last = nullptr;
        for (const Shape& shape : shapes) {
            const bool again = last && shape.clip == *last;
            last = &shape.clip;
            if (shape.clip.IsNone()) continue;
            const PlannedClip& clip = plan_.Of(shape.clip);
            if (clip.onPixels) visit.passes(1);  // the shape drawn under the mask
            if (again) continue;
            if (!clip.onPixels) {
                for (const PlacedArea& placed : clip.intersected) {
                    WorkOut(placed.area, visit);
                    Rasterize(placed, visit);
                }
                continue;
            }
            const PixelRun run = walk_.Next(shape.clip);
            visit.pixelRun(run);
            visit.passes(run.Passes());
        }
    }

private:
    void Rasterize(const PlacedArea& placed, const ClipVisitor& visit) {
        visit.lines(plan_.Area(placed.area).segments);
        plan_.ForEachGivenArea(placed, visit.given);
    }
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
    PixelWalk walk_;
    std::unordered_set<size_t> done_;
};

}  // namespace

namespace {

// A run of steps on pixels, its areas and what rasterizing each costs; a
// moved region's areas once for its recipe.
template <typename TravelOf>
void AddPixelRun(ClipSetting& setting, const PixelRun& run, ClipPlan& plan, TravelOf&& travelOf,
                 std::unordered_map<size_t, std::pair<size_t, size_t>>& recipes) {
    PixelSets& sets = setting.pixelSets;
    if (run.region)
        if (const auto at = recipes.find(run.region->area); at != recipes.end()) {
            sets.runs.push_back({run.region, at->second.first, at->second.second});
            return;
        }
    PixelSets::Run added{run.region, sets.areas.size(), 0};
    for (const PixelStep& step : run.steps) {
        if (step.meta) continue;
        PixelAreaCost cost{{}, plan.Area(step.area.area).segments};
        plan.ForEachGivenArea(step.area, [&](const Path& area, PointD) { cost.travel = cost.travel + travelOf(area); });
        sets.areas.push_back(step.area);
        setting.pixelAreaCosts.push_back(cost);
        ++added.count;
    }
    if (run.region) recipes[run.region->area] = {added.first, added.count};
    sets.runs.push_back(added);
}

}  // namespace

ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, ClipPlan& plan, PointD mostPerSegment) {
    ClipSetting setting;
    std::unordered_map<size_t, std::pair<size_t, size_t>> recipes;  // a region's areas, by recipe
    std::unordered_map<const Path*, PointD> travels;  // each area's, worked out once
    auto travelOf = [&](const Path& area) {
        auto [at, added] = travels.try_emplace(&area);
        if (added) at->second = RasterizedTravel(area, mostPerSegment);
        return at->second;
    };
    ClipWork(plan).Walk(shapes,
                        {[&](const Path& area, PointD) { setting.travel = setting.travel + travelOf(area); },
                         [&](double lines) { setting.segments += lines; },
                         [&](double pairs) { setting.crossedPairs += pairs; },
                         [&](double passes) { setting.maskPasses += passes; },
                         [&](const PixelRun& run) { AddPixelRun(setting, run, plan, travelOf, recipes); }});
    return setting;
}

void ForEachClipAreaSet(const std::vector<Shape>& shapes, ClipPlan& plan, const ClipAreaVisit& area) {
    std::map<std::pair<const Path*, std::pair<double, double>>, double> times;
    auto none = [](double) {};
    auto given = [&](const Path& path, PointD offset) { ++times[{&path, {offset.x, offset.y}}]; };
    // An area on pixels is counted every time it is set, where it was first
    // set: a chain moving it before every fill walks its edges once here.
    std::unordered_map<const Path*, PointD> firstOnPixels;
    auto onPixels = [&](const Path& path, PointD offset) {
        given(path, firstOnPixels.try_emplace(&path, offset).first->second);
    };
    ClipWork(plan).Walk(shapes, {given, none, none, none, [&](const PixelRun& run) {
                                     for (const PixelStep& step : run.steps)
                                         if (!step.meta) plan.ForEachGivenArea(PlacedIn(run.region, step.area), onPixels);
                                 }});
    for (const auto& [at, n] : times) area(*at.first, {at.second.first, at.second.second}, n);
}

}  // namespace platform::gfx
