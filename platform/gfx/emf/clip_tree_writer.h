#pragma once
// The clips of a picture's shapes written onto a metafile as the picture
// made them: a clip is a chain of links (an area combined, a meta step, a
// move) and the clips of a placement share their first links, so together
// they form a tree. The writer mirrors that tree with the metafile's saved
// states. It keeps the links written as a stack from the root; for the next
// clip it restores the state of the deepest written link the clip goes on
// from and writes only the links after it.
//
// Bound: a RestoreDC only goes back up the stack, so the clips are walked
// depth first and each link is written at most once per placement. A link
// takes a few records (a combine: its path bracket, fill mode and
// SelectClipPath; a meta step: SetMetaRgn; a move: OffsetClipRgn; each
// maybe after a SaveDC), and a clip set costs at most one RestoreDC. A
// picture's links are at most two per clip record it was played from (a
// combine that is not an intersection, on no clip, adds the box it starts
// from), so what the clips write is a small multiple of the clip records
// read, plus one record per shape.
//
// A state is saved before the first link and wherever a later clip goes
// back to, found by looking ahead over the placement's clips. The
// saved states are then no more than the file's own returns to an earlier
// clip (its restores and resets), and never more than kMostClipSaves: a
// return to a link without a saved state restores the nearest saved state
// below it and writes the links between again.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/gfx/clip/clip.h"
#include "platform/gfx/emf/writer.h"

namespace platform::gfx::emf {

// The most states a placement's clips save at once: well within the 4,096
// that readers keep (ours ignores deeper saves), leaving room for the
// surface's own.
inline constexpr size_t kMostClipSaves = 1024;

// A clip a shape is drawn under, and the placement of the picture on the
// canvas that its areas and moves are mapped by.
struct PlacedClip {
    Clip clip;
    Affine toCanvas;
};

class ClipTreeWriter {
public:
    // `order`: the clips the shapes will be drawn under, in order.
    ClipTreeWriter(Writer& writer, const std::vector<PlacedClip>& order);
    // Makes the clip, placed by `toCanvas`, the metafile's: under another
    // placement, or sharing no link with what is written, it starts afresh;
    // no clip restores the state before the first. True when it restored a
    // saved state (which brings back that state's pen settings too).
    bool Set(const Clip& clip, const Affine& toCanvas);

private:
    // What the context holds after a link.
    struct LinkState {
        bool regionSet = false;  // an area combined since the start or the last meta step
        PointD moved;            // the moves so far, mapped onto the canvas
        PointD placed;           // the same as written: whole units
    };
    struct WrittenLink {
        const void* id = nullptr;
        size_t push = 0;  // how many links were pushed before it
        bool savedBefore = false;
        LinkState after;
    };

    // Restores the nearest saved state that holds no more than the first
    // `kept` links; true when it wrote a restore.
    bool RestoreTo(size_t kept);
    void Push(const ClipLink& link);
    LinkState Write(const ClipLink& link, const LinkState& before);

    Writer& writer_;
    bool lookingAhead_ = true;  // while true, nothing is written
    // By push: whether a later clip goes back to the state before it.
    std::vector<bool> returnedTo_;
    size_t pushes_ = 0;
    std::vector<WrittenLink> stack_;
    std::unordered_map<const void*, size_t> depthOf_;  // of each link on the stack
    size_t saves_ = 0;                                  // states saved by the links on the stack
    Affine toCanvas_;
};

}  // namespace platform::gfx::emf
