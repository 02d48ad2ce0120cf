#pragma once
// A drawer process: a program of ours that draws glyphs for this one, one
// drawing at a time, so that a drawing can be stopped wherever it is. A
// drawing's work is read on the drawer's CPU clock while this thread waits
// for the reply; a drawing past the bound, or one whose job is cancelled
// and that does not end within a moment, has its drawer killed, which
// nothing inside a single Qt call can hold up. The next drawing starts a
// new drawer. A drawer that dies while it draws leaves the drawing past
// the bound: drawn coarse and named, as the file is hostile.
//
// Used by one thread at a time; each worker keeps its own (drawer_jobs.h).

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/gfx/drawer/drawer_messages.h"
#include "platform/gfx/qt/glyph_layer.h"

namespace platform::gfx::drawer {

struct DrawerLimits {
    // The drawer's CPU time one drawing may take: the work bound, and a
    // moment for the drawer's own check to end the drawing first.
    std::chrono::nanoseconds work = kWorkBound + std::chrono::seconds(1);
    // How long a cancelled drawing may run on before its drawer is killed.
    std::chrono::milliseconds cancelGrace{50};
    // How long a drawing may take in wall time, for a drawer that stalls
    // without spending its CPU: far beyond what the work bound takes on a
    // loaded machine.
    std::chrono::milliseconds wall{120'000};
};

class DrawerProcess {
public:
    explicit DrawerProcess(std::filesystem::path program) : program_(std::move(program)) {}
    ~DrawerProcess();
    DrawerProcess(const DrawerProcess&) = delete;
    DrawerProcess& operator=(const DrawerProcess&) = delete;

    // As DrawExactTile and DrawCoarseGlyph; nullopt when no drawer could be
    // started (StartError says why, Pid is 0), or when the image's file no
    // longer holds the bytes it was loaded from: the image is then drawn
    // here.
    std::optional<GlyphLayer> Tile(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality,
                                   const CancelFlag& cancel, const DrawerLimits& limits = {});
    std::optional<CoarseGlyph> Coarse(const Image& image, RenderQuality quality, const CancelFlag& cancel,
                                      const DrawerLimits& limits = {});

    const std::string& StartError() const { return startError_; }
    // The drawer running, or 0.
    pid_t Pid() const { return pid_; }
    const std::filesystem::path& Program() const { return program_; }

private:
    enum class Outcome { Replied, Cancelled, Stopped, NotStarted, NotHere };
    struct Answer {
        Outcome outcome = Outcome::NotStarted;
        ReplyMessage reply;
        QImage pixels;
    };

    Answer Ask(const Image& image, DrawMessage asked, const CancelFlag& cancel, const DrawerLimits& limits);
    Answer Await(const Image& image, const DrawMessage& asked, const CancelFlag& cancel, const DrawerLimits& limits);
    bool SendDraw(const DrawMessage& asked);
    bool SendImage(const Image& image);
    std::optional<QImage> ReceivePixels(const ReplyMessage& reply, const DrawMessage& asked);
    std::chrono::nanoseconds DrawerCpu() const;
    bool Start();
    int Spawn(int drawings, int cancels);
    bool SaysHello() const;
    void Stop();

    std::filesystem::path program_;
    std::string startError_;
    pid_t pid_ = 0;
    int fd_ = -1;        // the drawings and replies
    int cancelFd_ = -1;  // the cancels
    uint64_t drawings_ = 0;
    clockid_t cpuClock_{};
};

}  // namespace platform::gfx::drawer
