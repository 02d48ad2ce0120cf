#pragma once
// A picture kept small for as long as it is loaded: single-precision points
// and one verb for each run of segments of one kind. Only a picture whose
// every shape is drawn as it is (Picture::DrawsAsIs) is kept this way, so
// drawing it needs no cutting whatever the destination.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

struct CompactPicture {
    struct Run {
        Path::Verb verb;
        uint32_t count;  // segments (points of a line, point triples of a cubic) or closes
    };
    struct Part {
        // The shape's runs and points end here; they start where the previous shape's end.
        uint32_t runEnd, pointEnd;
        std::optional<Fill> fill;
        std::optional<Stroke> stroke;
        Clip clip = {};
    };

    RectD frame;
    std::vector<Run> runs;
    std::vector<PointF> points;
    std::vector<Part> parts;
    // Where its ink lies (Picture::InkBox); cosmetic strokes reach a pixel
    // or two beyond it wherever drawn.
    RectD inkBox;
    // The plan of its parts' clips, which the back end draws them by: the
    // plan of the picture it was made from.
    std::shared_ptr<ClipPlan> clipPlan;

    // Nothing when a shape of the picture is not drawn as it is.
    static std::optional<CompactPicture> From(const Picture& picture);
    // The picture again, its points in single precision.
    Picture ToPicture() const;
    // Calls segment(verb, points) for every segment of part `index` in order;
    // a close has no points.
    template <typename Segment>
    void ForEachSegment(size_t index, Segment&& segment) const;
};

template <typename Segment>
void CompactPicture::ForEachSegment(size_t index, Segment&& segment) const {
    size_t run = index == 0 ? 0 : parts[index - 1].runEnd;
    size_t point = index == 0 ? 0 : parts[index - 1].pointEnd;
    for (; run < parts[index].runEnd; ++run) {
        const size_t step = PointsPerSegment(runs[run].verb);
        for (uint32_t i = 0; i < runs[run].count; ++i, point += step) segment(runs[run].verb, &points[point]);
    }
}

}  // namespace platform::gfx
