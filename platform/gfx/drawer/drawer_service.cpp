/*
 * Runs the drawer's side of the protocol. It sends a hello, then reads tagged messages in a loop:
 * it keeps the images that Image messages carry, and it answers each Draw message with one Reply,
 * followed by pixels when there are any. A detached thread reads cancel messages from the second
 * socket and reaches the drawing in progress through a shared Running, whose lock guards the
 * pointer to that drawing's CancelFlag. Begin and End bracket each drawing. When the cancel socket
 * closes, the running drawing and every later one are cancelled.
 */
#include "platform/gfx/drawer/drawer_service.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/drawer/drawer_channel.h"
#include "platform/gfx/drawer/drawer_messages.h"
#include "platform/gfx/drawer/kept_images.h"
#include "platform/gfx/qt/glyph_layer.h"

namespace platform::gfx::drawer {

namespace {

// The exit status when a message cannot be sent or read, or when its tag or fields are not
// accepted. Run returns 0 only when the program closes the socket.
constexpr int kProtocolError = 1;

// A drawing's result as a reply: its header and pixels.
struct Drawn {
    ReplyMessage reply;
    QImage pixels;
};

// An exact layer sends its pixels with their size. A coarse layer here means the work bound was
// passed, so it is sent as PastBound without pixels. A cancelled layer falls out of the switch to
// a default reply with no pixels.
Drawn TileReply(GlyphLayer layer) {
    switch (layer.kind) {
    case LayerKind::Exact:
        return {{{}, layer.image.width(), layer.image.height(), ReplyKind::Exact}, std::move(layer.image)};
    case LayerKind::Coarse: return {{{}, 0, 0, ReplyKind::PastBound}, {}};
    case LayerKind::Cancelled: break;
    }
    return {{}, {}};
}

// A cancel seen after the coarse drawing returns gives an empty reply instead of the image.
// Otherwise the ink rectangle and the image size go in the header.
Drawn CoarseReply(CoarseGlyph coarse, const CancelFlag& cancel) {
    if (cancel.Cancelled()) return {};
    const RectD& ink = coarse.ink;
    return {{{ink.left, ink.top, ink.right, ink.bottom}, coarse.image.width(), coarse.image.height(), ReplyKind::Coarse},
            std::move(coarse.image)};
}

Drawn Draw(const Image& image, const DrawMessage& asked, const CancelFlag& cancel) {
    // Both quality flags arrive as integers, and any nonzero value counts as set.
    const RenderQuality quality{asked.antialias != 0, asked.sourceCopy != 0};
    if (asked.kind == DrawingKind::Coarse) return CoarseReply(DrawCoarseGlyph(image, quality, cancel), cancel);
    // area holds x, y, width and height in that order; Valid has already refused a negative width
    // or height.
    const QRect area(asked.area[0], asked.area[1], asked.area[2], asked.area[3]);
    return TileReply(DrawExactTile(image, asked.dest, area, quality, cancel));
}

// The drawing running, for the thread that reads the cancels.
class Running {
public:
    // Records the drawing number and its flag before drawing starts. If the cancel socket has
    // already closed, the flag is set at once, so the drawing stops at its first check.
    void Begin(uint64_t drawing, CancelFlag& cancel) {
        const std::lock_guard lock(mutex_);
        drawing_ = drawing, cancel_ = &cancel;
        if (programGone_) cancel.Cancel();
    }
    void End() {
        const std::lock_guard lock(mutex_);
        cancel_ = nullptr;
    }
    // The match on the drawing number means a cancel that arrives after its drawing ended, or
    // before its drawing began, sets no flag.
    void Cancel(uint64_t drawing) {
        const std::lock_guard lock(mutex_);
        if (cancel_ && drawing_ == drawing) cancel_->Cancel();
    }
    // The program has gone: whatever runs, or comes, stops.
    void CancelAll() {
        const std::lock_guard lock(mutex_);
        programGone_ = true;
        if (cancel_) cancel_->Cancel();
    }

private:
    // Guards the three fields below, which both the cancel thread and the serving thread touch.
    std::mutex mutex_;
    uint64_t drawing_ = 0;
    // Points at the CancelFlag on TakeDraw's stack, so it is set only between Begin and End; End
    // clears it under the lock before that flag goes out of scope.
    CancelFlag* cancel_ = nullptr;
    bool programGone_ = false;
};

class Service {
public:
    Service(int fd, int cancelFd) : channel_(fd) {
        // Left to run until the process ends, as it waits on its socket for
        // good; it shares what it cancels, which outlives the service.
        std::thread([running = running_, cancelFd] { ReadCancels(*running, cancelFd); }).detach();
    }

