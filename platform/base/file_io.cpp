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

}  // namespace platform
