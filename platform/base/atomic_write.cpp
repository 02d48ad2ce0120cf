// WriteFileAtomically, the writing half of file_io.h.
#include "platform/base/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <tuple>

#include "platform/base/new_file_naming.h"
#include "platform/base/system_reason.h"
#include "platform/base/temporary_save_file.h"

namespace platform {

namespace {

constexpr int kMaxLinksFollowed = 40;  // as many as the kernel follows in one path
constexpr mode_t kPermissionBits = 07777;
constexpr mode_t kNewFileMode = 0666;  // before the umask, as any program's new file

// Writing past the file-size limit raises SIGXFSZ, which kills the process
// unless ignored; ignored, the write fails with EFBIG ("File too large") like
// any failed write. The disposition belongs to the whole process, so it is
// ignored only while this lives; the program saves from its one GUI thread.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &old_);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &old_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction old_ {};
};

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

mode_t CurrentUmask() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The new file takes the old one's owner and group, then its permission bits
// (after, as a change of owner clears the set-id bits). Only root may give a
// file away (EPERM) and ids outside the user namespace cannot be given
// (EINVAL): the file then stays the user's own, which fails no save.
void TakeOverOwnerAndMode(const std::filesystem::path& target, int fd) {
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0) {
        ::fchmod(fd, kNewFileMode & ~CurrentUmask());
        return;
    }
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid))
        std::ignore = ::fchown(fd, old.st_uid, old.st_gid);
    ::fchmod(fd, old.st_mode & kPermissionBits);
}

// Writes all the bytes and syncs them to the disk; 0 or the system's error number.
int WriteAllAndSync(int fd, std::span<const uint8_t> bytes) {
    FileSizeSignalIgnored ignored;
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Makes the rename last through a power cut. Its failure fails no save: the
// complete new file is already in place, and some file systems cannot sync
// a folder at all.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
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

namespace {

int SystemRenameNoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int SystemLink(const char* from, const char* to) { return ::link(from, to) == 0 ? 0 : errno; }

// The errors of a file system that lacks a way of naming, rather than of a
// name or a disk that failed.
bool IsUnsupported(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == EPERM; }

// The last way: the name reserved by an empty file made only if none has it,
// and the finished temporary file renamed over that file, which this write
// made. A write killed at any point leaves no part of the file under the
// name; a failed rename gives the name back.
NewFileResult RenameOverReservedName(TemporarySaveFile& temp, const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
    if (fd < 0 && errno == EEXIST) return {NewFileOutcome::NameTaken, {}};
    if (fd < 0) return {NewFileOutcome::Failed, SystemReason("cannot create", path, errno)};
    ::close(fd);
    if (::rename(temp.name().c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(path.c_str());
        return {NewFileOutcome::Failed, SystemReason("cannot create", path, err)};
    }
    temp.Release();
    return {NewFileOutcome::Written, {}};
}

// Gives the finished temporary file the name, in the first way the file
// system supports.
NewFileResult NameNewFile(TemporarySaveFile& temp, const std::filesystem::path& path, const NamingCalls& calls) {
    int err = calls.renameNoReplace(temp.name().c_str(), path.c_str());
    if (err == 0) temp.Release();
    if (IsUnsupported(err)) err = calls.link(temp.name().c_str(), path.c_str());
    if (IsUnsupported(err)) return RenameOverReservedName(temp, path);
    if (err == EEXIST) return {NewFileOutcome::NameTaken, {}};
    if (err != 0) return {NewFileOutcome::Failed, SystemReason("cannot create", path, err)};
    return {NewFileOutcome::Written, {}};
}

}  // namespace

const NamingCalls kSystemNamingCalls{SystemRenameNoReplace, SystemLink};

NewFileResult WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const std::filesystem::path& kind) {
    return WriteNewFile(path, bytes, kSystemNamingCalls, kind);
}

NewFileResult WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const NamingCalls& calls, const std::filesystem::path& kind) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::filesystem::path tempTarget = folder / (kind.empty() ? path.filename() : kind);
    RemoveStaleTemporarySaveFiles(folder, tempTarget);
    TemporarySaveFile temp(folder, tempTarget);
    if (temp.fd() < 0) return {NewFileOutcome::Failed, SystemReason("cannot create a file in", folder, errno)};
    ::fchmod(temp.fd(), kNewFileMode & ~CurrentUmask());
    if (int err = WriteAllAndSync(temp.fd(), bytes))
        return {NewFileOutcome::Failed, SystemReason("cannot write", path, err)};
    const NewFileResult named = NameNewFile(temp, path, calls);
    if (named.outcome == NewFileOutcome::Written) SyncFolder(folder);
    return named;
}

}  // namespace platform
