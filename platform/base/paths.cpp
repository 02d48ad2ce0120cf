#include "platform/base/paths.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path CurrentFolder() {
    std::error_code ec;
    auto here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : here;
}

std::filesystem::path MetaFilesFolder() { return CurrentFolder() / "MetaFiles"; }

std::filesystem::path DriveRoot() {
    if (const char* root = std::getenv(kDriveRootVariable); root && *root) return root;
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    return CurrentFolder();
}

std::filesystem::path MapWindowsPath(std::string_view windowsPath) {
    std::filesystem::path result;
    std::string_view rest = windowsPath;
    bool onDrive = rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':';
    if (onDrive) {
        result = DriveRoot();
        rest.remove_prefix(2);
    } else {
        result = CurrentFolder();
    }
    while (!rest.empty()) {
        size_t cut = rest.find_first_of("\\/");
        std::string_view part = rest.substr(0, cut);
        // "." and ".." would leave the mapped root; they are never part of a real path here.
        if (!part.empty() && part != "." && part != "..") result /= std::string(part);
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    return result;
}

}  // namespace platform
