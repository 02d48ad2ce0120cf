// kelv-glyph-drawer: draws glyphs for the program that starts it
// (drawer_process.h), on the socket it is given.

#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>

#include <cstdio>
#include <cstring>

#include "platform/gfx/drawer/drawer_main.h"
#include "platform/gfx/drawer/drawer_service.h"

namespace {

// A drawing's clip masks and layers are made and freed again and again. On
// fresh pages each time (an allocation past glibc's moving threshold mapped
// anew, or the heap given back and grown again) they cost a clip-heavy
// drawing more in page faults than its drawing: kept, they are reused.
constexpr int kMappedAllocationBytes = 32 << 20;  // glibc's largest threshold
constexpr int kKeptFreeBytes = 64 << 20;  // glibc's largest when it moves the threshold itself

}  // namespace

int main(int argc, char** argv) {
    using namespace platform::gfx::drawer;
    if (argc != 2 || std::strcmp(argv[1], kServeArgument) != 0) {
        std::fprintf(stderr,
                     "usage: kelv-glyph-drawer %s (started by the program, its socket on descriptor %d, "
                     "its cancels on %d)\n",
                     kServeArgument, kDrawerSocket, kCancelSocket);
        return 2;
    }
    mallopt(M_MMAP_THRESHOLD, kMappedAllocationBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
    // Gone with the thread that started it, even one that could not say so.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    return ServeDrawings(kDrawerSocket, kCancelSocket);
}
