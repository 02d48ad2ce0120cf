#pragma once
// Whole-file reading and crash-safe whole-file writing. Errors come back as
// text with the system's reason (a read error without a byte offset);
// nothing here throws.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace platform {

// Reads a regular file whole. Anything else (a folder, a device, a FIFO) is
// refused before a byte is read, and so is a file longer than maxBytes; no
// more than maxBytes + 1 bytes are ever read, so a file that grows while it
// is read is refused too.
Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes);
// The same, into a byte string.
Result<std::string> ReadWholeTextFile(const std::filesystem::path& path, size_t maxBytes);
// The same from a file already open, from its current offset; `path` names it in errors.
Result<std::string> ReadWholeTextFile(int fd, const std::filesystem::path& path, size_t maxBytes);

// Writes the bytes to a temporary file in the target's folder, syncs it and
// renames it over the target, so the old file stays byte for byte unless the
// new one is complete; then syncs the folder. A symbolic link stays and the
// file at the end of its links is replaced (created when the link dangles).
// An existing target keeps its permission bits and, where the process may
// give it away, its owner; a hard link to it is broken. Temporary files a
// killed save of the same target left are removed. Returns the system's
// reason on failure, "File too large" past the file-size limit too.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Writes a file that must not exist yet: the bytes go to a temporary file in
// the target's folder, which is then given the target's name only if no file,
// folder or link has that name (the check and the naming are one step), so
// nothing is ever replaced and a name taken meanwhile is noticed. Works on
// file systems that refuse rename flags too (new_file_naming.h). The
// temporary file is named after `kind` (a file name; the target's own when
// empty): files written under changing names give one kind, so that the next
// write of that kind into the folder removes what a killed one left.
enum class NewFileOutcome { Written, NameTaken, Failed };
struct NewFileResult {
    NewFileOutcome outcome = NewFileOutcome::Failed;
    std::string error;  // the system's reason when Failed
};
NewFileResult WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const std::filesystem::path& kind = {});

}  // namespace platform
