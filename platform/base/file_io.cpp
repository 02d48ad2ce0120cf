#include "platform/base/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/system_reason.h"

namespace platform {

namespace {

// How far a buffer grows at least when a file turns out longer than the
// system said.
constexpr size_t kLeastGrowth = 65536;

ReadError CannotRead(const std::filesystem::path& path, const std::string& reason) {
    return {"cannot read " + path.string() + ": " + reason, std::nullopt};
}

ReadError TooLong(const std::filesystem::path& path, size_t maxBytes) {
    return CannotRead(path, "longer than " + std::to_string(maxBytes) + " bytes");
}

// Reads to the end into one buffer sized for the length the system gives
// (`expected`) and a byte more, which tells a file that grew; a file that
// grows is read on, but no more than maxBytes + 1 bytes in all: enough to
// tell a file longer than maxBytes.
template <typename Bytes>
Result<Bytes> ReadToEnd(int fd, const std::filesystem::path& path, size_t expected, size_t maxBytes) {
    Bytes bytes;
    bytes.resize(std::min(expected, maxBytes) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) return TooLong(path, maxBytes);
            bytes.resize(std::min(std::max(2 * filled, kLeastGrowth), maxBytes + 1));
        }
        ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return CannotRead(path, std::strerror(errno));
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

// Only a regular file has an end to read to; anything else is refused before
// it is read, and so is a file the system already knows to be too long.
template <typename Bytes>
Result<Bytes> ReadOpenFile(int fd, const std::filesystem::path& path, size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return CannotRead(path, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return CannotRead(path, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) return CannotRead(path, "not a regular file");
    const auto length = static_cast<uint64_t>(info.st_size);
    if (length > maxBytes) return TooLong(path, maxBytes);
    return ReadToEnd<Bytes>(fd, path, static_cast<size_t>(length), maxBytes);
}

template <typename Bytes>
Result<Bytes> ReadFile(const std::filesystem::path& path, size_t maxBytes) {
    // Non-blocking, so a FIFO without a writer is refused instead of waited for.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return ReadError{SystemReason("cannot open", path, errno), std::nullopt};
    auto read = ReadOpenFile<Bytes>(fd, path, maxBytes);
    ::close(fd);
    return read;
}

}  // namespace

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path, size_t maxBytes) {
    return ReadFile<std::vector<uint8_t>>(path, maxBytes);
}

Result<std::string> ReadWholeTextFile(const std::filesystem::path& path, size_t maxBytes) {
    return ReadFile<std::string>(path, maxBytes);
}

Result<std::string> ReadWholeTextFile(int fd, const std::filesystem::path& path, size_t maxBytes) {
    return ReadOpenFile<std::string>(fd, path, maxBytes);
}

}  // namespace platform
