// NewFile and WriteNewFile: a file written once and named without replacing.
#include "platform/base/new_file_naming.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/base/file_sync.h"
#include "platform/base/system_reason.h"

namespace platform {

namespace {

int SystemRenameNoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int SystemLink(const char* from, const char* to) { return ::link(from, to) == 0 ? 0 : errno; }

int SystemCreateExclusive(const char* path, int* fd) {
    *fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode());
    return *fd >= 0 ? 0 : errno;
}

int SystemRename(const char* from, const char* to) { return ::rename(from, to) == 0 ? 0 : errno; }

NewFileResult NameTaken() { return {NewFileOutcome::NameTaken, {}}; }
NewFileResult Written() { return {NewFileOutcome::Written, {}}; }
NewFileResult CannotCreate(const std::filesystem::path& path, int err) {
    return {NewFileOutcome::Failed, SystemReason("cannot create", path, err)};
}

// The errors of a file system that lacks a way of naming, rather than of a
// name or a disk that failed.
bool IsUnsupported(int err) { return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP || err == EPERM; }

// The empty file that reserves a name, held open until the name is settled:
// an inode number passes to no other file while its file is open, so the
// device and inode tell it from any file that replaced it. (A FUSE file
// system may keep an open file renamed over under a hidden name until it is
// closed.)
class Placeholder {
public:
    Placeholder(const std::filesystem::path& path, const NewFileCalls& calls)
        : error_(calls.createExclusive(path.c_str(), &fd_)) {
        if (error_ == 0 && ::fstat(fd_, &own_) != 0) error_ = errno;
    }
    ~Placeholder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Placeholder(const Placeholder&) = delete;
    Placeholder& operator=(const Placeholder&) = delete;

    // 0, or the system's error number when it could not be made or known.
    int error() const { return error_; }
    // Whether `path` still names this file, still empty: another program may
    // have removed or replaced it, or written into it.
    bool IsAt(const std::filesystem::path& path) const {
        struct stat now {};
        return ::lstat(path.c_str(), &now) == 0 && now.st_dev == own_.st_dev && now.st_ino == own_.st_ino &&
               now.st_size == 0;
    }

private:
    int fd_ = -1;
    int error_ = 0;
    struct stat own_ {};
};

// The last way: the name reserved by a placeholder, and the finished
// temporary file renamed over it while it is still this write's own. A name
// whose placeholder another program took is taken; a failed rename gives the
// name back only if the placeholder is still there.
NewFileResult RenameOverPlaceholder(TemporarySaveFile& temp, const std::filesystem::path& path,
                                    const NewFileCalls& calls) {
    const Placeholder placeholder(path, calls);
    if (placeholder.error() == EEXIST) return NameTaken();
    if (placeholder.error() != 0) return CannotCreate(path, placeholder.error());
    if (!placeholder.IsAt(path)) return NameTaken();
    if (int err = calls.rename(temp.name().c_str(), path.c_str())) {
        if (placeholder.IsAt(path)) ::unlink(path.c_str());
        return CannotCreate(path, err);
    }
    temp.Release();
    return Written();
}

// Gives the finished temporary file the name, in the first way the file
// system supports.
NewFileResult NameNewFile(TemporarySaveFile& temp, const std::filesystem::path& path, const NewFileCalls& calls) {
    int err = calls.renameNoReplace(temp.name().c_str(), path.c_str());
    if (err == 0) temp.Release();
    if (IsUnsupported(err)) err = calls.link(temp.name().c_str(), path.c_str());
    if (IsUnsupported(err)) return RenameOverPlaceholder(temp, path, calls);
    if (err == EEXIST) return NameTaken();
    if (err != 0) return CannotCreate(path, err);
    return Written();
}

}  // namespace

const NewFileCalls kSystemNewFileCalls{SystemRenameNoReplace, SystemLink, SystemCreateExclusive, SystemRename,
                                       WriteAllAndSync};

NewFile::NewFile(const std::filesystem::path& folder, const std::filesystem::path& kind,
                 std::span<const uint8_t> bytes, const NewFileCalls& calls)
    : calls_(calls), folder_(folder) {
    RemoveStaleTemporarySaveFiles(folder, folder / kind);
    temp_.emplace(folder, folder / kind);
    if (temp_->fd() < 0) {
        error_ = SystemReason("cannot create a file in", folder, errno);
        return;
    }
    ::fchmod(temp_->fd(), NewFileMode());
    if (int err = calls_.writeAndSync(temp_->fd(), bytes)) error_ = SystemReason("cannot write a file in", folder, err);
}

NewFileResult NewFile::Claim(const std::filesystem::path& path) {
    if (error_) return {NewFileOutcome::Failed, *error_};
    if (!name_.empty()) return {NewFileOutcome::Failed, "already written as " + name_.string()};
    const NewFileResult named = NameNewFile(*temp_, path, calls_);
    if (named.outcome != NewFileOutcome::Written) return named;
    name_ = path;
    SyncFolder(folder_);
    return named;
}

NewFileResult WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const std::filesystem::path& kind) {
    return WriteNewFile(path, bytes, kSystemNewFileCalls, kind);
}

NewFileResult WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                           const NewFileCalls& calls, const std::filesystem::path& kind) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    NewFile file(folder, kind.empty() ? path.filename() : kind, bytes, calls);
    return file.Claim(path);
}

}  // namespace platform
