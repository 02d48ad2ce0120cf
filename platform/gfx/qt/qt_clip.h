#pragma once
// Clips worked out for Qt and set on a painter for the shapes that have them
// (Qt back end). Each step's area is cut to the picture's drawn region, as
// its shapes are, and made a Qt path once. Areas intersected are set on the
// painter one after another; areas combined otherwise are combined as
// paths while both are small, since Qt's path booleans grow with the
// crossings of the two and nothing bounds those. A clip combining past that
// is worked out on the destination's pixels, a region of rows whose work
// grows with the rows and the edges crossing each (clip_cost.h counts it).

#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gfx/clip.h"

class QPainter;

namespace platform::gfx {

// The most elements (Qt's: a point of a line, three of a cubic) two areas
// combined as paths may have together.
inline constexpr int kMostCombinedElements = 256;

// The clips of one picture worked out as paths, each step once for all its
// clips and all draws; kept with the picture's image.
class ClipAreas {
public:
    // Areas are cut to `region`, the picture's drawn region.
    explicit ClipAreas(const RectD& region) : region_(region) {}
    ClipAreas(const ClipAreas&) = delete;
    ClipAreas& operator=(const ClipAreas&) = delete;

    // Paths intersected, in the picture's device space; null: everywhere.
    struct Intersected {
        QPainterPath path;
        std::shared_ptr<const Intersected> next;
        std::optional<RectD> box;  // the path's, when it is one
    };
    struct Worked {
        // Every path of every list: the clip. Empty when it is worked out on
        // pixels instead.
        std::vector<std::shared_ptr<const Intersected>> lists;
        bool onPixels = false;
    };
    // The clip, which must not be none.
    Worked Of(const Clip& clip);
    // The step's area as cut and moved, in the picture's device space.
    const Path& AreaOf(const ClipStep& step) { return CutArea(step).cut; }
    // The path booleans done so far, and the elements of the paths they
    // combined: what working the clips out as paths has cost.
    size_t PathCombinations() const { return combinations_; }
    size_t CombinedElements() const { return combinedElements_; }

private:
    // The clip up to a step: the meta region's lists and the clipping
    // region's list.
    struct UpTo {
        std::shared_ptr<const std::vector<std::shared_ptr<const Intersected>>> meta;
        std::shared_ptr<const Intersected> region;
        bool onPixels = false;
    };
    struct Area {
        Path cut;  // moved by the step's offset
        QPainterPath path;
    };
    const Area& CutArea(const ClipStep& step);
    UpTo Then(const UpTo& before, const ClipStep& step);
    std::optional<QPainterPath> Combined(const QPainterPath& a, ClipOp op, const QPainterPath& b);

    RectD region_;
    std::unordered_map<ClipStep::Key, Area, ClipStepKeyHash> areas_;
    std::unordered_map<ClipStep::Key, UpTo, ClipStepKeyHash> worked_;
    std::vector<Clip> kept_;  // the clips whose steps are entries
    size_t combinations_ = 0, combinedElements_ = 0;
};

// The area as `toDest` maps it onto a device, cut to the device and a pixel
// round it: Qt rasterizes a clip's edges for every row they cross, seen or not.
Path ShownPart(const Path& area, const QTransform& toDest, const QRect& device);

// The clips worked out on one destination's pixels, each step once.
class ClipRows {
public:
    ClipRows(ClipAreas& areas, const QTransform& toDest, const QRect& device)
        : areas_(areas), toDest_(toDest), device_(device) {}
    // The clip's region of pixels.
    QRegion Of(const Clip& clip);
    // The rectangles of the regions made so far: the work done.
    size_t Rects() const { return rects_; }

private:
    struct UpTo {
        std::optional<QRegion> meta, region;
    };
    QRegion RowsOf(const ClipStep& step);
    ClipAreas& areas_;
    QTransform toDest_;
    QRect device_;
    std::unordered_map<ClipStep::Key, UpTo, ClipStepKeyHash> worked_;
    size_t rects_ = 0;
};

// Sets a clip on the painter, over whatever clip the painter had, only when
// it differs from the one set last, and lifts it when done. Its paths are
// cut to the device where they are set.
class ClipSetter {
public:
    ClipSetter(QPainter& painter, ClipAreas& areas) : painter_(painter), areas_(areas) {}
    ~ClipSetter();
    ClipSetter(const ClipSetter&) = delete;
    ClipSetter& operator=(const ClipSetter&) = delete;

    // Clips to the clip (none: no clip) mapped by `toDest`, and leaves the
    // painter's transform `toDest`.
    void Set(const Clip& clip, const QTransform& toDest);

private:
    void SetOnDevice(const Clip& clip, const QTransform& toDest);
    // The path cut to the device (ShownPart) through shownFor_.
    const QPainterPath& ShownPath(const ClipAreas::Intersected& path, const QRect& device);
    QPainter& painter_;
    ClipAreas& areas_;
    // What is worked out on the device through shownFor_, kept while it holds.
    QTransform shownFor_;
    std::unordered_map<const ClipAreas::Intersected*, QPainterPath> shown_;
    std::optional<ClipRows> rows_;
    std::optional<Clip> set_;
    QTransform transform_;
};

}  // namespace platform::gfx
