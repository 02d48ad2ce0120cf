/*
 * Runs glyph drawings in a child drawer process over two Unix socket pairs: one for draw requests
 * and replies, one for cancels. Tile and Coarse build a DrawMessage. Ask numbers it, starts the
 * drawer when none runs and sends the message, and tries once more with a fresh drawer when the
 * send fails. Await then polls for the reply, sends the image when the drawer lacks it, and kills
 * the drawer on a cancel past its grace, on CPU or wall time past their limits, or on a malformed
 * reply. Stop resets fd_, cancelFd_ and pid_ together, so the next Ask starts the drawer again.
 */
#include "platform/gfx/drawer/drawer_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/gfx/drawer/drawer_channel.h"
#include "platform/gfx/drawer/drawer_main.h"

// The environment passed unchanged to the spawned drawer.
extern char** environ;

namespace platform::gfx::drawer {

namespace {

// How often a wait for a reply looks at the job's flag and the drawer's CPU.
constexpr std::chrono::milliseconds kLookEvery{10};
// How long a drawer started may take to say which messages it reads.
constexpr std::chrono::milliseconds kHelloWait{10'000};

// Formats "what: message" for an errno value, as kept in startError_.
std::string SystemError(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// `fd` moved above the descriptors the drawer's sockets take, so that
// placing one cannot close the other; -1 when it could not be.
int MovedAbove(int fd) {
    // A low descriptor can be overwritten by the other socket's dup2 in Spawn: for example, a
    // cancels end on 3 would be closed when drawings is placed there, before it is placed itself.
    if (fd > kCancelSocket) return fd;
    // Takes the lowest free descriptor from kCancelSocket + 1 (5) up and keeps it close-on-exec;
    // the original is closed either way, so -1 leaves nothing open.
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kCancelSocket + 1);
    close(fd);
    return moved;
}

DrawMessage MessageOf(const Image& image, DrawingKind kind, RenderQuality quality) {
    // Sets the fields both kinds share; Ask numbers the drawing later, and dest and area stay zero
    // for a Coarse.
    DrawMessage asked;
    asked.image = image.Serial();
    asked.kind = kind;
    asked.antialias = quality.antialias, asked.sourceCopy = quality.sourceCopy;
    return asked;
}

DrawMessage TileMessage(const Image& image, const RectF& dest, const QRect& area, RenderQuality quality) {
    DrawMessage asked = MessageOf(image, DrawingKind::Tile, quality);
    asked.dest = dest;
    asked.area[0] = area.x(), asked.area[1] = area.y(), asked.area[2] = area.width(), asked.area[3] = area.height();
    return asked;
}

// Whether a reply's size is one the drawing asked for can have.
bool SizeFits(const ReplyMessage& reply, const DrawMessage& asked) {
    // An exact tile must be the area's size (area 256x128 needs width 256 and height 128); a
    // coarse one may be 0 to kMaxCoarseSide on each side; every other kind carries no pixels.
    if (reply.kind == ReplyKind::Exact) return reply.width == asked.area[2] && reply.height == asked.area[3];
    if (reply.kind == ReplyKind::Coarse)
        return reply.width >= 0 && reply.height >= 0 && reply.width <= kMaxCoarseSide && reply.height <= kMaxCoarseSide;
    return reply.width == 0 && reply.height == 0;
}

}  // namespace

DrawerProcess::~DrawerProcess() { Stop(); }

std::optional<GlyphLayer> DrawerProcess::Tile(const Image& image, const RectF& dest, const QRect& area,
                                              RenderQuality quality, const CancelFlag& cancel,
                                              const DrawerLimits& limits) {
    // Nothing to draw, so an empty layer is returned and no drawer is started.
    if (cancel.Cancelled() || area.isEmpty()) return GlyphLayer{};
    Answer answer = Ask(image, TileMessage(image, dest, area, quality), cancel, limits);
    switch (answer.outcome) {
    case Outcome::NotStarted:
    // nullopt tells the caller to draw in this process.
    case Outcome::NotHere: return std::nullopt;
    case Outcome::Cancelled: return GlyphLayer{};
    // A drawer stopped for its limits gives a coarse layer with no pixels, the same as a tile past
    // its bound.
    case Outcome::Stopped: return GlyphLayer{LayerKind::Coarse, {}, {}};
    case Outcome::Replied: break;
    }
    switch (answer.reply.kind) {
    case ReplyKind::Exact: return GlyphLayer{LayerKind::Exact, std::move(answer.pixels), QRectF(area)};
    case ReplyKind::PastBound: return GlyphLayer{LayerKind::Coarse, {}, {}};
    // Any other reply kind, Cancelled included, gives an empty layer.
    default: return GlyphLayer{};
    }
}

std::optional<CoarseGlyph> DrawerProcess::Coarse(const Image& image, RenderQuality quality, const CancelFlag& cancel,
                                                 const DrawerLimits& limits) {
    if (cancel.Cancelled()) return CoarseGlyph{};
    Answer answer = Ask(image, MessageOf(image, DrawingKind::Coarse, quality), cancel, limits);
    switch (answer.outcome) {
    case Outcome::NotStarted:
    case Outcome::NotHere: return std::nullopt;
    case Outcome::Cancelled: return CoarseGlyph{};
    // A drawing stopped for its limits gives the image's BlankCoarseGlyph.
    case Outcome::Stopped: return BlankCoarseGlyph(image);
    case Outcome::Replied: break;
    }
    // A reply of any kind but Coarse gives an empty glyph.
    if (answer.reply.kind != ReplyKind::Coarse) return CoarseGlyph{};
    const double* ink = answer.reply.rect;
    return CoarseGlyph{std::move(answer.pixels), RectD{ink[0], ink[1], ink[2], ink[3]}};
}

// A drawer that went between two drawings (killed, or gone for its own
// reasons) is found when the drawing is sent, and started anew once.
DrawerProcess::Answer DrawerProcess::Ask(const Image& image, DrawMessage asked, const CancelFlag& cancel,
                                         const DrawerLimits& limits) {
    // Both attempts send this same number, so a cancel matches whichever drawer is running it.
    asked.drawing = ++drawings_;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A failed start ends the attempt at once, and Start leaves startError_ set.
        if (pid_ == 0 && !Start()) return {};
        if (SendDraw(asked)) return Await(image, asked, cancel, limits);
        // A failed send means the drawer has gone; Stop reaps it, so the second pass starts a new
        // one.
        Stop();
    }
    // After two failed sends the result is Stopped, so callers give a coarse result instead of
    // drawing here.
    return {Outcome::Stopped, {}, {}};
}

DrawerProcess::Answer DrawerProcess::Await(const Image& image, const DrawMessage& asked, const CancelFlag& cancel,
                                           const DrawerLimits& limits) {
    const Channel channel(fd_);
    // The drawer's CPU is counted from here, so only the work done since this drawing was sent
    // counts against limits.work.
    const std::chrono::nanoseconds start = DrawerCpu();
    const auto startedAt = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> cancelledAt;
    for (;;) {
        // Waiting at most kLookEvery means the cancel flag and the limits are checked about every
        // 10 ms while the drawer works.
        if (channel.Readable(kLookEvery)) {
            Tag tag{};
            ReplyMessage reply;
            // A wrong tag or a short read leaves the stream out of step, so the loop breaks out to
            // Stop.
            if (!channel.ReceivePlain(tag) || tag != Tag::Reply || !channel.ReceivePlain(reply)) break;
            // The drawer stays running, and the caller draws in this process.
            if (reply.kind == ReplyKind::ImageChanged) return {Outcome::NotHere, {}, {}};
            if (reply.kind == ReplyKind::ImageMissing) {
                // Sends the image and then the same Draw again, and the loop goes back to waiting
                // for the new reply.
                if (!SendImage(image) || !SendDraw(asked)) break;
                continue;
            }
            // A size the drawing cannot have, or pixels cut short, breaks out to Stop.
            std::optional<QImage> pixels = ReceivePixels(reply, asked);
            if (!pixels) break;
            return {Outcome::Replied, reply, std::move(*pixels)};
        }
        if (cancel.Cancelled()) {
            // At the first sight of the cancelled flag, the drawing's number goes once on the
            // cancel socket, and the grace is timed from then.
            if (!cancelledAt) {
                cancelledAt = std::chrono::steady_clock::now();
                Channel(cancelFd_).SendPlain(CancelMessage{asked.drawing});
            } else if (std::chrono::steady_clock::now() - *cancelledAt > limits.cancelGrace) {
                Stop();
                return {Outcome::Cancelled, {}, {}};
            }
        }
        // Either limit ends the wait; with a work limit of 2 s, for example, a drawing that has
        // used 2.01 s of the drawer's CPU stops even if little wall time has passed.
        if (DrawerCpu() - start > limits.work || std::chrono::steady_clock::now() - startedAt > limits.wall) break;
    }
    Stop();
    // A cancel seen on the way out still reports Cancelled rather than Stopped.
    return {cancel.Cancelled() ? Outcome::Cancelled : Outcome::Stopped, {}, {}};
}

bool DrawerProcess::SendDraw(const DrawMessage& asked) {
    const Channel channel(fd_);
    // The tag goes first so that the drawer can tell which message follows.
    return channel.SendPlain(Tag::Draw) && channel.SendPlain(asked);
}

bool DrawerProcess::SendImage(const Image& image) {
    const Channel channel(fd_);
    const std::string& source = image.Source();
    const std::span<const uint8_t> bytes = image.KeptBytes();
    ImageMessage message;
    message.image = image.Serial();
    message.contentHash = image.ContentHash();
    message.contentSize = uint32_t(image.ContentSize());
    // A source longer than kMaxSourceBytes is cut to that length, and sourceBytes tells the drawer
    // how many bytes of it follow.
    message.sourceBytes = uint32_t(std::min<size_t>(source.size(), kMaxSourceBytes));
    message.readFromFile = image.ReadFromFile();
    // Sent in the order the drawer reads: tag, message, sourceBytes of the source, then the kept
    // bytes.
    return channel.SendPlain(Tag::Image) && channel.SendPlain(message) &&
           channel.Send({reinterpret_cast<const uint8_t*>(source.data()), message.sourceBytes}) &&
           channel.Send(bytes);
}

std::optional<QImage> DrawerProcess::ReceivePixels(const ReplyMessage& reply, const DrawMessage& asked) {
    if (!SizeFits(reply, asked)) return std::nullopt;
    // A zero-sized reply, such as an empty coarse drawing, has no pixel bytes to read.
    if (reply.width == 0 || reply.height == 0) return QImage();
    // This format takes 4 bytes per pixel with no row padding, so a 256x128 reply reads 131072
    // bytes straight into the image.
    QImage pixels(reply.width, reply.height, QImage::Format_ARGB32_Premultiplied);
    // A null image or a short read gives nullopt.
    if (pixels.isNull() || !Channel(fd_).Receive({pixels.bits(), size_t(pixels.sizeInBytes())})) return std::nullopt;
    return pixels;
}

std::chrono::nanoseconds DrawerProcess::DrawerCpu() const {
    timespec t{};
    // A clock that fails to read gives zero.
    if (clock_gettime(cpuClock_, &t) != 0) return {};
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The drawer's ends of its two sockets become kDrawerSocket and
// kCancelSocket; its other descriptors close at exec, as every one of ours
// is opened close-on-exec.
bool DrawerProcess::Start() {
    // Cleared so that a start that succeeds leaves no old error in StartError.
    startError_.clear();
    int drawings[2] = {-1, -1}, cancels[2] = {-1, -1};
    int spawned = 0;
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, drawings) != 0 ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, cancels) != 0)
        spawned = errno;
    else {
        // MovedAbove gives -1 when it fails, and Spawn reports that as EMFILE.
        spawned = Spawn(MovedAbove(drawings[1]), MovedAbove(cancels[1]));
        // Spawn closes both ends whatever its result, so they are marked gone here.
        drawings[1] = cancels[1] = -1;  // closed by Spawn
    }
    if (spawned != 0) {
        for (const int fd : {drawings[0], drawings[1], cancels[0], cancels[1]})
            if (fd >= 0) close(fd);
        startError_ = SystemError(program_.c_str(), spawned);
        return false;
    }
    fd_ = drawings[0], cancelFd_ = cancels[0];
    // Without the drawer's CPU clock, the work limit measures monotonic time, so it counts wall
    // time instead of the drawer's CPU.
    if (clock_getcpuclockid(pid_, &cpuClock_) != 0) cpuClock_ = CLOCK_MONOTONIC;
    // A drawer that does not give this build's hello within kHelloWait is killed and not used.
    if (SaysHello()) return true;
    Stop();
    startError_ = program_.string() + ": not the drawer of this program's build";
    return false;
}

