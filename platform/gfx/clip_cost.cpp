#include "platform/gfx/clip_cost.h"

#include <unordered_map>
#include <unordered_set>

#include "platform/gfx/picture.h"

namespace platform::gfx {

namespace {

// The times an edge of a step's area crosses a row at most: once for a
// line, up to three times for a cubic.
double RowCrossings(const Path& area) {
    double crossings = 0;
    for (Path::Verb verb : area.Verbs()) crossings += verb == Path::Verb::Cubic ? 3 : verb == Path::Verb::Line ? 1 : 0;
    return crossings;
}

// What working a clip out up to a step holds: the row crossings of the
// steps so far, whether one combines other than by intersecting, and
// whether the step was counted.
struct SoFar {
    double crossings = 0;
    bool combines = false;
    bool counted = false;
};

class Steps {
public:
    explicit Steps(PointD most) : most_(most) {}

    // Counts the steps of the clip not counted yet, when it combines.
    void Add(const Clip& clip, ClipSetting& setting) {
        const ClipStepsSince since = clip.StepsSince([this](const ClipStep& s) { return seen_.contains(s.KeyOf()); });
        SoFar last = since.known ? seen_.at(since.known->KeyOf()) : SoFar{};
        for (const ClipStep& step : since.steps) {
            if (step.kind == ClipStep::Kind::Combine) {
                last.crossings += RowCrossings(*step.area);
                last.combines = last.combines || step.op != ClipOp::And;
            }
            last.counted = false;
            seen_[step.KeyOf()] = last;
        }
        if (!last.combines) return;
        const auto uncounted = clip.StepsSince([this](const ClipStep& s) { return seen_.at(s.KeyOf()).counted; });
        for (const ClipStep& step : uncounted.steps) {
            SoFar& at = seen_.at(step.KeyOf());
            at.counted = true;
            setting.travel.y += at.crossings * most_.y;
            if (step.kind == ClipStep::Kind::Combine) setting.segments += double(step.area->Verbs().size());
        }
    }

private:
    PointD most_;
    std::unordered_map<ClipStep::Key, SoFar, ClipStepKeyHash> seen_;
};

}  // namespace

ClipSetting ClipSettingOf(const std::vector<Shape>& shapes, PointD mostPerSegment) {
    ClipSetting setting;
    Steps steps(mostPerSegment);
    std::unordered_set<const void*> distinct;
    const Clip* last = nullptr;
    for (const Shape& shape : shapes) {
        if (last && shape.clip == *last) continue;
        last = &shape.clip;
        if (distinct.insert(shape.clip.Id()).second) steps.Add(shape.clip, setting);
        for (const ClipStep& step : shape.clip.Steps()) {
            if (step.kind != ClipStep::Kind::Combine) continue;
            const PointD travel = Travel(*step.area, mostPerSegment);
            setting.travel = {setting.travel.x + travel.x, setting.travel.y + travel.y};
            setting.segments += double(step.area->Verbs().size());
        }
    }
    return setting;
}

}  // namespace platform::gfx
