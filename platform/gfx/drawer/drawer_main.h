#pragma once
// How a program starts its drawer: the drawer's program with kServeArgument,
// its socket on descriptor kDrawerSocket, and the socket its cancels come
// by on kCancelSocket.

namespace platform::gfx::drawer {

inline constexpr int kDrawerSocket = 3;
inline constexpr int kCancelSocket = 4;
inline constexpr const char* kServeArgument = "--serve";

}  // namespace platform::gfx::drawer