    int Run() {
        // The Hello tag and this drawer's hello must both go out before anything is read. Failing
        // either ends the service with the protocol error status.
        if (!channel_.SendPlain(Tag::Hello) || !channel_.SendPlain(ThisHello())) return kProtocolError;
        for (;;) {
            Tag tag{};
            if (!channel_.ReceivePlain(tag)) return 0;  // the program closed the socket
            // A tag other than Image or Draw leaves read false and ends the service, as does a
            // known tag whose message fails to read.
            bool read = false;
            if (tag == Tag::Image) read = TakeImage();
            if (tag == Tag::Draw) read = TakeDraw();
            if (!read) return kProtocolError;
        }
    }

private:
    // Blocks on the cancel socket. Any failed read, including the program closing the socket,
    // reaches CancelAll, so no drawing keeps running for a program that has gone.
    static void ReadCancels(Running& running, int cancelFd) {
        const Channel cancels(cancelFd);
        for (CancelMessage cancel; cancels.ReceivePlain(cancel);) running.Cancel(cancel.drawing);
        running.CancelAll();
    }

    bool TakeImage() {
        ImageMessage message;
        if (!channel_.ReceivePlain(message) || message.sourceBytes > kMaxSourceBytes ||
            message.contentSize > kMaxPictureFileBytes)
            return false;
        // The buffer is sized before the read, and its length is already capped by
        // kMaxSourceBytes.
        std::string source(message.sourceBytes, '\0');
        if (!channel_.Receive({reinterpret_cast<uint8_t*>(source.data()), source.size()})) return false;
        // Here the source string is a path, and the file is read on this side. It is kept only if
        // its size and hash match what the program sent; otherwise an Image without content is
        // kept, so later draws of this serial reply ImageChanged.
        if (message.readFromFile) {
            Image image{std::filesystem::path(source)};
            const bool same = image.ContentSize() == message.contentSize && image.ContentHash() == message.contentHash;
            images_.Keep(message.image, same ? std::move(image) : Image());
            return true;
        }
        // Otherwise exactly contentSize bytes follow the source, already capped by
        // kMaxPictureFileBytes. A serial that is already kept keeps its first image, because Keep
        // ignores repeats.
        std::vector<uint8_t> bytes(message.contentSize);
        if (!channel_.Receive(bytes)) return false;
        images_.Keep(message.image, Image::FromBytes(bytes, std::move(source)));
        return true;
    }

    // A Draw message that fails Valid ends the service. A missing image or one without content is
    // answered with a reply, and the loop goes on.
    bool TakeDraw() {
        DrawMessage asked;
        if (!channel_.ReceivePlain(asked) || !Valid(asked)) return false;
        // Find also moves the image to the front as the latest used.
        const std::shared_ptr<const Image> image = images_.Find(asked.image);
        if (!image) return SendReply({{{}, 0, 0, ReplyKind::ImageMissing}, {}});
        if (!image->HasContent()) return SendReply({{{}, 0, 0, ReplyKind::ImageChanged}, {}});
        CancelFlag cancel;
        // Begin comes before the drawing and End after it, so the cancel thread never reaches the
        // flag once TakeDraw has returned.
        running_->Begin(asked.drawing, cancel);
        const Drawn drawn = Draw(*image, asked, cancel);
        running_->End();
        return SendReply(drawn);
    }

    // Only the two known kinds pass. The area's width and height must not be negative; the area is
    // checked for coarse drawings too, although only tiles read it.
    static bool Valid(const DrawMessage& asked) {
        const bool known = asked.kind == DrawingKind::Tile || asked.kind == DrawingKind::Coarse;
        return known && asked.area[2] >= 0 && asked.area[3] >= 0;
    }

    // Pixels follow the header only when the image is not null, and the header already carries
    // their width and height.
    bool SendReply(const Drawn& drawn) {
        if (!channel_.SendPlain(Tag::Reply) || !channel_.SendPlain(drawn.reply)) return false;
        if (drawn.pixels.isNull()) return true;
        return channel_.Send({drawn.pixels.constBits(), size_t(drawn.pixels.sizeInBytes())});
    }

    Channel channel_;
    KeptImages images_;
    const std::shared_ptr<Running> running_ = std::make_shared<Running>();
};

}  // namespace

// The Service lives only for this call. Its cancel thread keeps running after the call returns.
int ServeDrawings(int fd, int cancelFd) { return Service(fd, cancelFd).Run(); }

}  // namespace platform::gfx::drawer
