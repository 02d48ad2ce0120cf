#pragma once
// The recent-file list: the last documents opened or saved under a new name,
// newest first, kept in the settings (section "Recent File List", entries
// "File1" onwards) as soon as it changes.

#include <string>
#include <vector>

namespace platform {

class Profile;

class RecentFileList {
public:
    RecentFileList(Profile& profile, int size);

    void Add(const std::string& path);
    void Remove(int index);
    int Size() const { return static_cast<int>(paths_.size()); }
    const std::vector<std::string>& Paths() const { return paths_; }

private:
    void Write() const;

    Profile& profile_;
    int capacity_;
    std::vector<std::string> paths_;
};

}  // namespace platform
