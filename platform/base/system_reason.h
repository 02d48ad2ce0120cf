#pragma once
// The text of a failed system call for the user: what was being done, to
// which file, and the system's reason.

#include <cstring>
#include <filesystem>
#include <string>

namespace platform {

inline std::string SystemReason(const std::string& action, const std::filesystem::path& path, int err) {
    return action + " " + path.string() + ": " + std::strerror(err);
}

}  // namespace platform
