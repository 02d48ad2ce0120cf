#pragma once
// What a program and its drawer process say to each other over their
// socket. Both ends are built from the same sources, so the messages go as
// their plain bytes; each starts with its tag, and the receiver checks every
// tag, kind and size before it acts on one.
//
//   drawer -> program: Hello, once started: which messages it reads.
//   program -> drawer: Image (a glyph file's bytes, when the drawer asks),
//                      Draw (one drawing of a glyph it holds, numbered).
//   drawer -> program: Reply to a Draw: the drawing, or that the drawer
//                      lacks the image, then the pixels when it has some.
//
// A cancel comes by a socket of its own, as the number of the drawing to
// stop at its next check (CancelMessage), so that the drawer draws on the
// thread that reads the first socket while another waits on this one: a cancel
// for a drawing already answered finds another number running, and is let
// go.

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/gfx/image.h"

namespace platform::gfx::drawer {

enum class Tag : uint8_t { Hello = 'H', Image = 'I', Draw = 'D', Reply = 'R' };

// The longest name of an image sent with its bytes.
inline constexpr uint32_t kMaxSourceBytes = 4096;

// Followed by the image's source, and its bytes unless read from a file:
// the drawer then reads the source, and makes sure of the same bytes.
struct ImageMessage {
    uint64_t image = 0;  // the image's serial (Image::Serial)
    uint64_t contentHash = 0;
    uint32_t contentSize = 0;  // at most kMaxPictureFileBytes
    uint32_t sourceBytes = 0;
    uint8_t readFromFile = 0;
};

// The messages a drawer reads and writes, by their version and sizes: a
// drawer built from other sources than the program's is not used.
inline constexpr uint32_t kMessagesVersion = 2;
struct HelloMessage {
    uint32_t version = 0, imageBytes = 0, drawBytes = 0, replyBytes = 0;
    bool operator==(const HelloMessage&) const = default;
};

enum class DrawingKind : uint8_t { Tile, Coarse };

struct DrawMessage {
    uint64_t drawing = 0;  // its number, for a cancel
    uint64_t image = 0;
    RectF dest;            // a Tile's destination
    int32_t area[4] = {};  // a Tile's area of the target: left, top, width, height
    DrawingKind kind = DrawingKind::Tile;
    uint8_t antialias = 1;
    uint8_t sourceCopy = 0;
};

struct CancelMessage {
    uint64_t drawing = 0;
};

enum class ReplyKind : uint8_t {
    Exact,        // a Tile drawn: its pixels follow
    PastBound,    // a Tile past the work bound: no pixels
    Coarse,       // a Coarse drawing: its pixels follow (none when empty)
    Cancelled,    // no pixels
    ImageMissing,  // the drawer lacks the image: send it, then ask again
    ImageChanged   // the image's file no longer holds its bytes: draw it elsewhere
};

struct ReplyMessage {
    double rect[4] = {};  // a Coarse drawing's ink box: left, top, right, bottom
    int32_t width = 0, height = 0;  // of the pixels that follow
    ReplyKind kind = ReplyKind::Cancelled;
};

// What this program's drawer says.
inline HelloMessage ThisHello() {
    return {kMessagesVersion, sizeof(ImageMessage), sizeof(DrawMessage), sizeof(ReplyMessage)};
}

// The longest side of a coarse drawing a reply may carry; an exact one is
// the size of the area asked for.
inline constexpr int32_t kMaxCoarseSide = 4096;

}  // namespace platform::gfx::drawer
