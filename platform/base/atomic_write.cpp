// WriteFileAtomically of file_io.h: the save that replaces a file.
#include "platform/base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

#include "platform/base/file_sync.h"
#include "platform/base/system_reason.h"
#include "platform/base/temporary_save_file.h"

namespace platform {

namespace {

constexpr int kMaxLinksFollowed = 40;  // as many as the kernel follows in one path
constexpr mode_t kPermissionBits = 07777;

// The file a save of `path` replaces: `path` itself, or the end of its chain
// of symbolic links, which need not exist yet (a dangling link's file is
// created). None for a loop.
std::optional<std::filesystem::path> FinalTarget(std::filesystem::path path) {
    for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
        std::error_code ec;
        std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return path;  // not a link, or nothing there: the end of the chain
        path = path.parent_path() / next;  // an absolute `next` replaces the whole path
    }
    return std::nullopt;
}

// The new file takes the old one's owner and group, then its permission bits
// (after, as a change of owner clears the set-id bits). Only root may give a
// file away (EPERM) and ids outside the user namespace cannot be given
// (EINVAL): the file then stays the user's own, which fails no save.
void TakeOverOwnerAndMode(const std::filesystem::path& target, int fd) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        ::fchmod(fd, NewFileMode());
        return;
    }
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid))
        std::ignore = ::fchown(fd, old.st_uid, old.st_gid);
    ::fchmod(fd, old.st_mode & kPermissionBits);
}

// A save must not replace what the user may not write, though the rename
// would (it asks only whether the folder may be written): an existing target
// is refused as writing it in place would be. Nothing there is no refusal.
std::optional<std::string> RefusedTarget(const std::filesystem::path& target) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT) return std::nullopt;
    return SystemReason("cannot write", target, errno);
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::optional<std::filesystem::path> target = FinalTarget(path);
    if (!target) return SystemReason("cannot follow the links of", path, ELOOP);
    if (auto refused = RefusedTarget(*target)) return refused;
    const std::filesystem::path folder = target->has_parent_path() ? target->parent_path() : ".";
    RemoveStaleTemporarySaveFiles(folder, *target);
    TemporarySaveFile temp(folder, *target);
    if (temp.fd() < 0) return SystemReason("cannot create the temporary file of the save in", folder, errno);
    TakeOverOwnerAndMode(*target, temp.fd());
    if (int err = WriteAllAndSync(temp.fd(), bytes)) return SystemReason("cannot write", *target, err);
    if (::rename(temp.name().c_str(), target->c_str()) != 0) return SystemReason("cannot replace", *target, errno);
    temp.Release();
    SyncFolder(folder);
    return std::nullopt;
}

}  // namespace platform
