// kelv-glyph-drawer: draws glyphs for the program that starts it
// (drawer_process.h), on the socket it is given.

#include <signal.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstring>

#include "platform/gfx/drawer/drawer_main.h"
#include "platform/gfx/drawer/drawer_service.h"

int main(int argc, char** argv) {
    using namespace platform::gfx::drawer;
    if (argc != 2 || std::strcmp(argv[1], kServeArgument) != 0) {
        std::fprintf(stderr,
                     "usage: kelv-glyph-drawer %s (started by the program, its socket on descriptor %d, "
                     "its cancels on %d)\n",
                     kServeArgument, kDrawerSocket, kCancelSocket);
        return 2;
    }
    // Gone with the thread that started it, even one that could not say so.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    return ServeDrawings(kDrawerSocket, kCancelSocket);
}
