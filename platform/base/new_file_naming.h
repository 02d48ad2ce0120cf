#pragma once
// Writing a file that must not exist yet, and giving it the first free one of
// several names. The bytes are written and synced once, into a temporary
// file beside the names; then names are claimed one after another, each
// costing one naming and no further write. The rename that refuses to
// replace is tried first; file systems that take no rename flags (the NFS
// client, many FUSE file systems) refuse it as unsupported, and then a hard
// link to the free name is made; where links are unsupported too, the name
// is reserved by an empty file created exclusively (the placeholder), and
// the temporary file is renamed over it. Each way fails with "name taken"
// rather than replace.
//
// Such a file system offers no "move unless taken" in one step: another
// program may replace the placeholder between its making and the rename. The
// placeholder is checked just before the rename, and a file is never removed
// unless it is still this write's own placeholder (the same device and inode,
// still empty), so only that short window stays. A write killed between the
// placeholder and the rename leaves the empty placeholder under the name: it
// is kept, since nothing tells it from a user's own empty file.

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/base/file_io.h"
#include "platform/base/temporary_save_file.h"

namespace platform {

// The system calls used, each returning 0 or the system's error number;
// tests put in calls that fail as such file systems do, or that count.
struct NewFileCalls {
    int (*renameNoReplace)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
    // Creates an empty file only if nothing has the name, and gives it open.
    int (*createExclusive)(const char* path, int* fd);
    // The rename that replaces, over the placeholder.
    int (*rename)(const char* from, const char* to);
    // Writes all the bytes and syncs them to the disk.
    int (*writeAndSync)(int fd, std::span<const uint8_t> bytes);
};

extern const NewFileCalls kSystemNewFileCalls;

// The bytes written once into a temporary file in `folder`, named after
// `kind` (see WriteNewFile), which waits for its name. A NewFile that was
// given no name removes its temporary file.
class NewFile {
public:
    NewFile(const std::filesystem::path& folder, const std::filesystem::path& kind, std::span<const uint8_t> bytes,
            const NewFileCalls& calls = kSystemNewFileCalls);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // The system's reason when the bytes could not be written; no name can
    // be claimed then.
    const std::optional<std::string>& error() const { return error_; }

    // Gives the file `path`, a name in its folder, only if no file, folder or
    // link has that name; once it has a name, no other is given.
    NewFileResult Claim(const std::filesystem::path& path);

private:
    NewFileCalls calls_;
    std::filesystem::path folder_;
    std::optional<TemporarySaveFile> temp_;
    std::optional<std::string> error_;
    std::filesystem::path name_;  // once it has one
};

// WriteNewFile with the given calls.
NewFileResult WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const NewFileCalls& calls, const std::filesystem::path& kind = {});

}  // namespace platform
