/*
 * Turns the program's Windows-style paths into Linux folders. A drive letter becomes the drive
 * root, which is the environment variable's folder, else HOME, else the current folder; each
 * component between slashes of either kind is appended with its case kept. Pen folders prefer the
 * same path under the current folder when it exists there.
 */
#include "platform/base/paths.h"

#include <cctype>
#include <cstdlib>
#include <system_error>

namespace platform {

std::filesystem::path CurrentFolder() {
    std::error_code ec;
    auto here = std::filesystem::current_path(ec);
    // current_path can fail, for instance when the folder was removed; "." keeps the result usable
    // instead of empty.
    return ec ? std::filesystem::path(".") : here;
}

std::filesystem::path MetaFilesFolder() { return CurrentFolder() / "MetaFiles"; }

std::filesystem::path DriveRoot() {
    // A variable set to an empty string counts as unset.
    if (const char* root = std::getenv(kDriveRootVariable); root && *root) return root;
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    return CurrentFolder();
}

namespace {

bool StartsWithDrive(std::string_view path) {
    // Any letter qualifies, so "D:\A" also maps under DriveRoot().
    return path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

}  // namespace

std::filesystem::path MapWindowsPath(std::string_view windowsPath) {
    std::filesystem::path result;
    std::string_view rest = windowsPath;
    if (StartsWithDrive(rest)) {
        result = DriveRoot();
        rest.remove_prefix(2);
    } else {
        result = CurrentFolder();
    }
    // "C:\A\\B\" leaves rest "\A\\B\", giving parts "", "A", "", "B", ""; the empty ones are
    // skipped, so the result is DriveRoot()/A/B.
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

std::filesystem::path MapPenFolder(std::string_view windowsPath) {
    // Without its drive letter the path maps onto the current folder.
    const auto beside = MapWindowsPath(StartsWithDrive(windowsPath) ? windowsPath.substr(2) : windowsPath);
    std::error_code ec;
    // The error_code overload makes a failed check fall back to the drive-root mapping instead of
    // throwing.
    return std::filesystem::is_directory(beside, ec) ? beside : MapWindowsPath(windowsPath);
}

}  // namespace platform
