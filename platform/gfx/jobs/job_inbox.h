#pragma once
// Where the image store's jobs leave what they drew, the one thing they
// share with the store besides their cancel flags. Every job leaves exactly
// one result, cancelled or not, so that the store knows when it has ended.
// The notice is called on the job's thread when a result arrives and none
// has arrived since the store last took them.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/gfx/jobs/glyph_tiles.h"
#include "platform/gfx/qt/glyph_layer.h"

namespace platform::gfx {

// What one job drew: a tile of a drawing, or the glyph's coarse drawing.
struct LandedJob {
    uint64_t job = 0;
    uint64_t glyph = 0;
    struct Tile {
        DrawingKey drawing;
        QPoint cell;
        QRect area;
    };
    std::optional<Tile> tile;  // none for a coarse drawing
    GlyphLayer layer;
    CoarseGlyph coarse;
    bool cancelled = false;  // the job's flag was set when it ended
};

class JobInbox {
public:
    void SetNotice(std::function<void()> notice);
    void Put(LandedJob landed);
    // What has arrived, now.
    std::vector<LandedJob> Take();
    // What has arrived, once `count` results have or `until` has passed:
    // the taker is woken once, not at every result.
    std::vector<LandedJob> TakeWhen(size_t count, std::chrono::steady_clock::time_point until);

private:
    std::vector<LandedJob> TakeLocked();

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<LandedJob> landed_;
    std::function<void()> notice_;
    bool noticed_ = false;
    size_t wanted_ = 0;  // how many results the taker waits for
};

}  // namespace platform::gfx