bool DrawerProcess::SaysHello() const {
    const Channel channel(fd_);
    Tag tag{};
    HelloMessage hello;
    if (!channel.Readable(kHelloWait) || !channel.ReceivePlain(tag) || tag != Tag::Hello ||
        !channel.ReceivePlain(hello))
        return false;
    // The version and all three sizes must match, so a drawer built with other message layouts is
    // refused.
    return hello == ThisHello();
}

// Starts the drawer with `drawings` and `cancels` as its two sockets, and
// closes them here; an errno value when it could not.
int DrawerProcess::Spawn(int drawings, int cancels) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, drawings, kDrawerSocket);
    posix_spawn_file_actions_adddup2(&actions, cancels, kCancelSocket);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    // The child starts with an empty signal mask, so signals this thread blocks stay open in the
    // drawer.
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    const std::string program = program_.string();
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(kServeArgument), nullptr};
    // An end that could not be moved fails as EMFILE, without a spawn.
    const int spawned = drawings < 0 || cancels < 0
                            ? EMFILE
                            : posix_spawn(&pid_, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // Our copies of the drawer's ends close here; the child works on its dup2'd ones.
    for (const int fd : {drawings, cancels})
        if (fd >= 0) close(fd);
    // A pid_ of 0 marks that no drawer runs, which Ask and Stop both test.
    if (spawned != 0) pid_ = 0;
    return spawned;
}

void DrawerProcess::Stop() {
    // Both sockets close before the kill, then the drawer is reaped so that no zombie remains.
    for (int* fd : {&fd_, &cancelFd_}) {
        if (*fd >= 0) close(*fd);
        *fd = -1;
    }
    if (pid_ == 0) return;
    kill(pid_, SIGKILL);
    // waitpid is retried when a signal interrupts it.
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    pid_ = 0;
}

}  // namespace platform::gfx::drawer
