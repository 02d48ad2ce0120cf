/*
 * Keeps, per glyph image, the tiles its jobs drew and its coarse drawing, and lays them on a
 * painter. Ask finds a glyph's tiles through GlyphFor and posts AskTile and AskCoarse jobs to the
 * pool. The jobs put their results in the shared inbox, which Settle, TakeLanded and WaitForJobs
 * drain through Receive into kept_ or the glyph. Lay then draws from kept_: kept tiles exactly,
 * missing ones from the nearest drawing or the coarse one. BeginPaint, the asks, Settle, the lays
 * and EndPaint go in that order; paint_ stamps what each paint asked for, and that stamp decides
 * what is cancelled, repainted and dropped.
 */
#include "platform/gfx/jobs/image_store.h"

#include <QPainter>

#include <algorithm>
#include <utility>

#include "platform/gfx/coarser_notes.h"
#include "platform/gfx/image.h"
#include "platform/gfx/jobs/job_inbox.h"
#include "platform/gfx/qt/job_drawing.h"

namespace platform::gfx {

namespace {

// ARGB32 pixels, as the budget counts them.
constexpr size_t kBytesPerPixel = 4;

RenderQuality QualityOf(const DrawingKey& drawing) { return {drawing.antialias, drawing.sourceCopy}; }

// Whether `drawing` is painted as `past` and no smaller: it costs at least
// as much to draw.
bool NoSmaller(const DrawingKey& drawing, const DrawingKey& past) {
    // Size alone decides; a drawing with the other flags has its own cost and is never ruled out
    // by this one.
    return drawing.width >= past.width && drawing.height >= past.height && drawing.antialias == past.antialias &&
           drawing.sourceCopy == past.sourceCopy;
}

// Lays a tile of the drawing `from` where `place` lays its own: pixel for
// pixel when it is of the place's own drawing, else scaled within the
// tile's area.
void LayTile(QPainter& painter, const KeptTile& tile, const GlyphPlace& place, const DrawingKey& from) {
    const QImage& image = tile.layer.image;
    if (image.isNull()) return;
    // Same drawing: its layer is already in this place's pixels, offset only by the corner.
    if (from == place.drawing) {
        painter.drawImage(place.corner + tile.layer.place.topLeft().toPoint(), image);
        return;
    }
    painter.save();
    // Clipping to the mapped tile area keeps a scaled tile from spilling over its neighbours'
    // area.
    painter.setClipRect(place.MapFrom(from, QRectF(tile.area)), Qt::IntersectClip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place.MapFrom(from, tile.layer.place), image);
    painter.restore();
}

}  // namespace

GlyphDrawers GlyphDrawers::Plain() {
    return {DrawTileForJob, DrawCoarseForJob};
}

ImageStore::ImageStore(WorkerPool& pool, GlyphDrawers drawers)
    : pool_(pool),
      drawers_(std::make_shared<const GlyphDrawers>(std::move(drawers))),
      inbox_(std::make_shared<JobInbox>()) {}

ImageStore::~ImageStore() {
    // Cleared before forgetting, so that a landing during or after destruction posts nothing to
    // this store.
    inbox_->SetNotice({});
    for (auto& [id, glyph] : glyphs_) Forget(glyph);
}

void ImageStore::RepaintWhenLanded(std::function<void(const QRegion&)> repaint) {
    repaint_ = std::move(repaint);
    inbox_->SetNotice([this] {
        // QueuedConnection runs the lambda later on receiver_'s thread, through its event loop,
        // whatever thread calls the notice.
        QMetaObject::invokeMethod(
            &receiver_,
            [this] {
                if (const QRegion landed = TakeLanded(); !landed.isEmpty()) repaint_(landed);
            },
            Qt::QueuedConnection);
    });
}

ImageStore::Fingerprint ImageStore::FingerprintOf(const Image& image) {
    // The source plus the address and count of the image's points or shapes: another image put at
    // the same address differs in one of them.
    if (const CompactPicture* compact = image.GetCompactPicture())
        return {image.Source(), compact->points.data(), compact->points.size()};
    const Picture* picture = image.GetPicture();
    return {image.Source(), picture ? picture->shapes.data() : nullptr, picture ? picture->shapes.size() : 0};
}

ImageStore::Glyph* ImageStore::Known(const Image& image) {
    const auto id = ids_.find(&image);
    if (id == ids_.end()) return nullptr;
    Glyph& glyph = glyphs_.at(id->second);
    // A stale entry at a reused address counts as unknown.
    return glyph.fingerprint == FingerprintOf(image) ? &glyph : nullptr;
}

ImageStore::Glyph& ImageStore::GlyphFor(const Image& image) {
    if (Glyph* known = Known(image)) return *known;
    // A stale entry is forgotten first, and the new one takes a fresh id, so tiles and landings of
    // the old one never match it.
    if (const auto id = ids_.find(&image); id != ids_.end()) Forget(glyphs_.at(id->second));
    Glyph& glyph = glyphs_[++lastGlyph_];
    glyph.id = lastGlyph_;
    glyph.image = &image;
    glyph.fingerprint = FingerprintOf(image);
    // The copy is made once per glyph, and every job of the glyph shares it.
    glyph.copy = std::make_shared<const Image>(image);
    ids_[&image] = glyph.id;
    return glyph;
}

// Its jobs end and land unclaimed.
void ImageStore::Forget(Glyph& glyph) {
    // Only cancelled: the jobs still land and are counted down in Receive, which skips them as the
    // glyph is gone.
    for (auto& [drawing, cells] : glyph.jobs)
        for (auto& [cell, job] : cells) job.cancel->Cancel();
    if (glyph.coarseJob) glyph.coarseJob->cancel->Cancel();
    kept_.DropGlyph(glyph.id);
    ids_.erase(glyph.image);
    // Left in glyphs_ because the destructor and DropOverBudget call this while iterating it.
    glyph.image = nullptr;  // erased from glyphs_ by whoever iterates them
}

void ImageStore::BeginPaint(QSize size) {
    ++paint_;
    painting_ = true;
    target_ = QRect(QPoint(0, 0), size);
    // A 1000 by 800 target gives 8 * 4 * 800000 = 25,600,000 bytes.
    budget_ = kKeptScreens * kBytesPerPixel * size_t(std::max(0, size.width())) * size_t(std::max(0, size.height()));
    startedThisPaint_.clear();
    // The one place forgotten glyphs leave glyphs_, outside any iteration.
    std::erase_if(glyphs_, [](const auto& entry) { return entry.second.image == nullptr; });
}

// A glyph drawn coarse past its work bound is named at every paint that
// shows it so.
void ImageStore::Ask(const Image& image, const QRectF& dest, RenderQuality quality) {
    if (!image.HasContent()) return;
    const std::optional<GlyphPlace> place = PlaceOf(dest, quality);
    if (!place) return;
    const std::vector<GlyphTile> tiles = TilesMeeting(image, *place, target_);
    if (tiles.empty()) return;
    Glyph& glyph = GlyphFor(image);
    // The first ask of a paint resets shown, and later asks in the same paint add to it.
    if (glyph.askedPaint != paint_) glyph.shown = QRect();
    glyph.askedPaint = paint_;
    // Asked even past the bound, since the coarse drawing is what is laid there.
    AskCoarse(glyph, quality);
    for (const GlyphTile& tile : tiles) glyph.shown |= tile.local.translated(place->corner);
    if (PastBound(glyph, place->drawing)) {
        NoteDrawnCoarser(image.Source());
        return;
    }
    for (const GlyphTile& tile : tiles) {
        if (KeptTile* kept = kept_.Find(glyph.id, place->drawing, tile.cell))
            kept->askedPaint = paint_;
        else
            AskTile(glyph, *place, tile);
    }
}

ImageStore::Job ImageStore::Started() {
    // Ids only grow, so a landing is matched to the job that stands for it by id alone.
    const Job job{++lastJob_, std::make_shared<CancelFlag>(), paint_};
    startedThisPaint_.insert(job.id);
    ++unfinished_;
    return job;
}

void ImageStore::AskCoarse(Glyph& glyph, RenderQuality quality) {
    if (glyph.coarse) return;
    // A live job is reused; a cancelled one is replaced by a new one.
    if (glyph.coarseJob && !glyph.coarseJob->cancel->Cancelled()) {
        glyph.coarseJob->askedPaint = paint_;
        return;
    }
    glyph.coarseJob = Started();
    LandedJob landed;
    landed.job = glyph.coarseJob->id;
    landed.glyph = glyph.id;
    pool_.Post(
        [copy = glyph.copy, quality, cancel = glyph.coarseJob->cancel, inbox = inbox_, drawers = drawers_,
         landed = std::move(landed)]() mutable {
            landed.coarse = drawers->coarse(*copy, quality, *cancel);
            landed.cancelled = cancel->Cancelled();
            inbox->Put(std::move(landed));
        },
        kCoarseJobPriority);
}

void ImageStore::AskTile(Glyph& glyph, const GlyphPlace& place, const GlyphTile& tile) {
    // operator[] adds an empty Job with no cancel flag, which starts one below.
    Job& job = glyph.jobs[place.drawing][tile.cell];
    if (job.cancel && !job.cancel->Cancelled()) {
        job.askedPaint = paint_;
        return;
    }
    // A cancelled job replaced here still lands, but its id no longer matches and ReceiveTile
    // keeps its layer without erasing the new job.
    job = Started();
    LandedJob landed;
    landed.job = job.id;
    landed.glyph = glyph.id;
    landed.tile = LandedJob::Tile{place.drawing, tile.cell, tile.local};
    pool_.Post(
        [copy = glyph.copy, dest = place.LocalDest(), cancel = job.cancel, inbox = inbox_, drawers = drawers_,
         landed = std::move(landed)]() mutable {
            const LandedJob::Tile& tile = *landed.tile;
            landed.layer = drawers->exact(*copy, dest, tile.area, QualityOf(tile.drawing), *cancel);
            landed.cancelled = cancel->Cancelled();
            inbox->Put(std::move(landed));
        },
        kTileJobPriority);
}

void ImageStore::CancelUnasked() {
    for (auto& [id, glyph] : glyphs_) {
        for (auto& [drawing, cells] : glyph.jobs)
            for (auto& [cell, job] : cells)
                if (job.askedPaint != paint_) job.cancel->Cancel();
        // The coarse job follows the glyph's own stamp, not the job's.
        if (glyph.coarseJob && glyph.askedPaint != paint_) glyph.coarseJob->cancel->Cancel();
    }
}

void ImageStore::Settle(std::chrono::steady_clock::time_point until) {
    CancelUnasked();
    while (!startedThisPaint_.empty()) {
        std::vector<LandedJob> landed = inbox_->TakeWhen(startedThisPaint_.size(), until);
        // Empty only when `until` passed first.
        if (landed.empty()) break;
        Receive(std::move(landed));
    }
}

void ImageStore::Receive(std::vector<LandedJob> landed) {
    for (LandedJob& each : landed) {
        // Counted for every landing, even of forgotten glyphs, so that Drawing() and WaitForJobs
        // can end.
        --unfinished_;
        startedThisPaint_.erase(each.job);
        const auto found = glyphs_.find(each.glyph);
        if (found == glyphs_.end() || !found->second.image) continue;
        if (each.tile)
            ReceiveTile(found->second, each);
        else
            ReceiveCoarse(found->second, each);
    }
}

// A drawing that ended, even after its job was cancelled, is kept: it is
// right for its place. A paint lays what lands while it waits; a drawing
// past its work bound is repainted after, to be named.
void ImageStore::ReceiveTile(Glyph& glyph, LandedJob& landed) {
    const LandedJob::Tile& tile = *landed.tile;
    uint64_t askedPaint = 0;
    if (const auto cells = glyph.jobs.find(tile.drawing); cells != glyph.jobs.end()) {
        // Erased only when it is the current job, so a late landing never removes its replacement.
        if (const auto job = cells->second.find(tile.cell); job != cells->second.end() && job->second.id == landed.job) {
            askedPaint = job->second.askedPaint;
            cells->second.erase(job);
            if (cells->second.empty()) glyph.jobs.erase(cells);
        }
    }
    if (landed.layer.kind == LayerKind::Cancelled) return;
    // A Coarse layer means this tile ran to its work bound.
    const bool pastBound = landed.layer.kind == LayerKind::Coarse;
    if (pastBound)
        PassedBound(glyph, tile.drawing);
    else
        kept_.Keep(glyph.id, tile.drawing, tile.cell, {std::move(landed.layer), tile.area, 0, askedPaint});
    // During a paint, the paint's own Lay shows what landed, except a drawing past its bound,
    // which must be repainted to be named.
    if ((!painting_ || pastBound) && glyph.askedPaint == paint_) toRepaint_ += glyph.shown;
}

bool ImageStore::PastBound(const Glyph& glyph, const DrawingKey& drawing) {
    return std::ranges::any_of(glyph.pastBound, [&](const DrawingKey& past) { return NoSmaller(drawing, past); });
}

// Its other tiles would each run to the bound too.
void ImageStore::PassedBound(Glyph& glyph, const DrawingKey& drawing) {
    glyph.pastBound.insert(drawing);
    if (const auto cells = glyph.jobs.find(drawing); cells != glyph.jobs.end())
        for (auto& [cell, job] : cells->second) job.cancel->Cancel();
}

void ImageStore::ReceiveCoarse(Glyph& glyph, LandedJob& landed) {
    // Reset only when current; a coarse result landing after its job was replaced is still taken.
    if (glyph.coarseJob && glyph.coarseJob->id == landed.job) glyph.coarseJob.reset();
    // A cancelled job that still drew something is kept.
    if (landed.cancelled && landed.coarse.image.isNull()) return;
    glyph.coarse = std::move(landed.coarse);
    if (!painting_ && glyph.askedPaint == paint_) toRepaint_ += glyph.shown;
}

void ImageStore::Lay(QPainter& painter, const Image& image, const QRectF& dest, RenderQuality quality) {
    const std::optional<GlyphPlace> place = PlaceOf(dest, quality);
    // Known rather than GlyphFor: laying never adds a glyph nor replaces a stale one.
    Glyph* glyph = image.HasContent() && place ? Known(image) : nullptr;
    if (!glyph) return;
    if (PastBound(*glyph, place->drawing)) {
        LayCoarse(painter, *glyph, dest);
        return;
    }
    // The painter's device is the target here, so this also works outside a paint.
    const QRect target(QPoint(0, 0), painter.device() ? QSize(painter.device()->width(), painter.device()->height())
                                                      : QSize());
    QRegion missing;
    for (const GlyphTile& tile : TilesMeeting(image, *place, target)) {
        if (const KeptTile* kept = kept_.Find(glyph->id, place->drawing, tile.cell))
            LayTile(painter, *kept, *place, place->drawing);
        else
            missing += tile.local.translated(place->corner);
    }
    if (!missing.isEmpty()) LayStandIn(painter, *glyph, *place, dest, missing);
}

void ImageStore::LayStandIn(QPainter& painter, Glyph& glyph, const GlyphPlace& place, const QRectF& dest,
                            const QRegion& missing) {
    painter.save();
    painter.setClipRegion(missing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRegion covered;
    // Nearest is given the place's own drawing; its tiles are mapped onto this place.
    if (const auto [drawing, cells] = kept_.Nearest(glyph.id, place.drawing); drawing) {
        for (auto& [cell, tile] : *cells) {
            const QRect area = place.MapFrom(*drawing, QRectF(tile.area)).toAlignedRect();
            if (!missing.intersects(area)) continue;
            // Only a paint's stamp counts for dropping, so lays outside a paint leave it alone.
            if (painting_) tile.askedPaint = paint_;  // shown: kept while shown
            LayTile(painter, tile, place, *drawing);
            covered += area;
        }
    }
    // The coarse drawing fills only what no nearer tile covered.
    if (const QRegion rest = missing - covered; !rest.isEmpty()) {
        painter.setClipRegion(rest);
        LayCoarse(painter, glyph, dest);
    }
    painter.restore();
}

void ImageStore::LayCoarse(QPainter& painter, const Glyph& glyph, const QRectF& dest) {
    if (!glyph.coarse || glyph.coarse->image.isNull()) return;
    const RectF onto{float(dest.x()), float(dest.y()), float(dest.width()), float(dest.height())};
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(CoarsePlace(*glyph.image, *glyph.coarse, onto), glyph.coarse->image);
    painter.restore();
}

void ImageStore::EndPaint() {
    painting_ = false;
    // Later landings are then only drained by TakeLanded or WaitForJobs, never awaited by Settle.
    startedThisPaint_.clear();
    DropOverBudget();
}

void ImageStore::DropOverBudget() {
    // Freed on a worker at the lowest priority, off the interface thread.
    if (std::vector<KeptTile> dropped = kept_.DropOver(budget_, paint_); !dropped.empty())
        pool_.Post([dropped = std::move(dropped)]() mutable { dropped.clear(); }, kDroppedTilesPriority);
    for (auto& [id, glyph] : glyphs_)
        if (glyph.image && glyph.askedPaint != paint_ && glyph.jobs.empty() && !glyph.coarseJob && !kept_.Holds(id))
            Forget(glyph);
}

QRegion ImageStore::TakeLanded() {
    Receive(inbox_->Take());
    // Outside a paint only, since during one the tiles laid may be among those over budget.
    if (!painting_) DropOverBudget();
    return std::exchange(toRepaint_, {});
}

QRegion ImageStore::WaitForJobs() {
    while (unfinished_ > 0) Receive(inbox_->TakeWhen(unfinished_, std::chrono::steady_clock::time_point::max()));
    return TakeLanded();
}

}  // namespace platform::gfx
