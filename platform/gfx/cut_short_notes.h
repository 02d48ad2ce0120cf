#pragma once
// The glyph pictures whose drawing passed its cap and stopped (draw_meter.h),
// told to whoever listens on the drawing's thread: the view after a paint,
// an export, the developer tool. Each file is also named once on standard
// error, in a line of its own, the first time its drawing is cut short.

#include <string>
#include <vector>

namespace platform::gfx {

// Listens on this thread while it lives, beside any other listener.
class CutShortNotes {
public:
    CutShortNotes();
    ~CutShortNotes();
    CutShortNotes(const CutShortNotes&) = delete;
    CutShortNotes& operator=(const CutShortNotes&) = delete;
    // The sources of the pictures cut short, each once, in the order first cut.
    const std::vector<std::string>& Sources() const { return sources_; }

private:
    friend void NoteCutShort(const std::string& source);
    std::vector<std::string> sources_;
};

// Notes that the drawing of the picture from `source` was cut short.
void NoteCutShort(const std::string& source);

// "2 glyph files took over 150 ms to draw and are drawn in part: a.emf,
// b.emf", naming at most a few.
std::string CutShortText(const std::vector<std::string>& sources);
// The sources' file names without their folders, for a status bar too
// narrow for whole paths.
std::vector<std::string> FileNamesOf(const std::vector<std::string>& sources);

}  // namespace platform::gfx
