#pragma once
// The images a window's glyphs are laid from, and the jobs that draw them.
//
// A paint asks for every glyph it shows (Ask): the glyph's drawing at its
// size is cut into tiles (glyph_tiles.h), and a tile not kept becomes a job
// on the worker pool that draws it exactly; the glyph's coarse drawing is
// made once, by a job of its own, and kept with it. The paint then cancels
// every job it did not ask for and waits a little for those it started
// (Settle), and lays its glyphs (Lay): every tile kept, pixel for pixel; in
// a missing tile's place, the tiles of the glyph's drawing nearest in size
// (kept_tiles.h), scaled, or else its coarse drawing. Once a tile passes
// its work bound, its whole drawing is past it: the drawing's other tiles
// are cancelled and none is asked for again, the glyph is laid whole from
// its coarse drawing there and named (coarser_notes.h) by every paint that
// asks for it; so is every larger drawing painted alike, which costs at
// least as much, while a smaller one is tried again. A job that lands after
// the paint is told through RepaintWhenLanded, on the store's thread, with
// where the latest paint showed its glyph.
//
// The tiles the latest paint asked for or showed are never dropped; the
// others are kept within kKeptScreens times the target's pixels, the least
// recently asked for dropped first.
//
// The store is used from one thread, the interface thread, which only lays
// images. Its jobs share with it the inbox of results (job_inbox.h) and
// their cancel flags; each draws from the store's own copy of the image, so
// that a glyph set that replaces an image leaves no job without it. The
// store goes before its pool.

#include <QObject>
#include <QRegion>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/gfx/jobs/glyph_tiles.h"
#include "platform/gfx/jobs/kept_tiles.h"
#include "platform/gfx/jobs/worker_pool.h"
#include "platform/gfx/qt/glyph_layer.h"

class QPainter;

namespace platform::gfx {

class Image;
class JobInbox;
struct LandedJob;

// How the store's jobs draw a glyph: exactly, a Coarse layer past the work
// bound, and coarsely (glyph_layer.h), where jobs draw (job_drawing.h),
// unless a test puts its own, to slow or watch the drawing.
struct GlyphDrawers {
    std::function<GlyphLayer(const Image&, const RectF& dest, const QRect& area, RenderQuality, const CancelFlag&)>
        exact;
    std::function<CoarseGlyph(const Image&, RenderQuality, const CancelFlag&)> coarse;
    static GlyphDrawers Plain();
};

// The kept tiles may hold this many times the target's pixels besides those
// the latest paint shows: the screens zoomed and scrolled through lately.
inline constexpr size_t kKeptScreens = 8;
// The store's jobs on the pool go before other work (exports), coarse
// drawings first. Tiles dropped are let go on a worker, after all else:
// freeing a tile's pixels and the painter's engine kept with them costs
// more than laying it.
inline constexpr int kCoarseJobPriority = 2;
inline constexpr int kTileJobPriority = 1;
inline constexpr int kDroppedTilesPriority = -1;

class ImageStore {
public:
    explicit ImageStore(WorkerPool& pool = WorkerPool::Shared(), GlyphDrawers drawers = GlyphDrawers::Plain());
    // Cancels every job; those running end at their next check.
    ~ImageStore();
    ImageStore(const ImageStore&) = delete;
    ImageStore& operator=(const ImageStore&) = delete;

    // Once jobs land, calls `repaint` through this thread's event loop with
    // where the latest paint showed their glyphs.
    void RepaintWhenLanded(std::function<void(const QRegion&)> repaint);

    // A paint of a target of `size` pixels: Ask for every glyph, Settle,
    // Lay every glyph, EndPaint. `dest` is in target pixels (DeviceDest).
    void BeginPaint(QSize size);
    void Ask(const Image& image, const QRectF& dest, RenderQuality quality);
    void Settle(std::chrono::steady_clock::time_point until);
    // Lays what is kept for the glyph; also outside a paint.
    void Lay(QPainter& painter, const Image& image, const QRectF& dest, RenderQuality quality);
    void EndPaint();

    // Keeps what the jobs drew since last taken; where the latest paint
    // showed their glyphs.
    QRegion TakeLanded();
    // Waits for every job to end and keeps what it drew, for tests and
    // benchmarks; where the latest paint showed their glyphs.
    QRegion WaitForJobs();

    // Whether jobs it posted have not all been received: drawings under way
    // that may still repaint.
    bool Drawing() const { return unfinished_ > 0; }

    size_t KeptBytes() const { return kept_.Bytes(); }
    size_t KeptTileCount() const { return kept_.Count(); }
    size_t Budget() const { return budget_; }

private:
    // What tells an image from another put at its address since.
    struct Fingerprint {
        std::string source;
        const void* data = nullptr;
        size_t count = 0;
        bool operator==(const Fingerprint&) const = default;
    };
    struct Job {
        uint64_t id = 0;
        std::shared_ptr<CancelFlag> cancel;
        uint64_t askedPaint = 0;
    };
    using JobCells = std::unordered_map<QPoint, Job, CellHash>;
    struct Glyph {
        uint64_t id = 0;
        const Image* image = nullptr;
        Fingerprint fingerprint;
        std::shared_ptr<const Image> copy;  // what the jobs draw
        std::optional<CoarseGlyph> coarse;
        std::optional<Job> coarseJob;
        std::unordered_map<DrawingKey, JobCells, DrawingKeyHash> jobs;
        std::unordered_set<DrawingKey, DrawingKeyHash> pastBound;  // drawings laid coarse
        uint64_t askedPaint = 0;
        QRect shown;  // where the paint that last asked for it lays it
    };

    static Fingerprint FingerprintOf(const Image& image);
    Glyph& GlyphFor(const Image& image);
    Glyph* Known(const Image& image);
    void Forget(Glyph& glyph);
    void AskCoarse(Glyph& glyph, RenderQuality quality);
    void AskTile(Glyph& glyph, const GlyphPlace& place, const GlyphTile& tile);
    Job Started();
    void CancelUnasked();
    void Receive(std::vector<LandedJob> landed);
    void ReceiveTile(Glyph& glyph, LandedJob& landed);
    void ReceiveCoarse(Glyph& glyph, LandedJob& landed);
    void PassedBound(Glyph& glyph, const DrawingKey& drawing);
    static bool PastBound(const Glyph& glyph, const DrawingKey& drawing);
    // In a missing part of a glyph: the nearest other drawing's tiles, scaled,
    // and the coarse drawing where they do not reach.
    void LayStandIn(QPainter& painter, Glyph& glyph, const GlyphPlace& place, const QRectF& dest,
                    const QRegion& missing);
    static void LayCoarse(QPainter& painter, const Glyph& glyph, const QRectF& dest);
    void DropOverBudget();

    WorkerPool& pool_;
    std::shared_ptr<const GlyphDrawers> drawers_;
    std::shared_ptr<JobInbox> inbox_;
    QObject receiver_;  // where landed jobs are told, on the store's thread
    std::function<void(const QRegion&)> repaint_;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    std::unordered_map<const Image*, uint64_t> ids_;
    KeptTiles kept_;
    uint64_t lastGlyph_ = 0;
    uint64_t lastJob_ = 0;
    uint64_t paint_ = 0;  // the latest paint
    bool painting_ = false;
    QRect target_;
    size_t budget_ = 0;
    size_t unfinished_ = 0;  // jobs posted whose results are not yet received
    std::unordered_set<uint64_t> startedThisPaint_;
    QRegion toRepaint_;
};

}  // namespace platform::gfx
