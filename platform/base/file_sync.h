#pragma once
// Putting a new file's bytes on the disk for good, shared by the save that
// replaces a file and the write of a file that must not exist yet.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// Writes all the bytes and syncs them to the disk; 0 or the system's error
// number. Past the file-size limit the write fails with EFBIG ("File too
// large") instead of killing the process.
int WriteAllAndSync(int fd, std::span<const uint8_t> bytes);

// Makes a rename in the folder last through a power cut. Its failure fails
// nothing: the complete file already has its name, and some file systems
// cannot sync a folder at all.
void SyncFolder(const std::filesystem::path& folder);

// The permission bits of a new file: read and write for all, less the umask,
// as any program's new file.
mode_t NewFileMode();

}  // namespace platform
