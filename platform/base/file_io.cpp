#include "platform/base/file_io.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "platform/base/system_reason.h"

namespace platform {

Result<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ReadError{SystemReason("cannot open", path, errno), std::nullopt};
    std::vector<uint8_t> bytes;
    std::optional<ReadError> failure;
    uint8_t buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failure = ReadError{SystemReason("cannot read", path, errno), std::nullopt};
        if (n <= 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    if (failure) return *std::move(failure);
    return bytes;
}

}  // namespace platform
