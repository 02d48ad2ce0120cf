#pragma once
// How a program starts its drawer: the drawer's program with kServeArgument,
// its socket on descriptor kDrawerSocket.

namespace platform::gfx::drawer {

inline constexpr int kDrawerSocket = 3;
inline constexpr const char* kServeArgument = "--serve";

}  // namespace platform::gfx::drawer
