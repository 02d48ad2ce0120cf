/*
 * Sends glyph jobs to a drawer process kept for each thread, and draws them in this process when
 * that drawer gives no answer. Tile and Coarse first ask the thread's drawer. When it returns
 * nothing they draw here with DrawExactTile or DrawCoarseGlyph, and when no drawer process is
 * running afterwards they print its start error once. DrawJobsInDrawers installs these jobs as the
 * program's job drawing.
 */
#include "platform/gfx/drawer/drawer_jobs.h"

#include <cstdio>
#include <optional>

#include "platform/gfx/image.h"

namespace platform::gfx::drawer {

std::filesystem::path BuiltDrawer() { return KELV_GLYPH_DRAWER; }

DrawerJobs::DrawerJobs(std::filesystem::path program, DrawerLimits limits)
    : program_(std::move(program)), limits_(limits) {}

DrawerProcess& DrawerJobs::OnThisThread() {
    thread_local std::optional<DrawerProcess> drawer;
    // Every DrawerJobs on this thread shares one drawer, which is made anew when a DrawerJobs with
    // another program uses it.
    if (!drawer || drawer->Program() != program_) drawer.emplace(program_);
    return *drawer;
}

GlyphLayer DrawerJobs::Tile(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                            const CancelFlag& cancel) {
    if (image.HasContent()) {
        DrawerProcess& drawer = OnThisThread();
        if (std::optional<GlyphLayer> drawn = drawer.Tile(image, dest, area, quality, cancel, limits_)) return *drawn;
        // A pid of 0 after the attempt means no drawer could be started.
        if (drawer.Pid() == 0) SayDrawnHere(drawer);
    }
    return DrawExactTile(image, dest, area, quality, cancel);
}

CoarseGlyph DrawerJobs::Coarse(const Image& image, RenderQuality quality, const CancelFlag& cancel) {
    if (image.HasContent()) {
        DrawerProcess& drawer = OnThisThread();
        if (std::optional<CoarseGlyph> drawn = drawer.Coarse(image, quality, cancel, limits_)) return *drawn;
        if (drawer.Pid() == 0) SayDrawnHere(drawer);
    }
    return DrawCoarseGlyph(image, quality, cancel);
}

void DrawerJobs::SayDrawnHere(const DrawerProcess& drawer) {
    // call_once keeps the message to one for each DrawerJobs, on whichever thread fails first.
    std::call_once(said_, [&] {
        std::fprintf(stderr,
                     "cannot start the glyph drawer (%s); glyphs are drawn in this process, where a drawing "
                     "stuck in one long step cannot be stopped\n",
                     drawer.StartError().c_str());
    });
}

void DrawJobsInDrawers() { SetJobDrawing(std::make_shared<DrawerJobs>()); }

}  // namespace platform::gfx::drawer
