#pragma once
// The calls of one paint on its surfaces, kept in the order made and made
// on the surfaces they were meant for when the paint is replayed. A paint
// through the image store so asks for every glyph (each picture drawn is
// told as it is recorded) before it waits for their jobs, and lays them
// after, in the paint's own order: a glyph laid later still covers the
// outline drawn before it, and inverted outlines invert what is below them.

#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/surface.h"

namespace platform::gfx {

class PaintRecording {
public:
    // Told of each picture recorded: the image, its logical rectangle and
    // the mapping it goes through.
    using PictureTold = std::function<void(const Image&, const RectF& logical, const Mapping& mapping)>;

    explicit PaintRecording(PictureTold told) : told_(std::move(told)) {}

    // A surface whose calls are kept for `target`, which must live until
    // Replay. It answers conversions as the target would.
    std::unique_ptr<Surface> RecordFor(Surface& target);
    // Makes every call kept, in order, and forgets them.
    void Replay();

private:
    class Recorder;
    PictureTold told_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace platform::gfx
