#include "platform/gfx/jobs/glyph_batch.h"

#include <QPainter>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/image.h"
#include "platform/gfx/jobs/worker_pool.h"

namespace platform::gfx {

namespace {

// How long the calling thread waits for the next layer before it tells the
// progress again and looks at the cancel flag.
constexpr std::chrono::milliseconds kReportEvery{40};
constexpr size_t kGlyphsAheadPerWorker = 2;

double PixelsOf(const QRect& area) { return double(area.width()) * double(area.height()); }

// What the calling thread and the jobs share. It lives on with the jobs not
// yet started when the batch ends, which then draw nothing: they find it
// ended.
struct Shared {
    explicit Shared(LayerDrawer draw) : draw(std::move(draw)) {}

    const LayerDrawer draw;
    CancelFlag stop;  // read by the drawings under way
    std::mutex mutex;
    std::condition_variable changed;
    std::map<size_t, GlyphLayer> drawn;  // by glyph, until laid
    size_t drawing = 0;
    bool ended = false;
};

class Batch {
public:
    Batch(QImage& target, std::span<const PlacedPicture> glyphs, RenderQuality quality, const DrawingControl& control,
          const BatchSetup& setup)
        : target_(target), glyphs_(glyphs), quality_(quality), control_(control), setup_(setup),
          shared_(std::make_shared<Shared>(setup.draw)) {
        areas_.reserve(glyphs.size());
        for (const PlacedPicture& glyph : glyphs)
            areas_.push_back(glyph.image ? InkAreaOn(*glyph.image, glyph.dest, target.rect()) : QRect());
    }
    ~Batch() { End(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    bool Run() {
        while (laid_ < glyphs_.size()) {
            if (control_.cancel && control_.cancel->Cancelled()) return false;
            PostAhead();
            WaitForNext();
            LayWhatLanded();
            if (control_.progress) control_.progress(laid_, glyphs_.size());
        }
        return true;
    }

private:
    // Posts the glyphs after those posted while the caps leave room; the next
    // one to lay whatever its size.
    void PostAhead() {
        while (posted_ < glyphs_.size() && (posted_ == laid_ || RoomFor(areas_[posted_]))) {
            pixelsAhead_ += PixelsOf(areas_[posted_]);
            if (areas_[posted_].isEmpty())
                Land(posted_, {});
            else
                Post(posted_);
            ++posted_;
        }
    }

    bool RoomFor(const QRect& area) const {
        return posted_ - laid_ < setup_.glyphsAhead && pixelsAhead_ + PixelsOf(area) <= setup_.pixelsAhead;
    }

    void Land(size_t glyph, GlyphLayer layer) {
        const std::lock_guard lock(shared_->mutex);
        shared_->drawn.emplace(glyph, std::move(layer));
    }

    void Post(size_t glyph) {
        WorkerPool::Shared().Post([shared = shared_, glyph, picture = glyphs_[glyph], area = areas_[glyph],
                                   quality = quality_] {
            {
                const std::lock_guard lock(shared->mutex);
                if (shared->ended) return;
                ++shared->drawing;
            }
            GlyphLayer layer = shared->draw(*picture.image, picture.dest, area, quality, shared->stop);
            {
                const std::lock_guard lock(shared->mutex);
                --shared->drawing;
                shared->drawn.emplace(glyph, std::move(layer));
            }
            shared->changed.notify_all();
        });
    }

    void WaitForNext() {
        std::unique_lock lock(shared_->mutex);
        shared_->changed.wait_for(lock, kReportEvery, [this] { return shared_->drawn.contains(laid_); });
    }

    // Lays the layers landed in order, up to the first still being drawn.
    void LayWhatLanded() {
        for (;;) {
            GlyphLayer layer;
            {
                const std::lock_guard lock(shared_->mutex);
                const auto next = shared_->drawn.find(laid_);
                if (next == shared_->drawn.end()) return;
                layer = std::move(next->second);
                shared_->drawn.erase(next);
            }
            Lay(layer, glyphs_[laid_]);
            pixelsAhead_ -= PixelsOf(areas_[laid_]);
            ++laid_;
        }
    }

    // An exact layer pixel for pixel, a coarse one scaled onto its place.
    void Lay(const GlyphLayer& layer, const PlacedPicture& glyph) {
        if (layer.image.isNull() || layer.kind == LayerKind::Cancelled) return;
        if (!painter_) {
            painter_.emplace(&target_);
            painter_->setRenderHint(QPainter::SmoothPixmapTransform, quality_.antialias);
        }
        if (layer.kind == LayerKind::Exact) {
            painter_->drawImage(layer.place.topLeft().toPoint(), layer.image);
            return;
        }
        painter_->drawImage(layer.place, layer.image);
        NoteDrawnCoarser(glyph.image->Source());
    }

    // Stops the drawings under way and waits for them; the jobs not started
    // find the batch ended.
    void End() {
        painter_.reset();
        std::unique_lock lock(shared_->mutex);
        shared_->ended = true;
        shared_->stop.Cancel();
        shared_->changed.wait(lock, [this] { return shared_->drawing == 0; });
    }

    QImage& target_;
    const std::span<const PlacedPicture> glyphs_;
    const RenderQuality quality_;
    const DrawingControl& control_;
    const BatchSetup& setup_;
    const std::shared_ptr<Shared> shared_;
    std::vector<QRect> areas_;  // where each glyph may colour the target
    std::optional<QPainter> painter_;
    size_t posted_ = 0;
    size_t laid_ = 0;
    double pixelsAhead_ = 0;  // of the glyphs posted and not laid
};

}  // namespace

size_t DefaultGlyphsAhead() { return kGlyphsAheadPerWorker * WorkerPool::Shared().Threads(); }

bool DrawGlyphBatch(QImage& target, std::span<const PlacedPicture> glyphs, RenderQuality quality,
                    const DrawingControl& control, const BatchSetup& setup) {
    return Batch(target, glyphs, quality, control, setup).Run();
}

}  // namespace platform::gfx
