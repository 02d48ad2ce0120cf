#pragma once
// The drawer process's side of its socket: it loads the glyph files the
// program sends, keeps the latest few, and draws what the program asks,
// one drawing at a time, while a thread of its own waits on the cancel
// socket and stops the drawing running at its next check. It ends when the
// program closes the socket, or at the first message it cannot read.

namespace platform::gfx::drawer {

// Serves the program on socket `fd`, its cancels read from `cancelFd`; the
// process's exit status.
int ServeDrawings(int fd, int cancelFd);

}  // namespace platform::gfx::drawer
