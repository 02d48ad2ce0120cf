/*
 * Collects, for each thread, the sources of pictures whose drawing was cut short. Each
 * CutShortNotes adds itself to a thread-local list when made and removes itself when destroyed.
 * NoteCutShort appends the source, without duplicates, to every listener on the calling thread.
 * Separately, a process-wide set under a mutex lets each source be printed once to standard error,
 * using CutShortText's message.
 */
#include "platform/gfx/cut_short_notes.h"

#include <errno.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/gfx/draw_meter.h"

namespace platform::gfx {

namespace {

std::vector<CutShortNotes*>& ListenersOnThisThread() {
    // Raw pointers. A CutShortNotes must be destroyed on its own thread, since its destructor
    // erases from the list of the thread it runs on.
    thread_local std::vector<CutShortNotes*> listeners;
    return listeners;
}

// Whether the source is cut short for the first time in this process.
bool FirstTime(const std::string& source) {
    static std::mutex guard;
    static std::set<std::string> named;
    const std::lock_guard lock(guard);
    // The insert is true only the first time a source is seen anywhere in the process.
    return named.insert(source).second;
}

}  // namespace

CutShortNotes::CutShortNotes() { ListenersOnThisThread().push_back(this); }

CutShortNotes::~CutShortNotes() { std::erase(ListenersOnThisThread(), this); }

void NoteCutShort(const std::string& source) {
    for (CutShortNotes* notes : ListenersOnThisThread())
        if (std::ranges::find(notes->sources_, source) == notes->sources_.end()) notes->sources_.push_back(source);
    if (FirstTime(source))
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, CutShortText({source}).c_str());
}

std::vector<std::string> FileNamesOf(const std::vector<std::string>& sources) {
    std::vector<std::string> names;
    for (const std::string& source : sources) names.push_back(std::filesystem::path(source).filename().string());
    return names;
}

std::string CutShortText(const std::vector<std::string>& sources) {
    constexpr size_t kMostNamed = 8;
    // duration_cast truncates, so the number printed is the cap in whole milliseconds.
    const auto cap = std::chrono::duration_cast<std::chrono::milliseconds>(kPictureDrawCap).count();
    // One source takes "glyph file ... is"; any other count, zero included, takes "glyph files ...
    // are".
    std::string text = std::to_string(sources.size()) + (sources.size() == 1 ? " glyph file" : " glyph files") +
                       " took over " + std::to_string(cap) + " ms to draw and " +
                       (sources.size() == 1 ? "is" : "are") + " drawn in part:";
    // At most kMostNamed sources are named, and the rest are counted: 9 sources end "... s7 and 1
    // more".
    for (size_t i = 0; i < std::min(sources.size(), kMostNamed); ++i) text += (i ? ", " : " ") + sources[i];
    if (sources.size() > kMostNamed) text += " and " + std::to_string(sources.size() - kMostNamed) + " more";
    return text;
}

}  // namespace platform::gfx
