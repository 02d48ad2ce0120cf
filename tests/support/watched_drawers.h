#pragma once
// Drawers for the image store's jobs that note the thread of every drawing
// and hold every exact drawing until let through, checking its cancel flag
// meanwhile as a real drawing does: a glyph as costly as the test wants.
// Let through, an exact drawing is the real one, or, past its bound, the
// glyph's coarse drawing.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/gfx/image.h"
#include "platform/gfx/jobs/image_store.h"

class WatchedDrawers {
public:
    platform::gfx::GlyphDrawers Drawers() {
        return {[this](const platform::gfx::Image& image, const platform::RectF& dest, const QRect& area,
                       platform::gfx::RenderQuality quality, const platform::gfx::CancelFlag& cancel) {
                    return Exact(image, dest, area, quality, cancel);
                },
                [this](const platform::gfx::Image& image, platform::gfx::RenderQuality quality,
                       const platform::gfx::CancelFlag& cancel) {
                    Started();
                    auto coarse = platform::gfx::DrawCoarseGlyph(image, quality, cancel);
                    Changed([this] { ++coarseEnded; });
                    return coarse;
                }};
    }

    void LetThrough(bool through = true) { Changed([&] { through_ = through; }); }
    void PastBound() { Changed([this] { pastBound_ = true; }); }
    // Waits until `condition` holds, for at most ten seconds; whether it holds.
    bool WaitUntil(const std::function<bool()>& condition) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), condition);
    }
    // Whether a drawing ran on `thread`.
    bool DrewOn(std::thread::id thread) {
        const std::lock_guard lock(mutex_);
        return threads_.contains(thread);
    }
    // The destinations of the exact drawings stopped by their cancel flag.
    std::vector<platform::RectF> Stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }

    std::atomic<int> exactStarted = 0, exactEnded = 0, coarseEnded = 0, stops = 0;

private:
    static constexpr auto kCheckEvery = std::chrono::milliseconds(1);

    void Changed(const std::function<void()>& change) {
        {
            const std::lock_guard lock(mutex_);
            change();
        }
        changed_.notify_all();
    }
    void Started() { Changed([this] { threads_.insert(std::this_thread::get_id()); }); }

    platform::gfx::GlyphLayer Exact(const platform::gfx::Image& image, const platform::RectF& dest, const QRect& area,
                                    platform::gfx::RenderQuality quality, const platform::gfx::CancelFlag& cancel) {
        Started();
        Changed([this] { ++exactStarted; });
        std::unique_lock lock(mutex_);
        while (!through_ && !cancel.Cancelled()) changed_.wait_for(lock, kCheckEvery);
        const bool pastBound = pastBound_;
        lock.unlock();
        platform::gfx::GlyphLayer layer;
        if (cancel.Cancelled()) {
            Changed([&] {
                stopped_.push_back(dest);
                ++stops;
            });
        } else if (pastBound) {
            auto coarse = platform::gfx::DrawCoarseGlyph(image, quality, cancel);
            const QRectF place = platform::gfx::CoarsePlace(image, coarse, dest);
            layer = {platform::gfx::LayerKind::Coarse, std::move(coarse.image), place};
        } else {
            layer = platform::gfx::DrawExactLayer(image, dest, area, quality, cancel);
        }
        Changed([this] { ++exactEnded; });
        return layer;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool through_ = false;
    bool pastBound_ = false;
    std::set<std::thread::id> threads_;
    std::vector<platform::RectF> stopped_;
};
