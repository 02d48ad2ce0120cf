#pragma once
// Drawers for the image store's jobs that note the thread of every drawing
// and hold every exact drawing until let through, checking its cancel flag
// meanwhile as a real drawing does: a glyph as costly as the test wants.
// Let through, an exact drawing is the real one, or one that passes its
// work bound at its first check, read on a fake clock.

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
#include "tests/support/step_clock.h"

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
    // Lets the next exact drawing held through, and no other.
    void LetOneThrough() { Changed([&] { ++passes_; }); }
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

    std::atomic<int> exactStarted = 0, exactEnded = 0, coarseEnded = 0, stops = 0, pastBoundEnded = 0;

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
        while (!through_ && passes_ == 0 && !cancel.Cancelled()) changed_.wait_for(lock, kCheckEvery);
        if (!through_ && !cancel.Cancelled()) --passes_;
        const bool pastBound = pastBound_;
        lock.unlock();
        platform::gfx::GlyphLayer layer;
        if (cancel.Cancelled()) {
            Changed([&] {
                stopped_.push_back(dest);
                ++stops;
            });
        } else if (pastBound) {
            StepClock clock(StepPastTheBoundAt(2));
            layer = platform::gfx::DrawExactTile(image, dest, area, quality, cancel, &clock);
            if (layer.kind == platform::gfx::LayerKind::Coarse) ++pastBoundEnded;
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
    int passes_ = 0;
    std::set<std::thread::id> threads_;
    std::vector<platform::RectF> stopped_;
};
