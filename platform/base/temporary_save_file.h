#pragma once
// The temporary file a save writes beside its target before renaming it over
// the target: ".<target name>.kelvsave-XXXXXX", created exclusively and
// locked (flock) while the save runs. A save killed mid-write leaves one
// behind unlocked, which the next save of the same target removes.

#include <filesystem>
#include <string>

namespace platform {

class TemporarySaveFile {
public:
    // Creates the file in `folder`, the folder of `target`; fd() < 0 with errno set on failure.
    TemporarySaveFile(const std::filesystem::path& folder, const std::filesystem::path& target);
    // Removes the file unless released, then closes it, which drops the lock:
    // a save keeps it open until the rename, its fsync having reported any
    // write error already.
    ~TemporarySaveFile();
    TemporarySaveFile(const TemporarySaveFile&) = delete;
    TemporarySaveFile& operator=(const TemporarySaveFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // The file was renamed over its target: keep it.
    void Release() { released_ = true; }

private:
    std::string name_;
    int fd_ = -1;
    bool released_ = false;
};

// Removes the regular files in `folder` named as temporary files of `target`
// that no running save holds; leaves every other file alone.
void RemoveStaleTemporarySaveFiles(const std::filesystem::path& folder, const std::filesystem::path& target);

}  // namespace platform
