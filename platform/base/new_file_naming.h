#pragma once
// How WriteNewFile gives its finished temporary file the new name. The
// rename that refuses to replace is tried first; file systems that take no
// rename flags (the NFS client, many FUSE file systems) refuse it as
// unsupported, and then a hard link to the free name is made; where links are
// unsupported too, the new name is reserved by an empty file created
// exclusively, and the temporary file is renamed over it. Each way fails with
// "name taken" rather than replace.

#include <filesystem>
#include <span>

#include "platform/base/file_io.h"

namespace platform {

// The system calls used, each returning 0 or the system's error number;
// tests put in calls that fail as such file systems do.
struct NamingCalls {
    int (*renameNoReplace)(const char* from, const char* to);
    int (*link)(const char* from, const char* to);
};

extern const NamingCalls kSystemNamingCalls;

// WriteNewFile with the given calls.
NewFileResult WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const NamingCalls& calls, const std::filesystem::path& kind = {});

}  // namespace platform
