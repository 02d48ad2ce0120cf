/*
 * Carries whole buffers over one socket descriptor: Send and Receive loop until every byte has
 * gone or come, and Readable polls it for input within a wait.
 */
#include "platform/gfx/drawer/drawer_channel.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

namespace platform::gfx::drawer {

bool Channel::Send(std::span<const uint8_t> bytes) const {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // A partial send moves on past what went; zero bytes, or an error other than EINTR, ends
        // the message as a failure.
        if (sent <= 0) return false;
        bytes = bytes.subspan(size_t(sent));
    }
    return true;
}

bool Channel::Receive(std::span<uint8_t> bytes) const {
    while (!bytes.empty()) {
        const ssize_t got = recv(fd_, bytes.data(), bytes.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero bytes is the peer's end, so a message cut short fails.
        if (got <= 0) return false;
        bytes = bytes.subspan(size_t(got));
    }
    return true;
}

bool Channel::Readable(std::chrono::milliseconds wait) const {
    pollfd watched{fd_, POLLIN, 0};
    const int ready = poll(&watched, 1, int(wait.count()));
    // A timeout gives 0 and a poll failure -1, and both read as nothing waiting.
    return ready > 0;
}

}  // namespace platform::gfx::drawer
