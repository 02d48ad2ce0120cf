#include "platform/base/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string SystemReason(const std::string& action, const std::filesystem::path& path, int err) {
    return action + " " + path.string() + ": " + std::strerror(err);
}

// Closes a descriptor and removes the temporary file unless released.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern) : name_(std::move(pattern)) { fd_ = ::mkstemp(name_.data()); }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!released_) ::unlink(name_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    int Close() {
        int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    void Release() { released_ = true; }

private:
    std::string name_;
    int fd_ = -1;
    bool released_ = false;
};

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// New files get the permissions any program's new file gets under the umask.
mode_t CurrentUmask() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

namespace {

ReadError CannotRead(const std::filesystem::path& path, const std::string& reason) {
    return {"cannot read " + path.string() + ": " + reason, std::nullopt};
}

ReadError TooLong(const std::filesystem::path& path, size_t maxBytes) {
    return CannotRead(path, "longer than " + std::to_string(maxBytes) + " bytes");
}

// Reads to the end, but no more than maxBytes + 1 bytes: enough to tell a
// file longer than maxBytes. `expected` is the length the system gives.
Result<std::vector<uint8_t>> ReadToEnd(int fd, const std::filesystem::path& path, size_t expected, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    bytes.reserve(expected);
    uint8_t buffer[65536];
    while (bytes.size() <= maxBytes) {
        const size_t wanted = std::min(sizeof buffer - 1, maxBytes - bytes.size()) + 1;
        ssize_t n = ::read(fd, buffer, wanted);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return CannotRead(path, std::strerror(errno));
        if (n == 0) return bytes;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return TooLong(path, maxBytes);
}

// Only a regular file has an end to read to; anything else is refused before
// it is read, and so is a file the system already knows to be too long.
Result<std::vector<uint8_t>> ReadOpenFile(int fd, const std::filesystem::path& path, size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return CannotRead(path, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return CannotRead(path, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) return CannotRead(path, "not a regular file");
    const auto length = static_cast<uint64_t>(info.st_size);
    if (length > maxBytes) return TooLong(path, maxBytes);
    return ReadToEnd(fd, path, static_cast<size_t>(length), maxBytes);
}

}  // namespace

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    // Non-blocking, so a FIFO without a writer is refused instead of waited for.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return ReadError{SystemReason("cannot open", path, errno), std::nullopt};
    auto read = ReadOpenFile(fd, path, maxBytes);
    ::close(fd);
    return read;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    TemporaryFile temp((folder / ("." + path.filename().string() + ".XXXXXX")).string());
    if (temp.fd() < 0) return SystemReason("cannot create a file in", folder, errno);

    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(temp.fd(), old.st_mode & 07777);
    else ::fchmod(temp.fd(), 0666 & ~CurrentUmask());

    if (!WriteAll(temp.fd(), bytes) || ::fsync(temp.fd()) != 0) return SystemReason("cannot write", path, errno);
    if (temp.Close() != 0) return SystemReason("cannot write", path, errno);
    if (::rename(temp.name().c_str(), path.c_str()) != 0) return SystemReason("cannot replace", path, errno);
    temp.Release();
    return std::nullopt;
}

}  // namespace platform
