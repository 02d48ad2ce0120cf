#pragma once
// The drawer process's side of its socket: it loads the glyph files the
// program sends, keeps the latest few, and draws what the program asks,
// one drawing at a time, each on a thread of its own while it watches the
// socket for a Cancel. It ends when the program closes the socket, or at
// the first message it cannot read.

namespace platform::gfx::drawer {

// Serves the program on socket `fd`; the process's exit status.
int ServeDrawings(int fd);

}  // namespace platform::gfx::drawer
