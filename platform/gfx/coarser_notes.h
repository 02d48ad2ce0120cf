#pragma once
// The glyph pictures drawn coarser than the destination's resolution (their
// exact drawing passed the work bound, draw_meter.h), told by whoever asked
// for the drawing to whoever listens on its thread: the view after a paint,
// an export, the developer tool. Each file is also
// named once on standard error, in a line of its own, the first time it is
// drawn coarser.

#include <string>
#include <vector>

namespace platform::gfx {

// Listens on this thread while it lives, beside any other listener.
class CoarserNotes {
public:
    CoarserNotes();
    ~CoarserNotes();
    CoarserNotes(const CoarserNotes&) = delete;
    CoarserNotes& operator=(const CoarserNotes&) = delete;
    // The sources of the pictures drawn coarser, each once, in the order first drawn so.
    const std::vector<std::string>& Sources() const { return sources_; }

private:
    friend void NoteDrawnCoarser(const std::string& source);
    std::vector<std::string> sources_;
};

// Notes that the picture from `source` was drawn coarser.
void NoteDrawnCoarser(const std::string& source);

// "2 glyph files cost more to draw than a glyph may and are drawn coarser:
// a.emf, b.emf", naming at most a few.
std::string CoarserText(const std::vector<std::string>& sources);
// The sources' file names without their folders, for a status bar too
// narrow for whole paths.
std::vector<std::string> FileNamesOf(const std::vector<std::string>& sources);

}  // namespace platform::gfx
