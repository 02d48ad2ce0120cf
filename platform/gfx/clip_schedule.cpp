/*
 * Turns the clip of each drawn shape, in order, into a step. Each step says whether the shape sets
 * a clip different from the last, and whether that clip is worked out on pixels or on paths. A
 * pixel clip that is set anew also takes the next run of the scheduler's pixel walk.
 * ClipScheduleOf feeds one scheduler; shapes that are not drawn get no step and leave its last
 * clip as it was.
 */
#include "platform/gfx/clip_schedule.h"

namespace platform::gfx {

ScheduledClip ClipScheduler::Next(const Clip& clip) {
    ScheduledClip step;
    // With no last clip, only a real clip counts as set. The clips A, A, none give true, false,
    // true; a first none gives false.
    step.sets = last_ ? !(*last_ == clip) : !clip.IsNone();
    last_ = clip;
    if (clip.IsNone()) return step;
    const bool onPixels = plan_->Of(clip).onPixels;
    step.route = onPixels ? ScheduledClip::Route::OnPixels : ScheduledClip::Route::OnPaths;
    if (onPixels && step.sets) step.run = walk_.Next(clip);
    return step;
}

void ClipScheduler::Restart() {
    last_.reset();
    walk_ = PixelWalk(*plan_);
}

namespace {

// Whether Draw hands the shape on (Picture::Draw).
bool Drawn(const Shape& shape) { return shape.bitmap ? shape.bitmap->AllFinite() : shape.path.AllFinite(); }

}  // namespace

std::vector<std::optional<ScheduledClip>> ClipScheduleOf(const std::vector<Shape>& shapes, ClipPlan& plan) {
    ClipScheduler scheduler(plan);
    std::vector<std::optional<ScheduledClip>> steps;
    steps.reserve(shapes.size());
    for (const Shape& shape : shapes)
        steps.push_back(Drawn(shape) ? std::optional(scheduler.Next(shape.clip)) : std::nullopt);
    return steps;
}

}  // namespace platform::gfx
