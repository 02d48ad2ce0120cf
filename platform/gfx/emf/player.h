#pragma once
// Plays metafile records the way a device context would: mapping modes,
// window and viewport, world transform, saved states, pens and brushes,
// path brackets and the shapes themselves. What the records draw comes out
// as a Picture in the metafile's device space.

#include <memory>
#include <optional>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/picture.h"

namespace platform::gfx::emf {

// Whatever takes records one at a time: the player, a dump, a counter.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    virtual void Play(const Record& record) = 0;
};

// Hands every record of the metafile to the sink in order.
void PlayAll(const Metafile& metafile, RecordSink& sink);

class Player : public RecordSink {
public:
    explicit Player(const Header& header);
    ~Player() override;

    void Play(const Record& record) override;

    // Device-space box of the points the last played record placed or
    // painted, if it placed any.
    std::optional<RectD> LastRecordBounds() const;

    // The shapes drawn so far; the player starts over empty.
    std::vector<Shape> TakeShapes();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The header's frame in device units (from 0.01 mm through the reference
// device's size), or its bounds when the frame is unusable; nothing when
// neither has an area.
std::optional<RectD> FrameInDevice(const Header& header);

// Plays the whole metafile. A metafile without a usable frame gives nothing.
std::optional<Picture> PlayToPicture(const Metafile& metafile);

}  // namespace platform::gfx::emf
