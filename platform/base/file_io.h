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

// Writes the bytes to a temporary file in the target's folder and renames it
// over the target, so the old file stays byte for byte unless the new one is
// complete. An existing target keeps its permission bits. Returns the
// system's reason on failure.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace platform
