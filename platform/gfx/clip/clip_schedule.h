#pragma once
// How a canvas sets the clips of shapes drawn one after another, shape by
// shape: whether the shape keeps the clip set for the shape before or sets
// its own, on which of the plan's routes, and on pixels the run of steps
// that sets it (PixelWalk), for the Qt back end as it draws (qt/qt_clip.h).

#include <optional>

#include "platform/gfx/clip/clip_plan.h"

namespace platform::gfx {

struct ScheduledClip {
    enum class Route { None, OnPaths, OnPixels };
    // The clip differs from the one set before (none included): it is
    // lifted, and set when it is not none.
    bool sets = false;
    Route route = Route::None;
    PixelRun run;  // on pixels, when it sets
};

class ClipScheduler {
public:
    explicit ClipScheduler(ClipPlan& plan) : plan_(&plan), walk_(plan) {}
    // The step of the next shape drawn, under `clip`.
    ScheduledClip Next(const Clip& clip);
    // Sets the next clip anew, whatever was set, from the start of the
    // pixel route (a device that drops what it held).
    void Restart();

private:
    ClipPlan* plan_;
    PixelWalk walk_;
    std::optional<Clip> last_;
};

}  // namespace platform::gfx
