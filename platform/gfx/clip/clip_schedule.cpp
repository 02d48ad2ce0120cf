/*
 * Turns each shape's clip into a step: whether it changes, its route from the plan, and pixel
 * steps from the walk.
 */
#include "platform/gfx/clip/clip_schedule.h"

namespace platform::gfx {

ScheduledClip ClipScheduler::Next(const Clip& clip) {
    ScheduledClip step;
    // With nothing remembered yet, only a none clip sets nothing.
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

}  // namespace platform::gfx
