/*
 * Keeps the recent paths in memory and writes the whole list back to the profile after each
 * change, so the stored entries match paths_.
 */
#include "platform/ui/recent_file_list.h"

#include <algorithm>

#include "platform/base/profile.h"
#include "resources/settings_names.h"

namespace platform {

namespace {

std::string EntryName(int index) { return "File" + std::to_string(index + 1); }

}  // namespace

RecentFileList::RecentFileList(Profile& profile, int size) : profile_(profile), capacity_(size) {
    for (int i = 0; i < capacity_; ++i) {
        std::string path = profile_.GetProfileString(res::kRecentFileSection, EntryName(i));
        // Empty entries are skipped, so gaps in the stored list close up.
        if (!path.empty()) paths_.push_back(path);
    }
}

void RecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    // A path already listed moves to the front rather than appearing twice.
    paths_.erase(std::remove(paths_.begin(), paths_.end(), path), paths_.end());
    paths_.insert(paths_.begin(), path);
    if (Size() > capacity_) paths_.resize(capacity_);
    Write();
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= Size()) return;
    paths_.erase(paths_.begin() + index);
    Write();
}

void RecentFileList::Write() const {
    // Slots past the list's end are written empty, which clears entries left behind by a longer
    // list.
    for (int i = 0; i < capacity_; ++i)
        profile_.WriteProfileString(res::kRecentFileSection, EntryName(i), i < Size() ? paths_[i] : std::string());
}

}  // namespace platform
