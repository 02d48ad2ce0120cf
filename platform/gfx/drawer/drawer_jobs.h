#pragma once
// Glyph jobs drawn in drawer processes (drawer_process.h): each thread
// that draws keeps a drawer of its own, started at its first drawing and
// killed when the thread ends. Where no drawer can be started, the jobs
// draw in this process, and standard error says so once; so does an image
// whose file has changed since it was loaded.

#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/gfx/drawer/drawer_process.h"
#include "platform/gfx/qt/job_drawing.h"

namespace platform::gfx::drawer {

// The drawer built beside this program's sources.
std::filesystem::path BuiltDrawer();

class DrawerJobs : public JobDrawing {
public:
    explicit DrawerJobs(std::filesystem::path program = BuiltDrawer(), DrawerLimits limits = {});

    GlyphLayer Tile(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                    const CancelFlag& cancel) override;
    CoarseGlyph Coarse(const Image& image, RenderQuality quality, const CancelFlag& cancel) override;

private:
    // This thread's drawer.
    DrawerProcess& OnThisThread();
    void SayDrawnHere(const DrawerProcess& drawer);

    const std::filesystem::path program_;
    const DrawerLimits limits_;
    std::once_flag said_;
};

// Puts drawer processes under every glyph job of this program.
void DrawJobsInDrawers();

}  // namespace platform::gfx::drawer
