#pragma once
// The two ends of a drawer's socket: whole messages sent and received,
// never a signal for a peer that has gone (the peer's end is then an error,
// not SIGPIPE), and no wait for a peer that says nothing (Readable).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace platform::gfx::drawer {

class Channel {
public:
    explicit Channel(int fd) : fd_(fd) {}

    // False once the peer has gone or the socket failed.
    bool Send(std::span<const uint8_t> bytes) const;
    // Fills `bytes` whole; false at the peer's end or a failure.
    bool Receive(std::span<uint8_t> bytes) const;
    // Whether a message (or the peer's end) waits within `wait`.
    bool Readable(std::chrono::milliseconds wait) const;

    template <typename Plain>
    bool SendPlain(const Plain& value) const {
        static_assert(std::is_trivially_copyable_v<Plain>);
        return Send({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }
    template <typename Plain>
    bool ReceivePlain(Plain& value) const {
        static_assert(std::is_trivially_copyable_v<Plain>);
        return Receive({reinterpret_cast<uint8_t*>(&value), sizeof value});
    }

private:
    int fd_;
};

}  // namespace platform::gfx::drawer
