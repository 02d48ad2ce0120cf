/*
 * Collects, for each thread, the sources of pictures drawn coarser. Each CoarserNotes adds itself
 * to a thread-local list when made and takes itself out when destroyed. NoteDrawnCoarser then
 * appends the source to every listener on the calling thread, skipping sources a listener already
 * holds. Apart from that, a process-wide set under a mutex lets each source reach standard error
 * once, in CoarserText's wording.
 */
#include "platform/gfx/coarser_notes.h"

#include <errno.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>


namespace platform::gfx {

namespace {

std::vector<CoarserNotes*>& ListenersOnThisThread() {
    // Raw pointers into objects on this thread. A CoarserNotes must be destroyed on the thread
    // that made it, or its erase looks in another thread's list.
    thread_local std::vector<CoarserNotes*> listeners;
    return listeners;
}

// Whether the source is drawn coarser for the first time in this process.
bool FirstTime(const std::string& source) {
    static std::mutex guard;
    static std::set<std::string> named;
    const std::lock_guard lock(guard);
    // The insert reports true only when the source was not yet in the set, so a second thread
    // naming the same source prints nothing.
    return named.insert(source).second;
}

}  // namespace

CoarserNotes::CoarserNotes() { ListenersOnThisThread().push_back(this); }

CoarserNotes::~CoarserNotes() { std::erase(ListenersOnThisThread(), this); }

void NoteDrawnCoarser(const std::string& source) {
    for (CoarserNotes* notes : ListenersOnThisThread())
        if (std::ranges::find(notes->sources_, source) == notes->sources_.end()) notes->sources_.push_back(source);
    if (FirstTime(source))
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, CoarserText({source}).c_str());
}

std::vector<std::string> FileNamesOf(const std::vector<std::string>& sources) {
    std::vector<std::string> names;
    for (const std::string& source : sources) names.push_back(std::filesystem::path(source).filename().string());
    return names;
}

std::string CoarserText(const std::vector<std::string>& sources) {
    constexpr size_t kMostNamed = 8;
    const bool one = sources.size() == 1;
    std::string text = std::to_string(sources.size()) + (one ? " glyph file costs" : " glyph files cost") +
                       " more to draw than a glyph may and " + (one ? "is" : "are") + " drawn coarser:";
    // The first kMostNamed sources are named; 10 sources give "...: s0, s1, ..., s7 and 2 more".
    for (size_t i = 0; i < std::min(sources.size(), kMostNamed); ++i) text += (i ? ", " : " ") + sources[i];
    if (sources.size() > kMostNamed) text += " and " + std::to_string(sources.size() - kMostNamed) + " more";
    return text;
}

}  // namespace platform::gfx
