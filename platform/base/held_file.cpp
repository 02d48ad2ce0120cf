/*
 * Opens a regular file within a size limit and records the length and modification time that fstat
 * reports. Later it reads the whole file through that same descriptor, but only if a fresh fstat
 * still shows both values. A move hands the descriptor over and sets the source's to -1, so the
 * descriptor is closed by one object alone.
 */
#include "platform/base/held_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/base/file_io.h"
#include "platform/base/system_reason.h"

namespace platform {

HeldFile::HeldFile(HeldFile&& other) noexcept { *this = std::move(other); }

HeldFile& HeldFile::operator=(HeldFile&& other) noexcept {
    if (this == &other) return *this;
    // Closing first keeps this object's own descriptor from leaking when another is moved in.
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    maxBytes_ = other.maxBytes_;
    size_ = other.size_;
    modified_ = other.modified_;
    return *this;
}

HeldFile::~HeldFile() { Close(); }

void HeldFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

HeldFile HeldFile::Open(const std::filesystem::path& path, size_t maxBytes) {
    HeldFile held;
    // Non-blocking, so a FIFO without a writer is not waited for.
    held.fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    // Every refusal closes the descriptor and returns an object for which IsHeld() is false, so
    // callers test that instead of an error.
    if (held.fd_ < 0 || ::fstat(held.fd_, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<uint64_t>(info.st_size) > maxBytes) {
        held.Close();
        return held;
    }
    held.path_ = path;
    held.maxBytes_ = maxBytes;
    held.size_ = info.st_size;
    held.modified_ = info.st_mtim;
    return held;
}

Result<std::string> HeldFile::ReadWholeText() {
    auto text = ReadUnchanged();
    // Closes even when the read failed; a second call then fails in fstat on -1 and returns a
    // "cannot read" error.
    Close();
    return text;
}

Result<std::string> HeldFile::ReadUnchanged() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return ReadError{SystemReason("cannot read", path_, errno), std::nullopt};
    // A file written over in place with the same length still differs in its modification time to
    // the nanosecond, and is refused.
    if (info.st_size != size_ || info.st_mtim.tv_sec != modified_.tv_sec || info.st_mtim.tv_nsec != modified_.tv_nsec)
        return ReadError{"cannot read " + path_.string() + ": it changed after the program opened it", std::nullopt};
    return ReadWholeTextFile(fd_, path_, maxBytes_);
}

}  // namespace platform
