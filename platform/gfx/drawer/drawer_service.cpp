#include "platform/gfx/drawer/drawer_service.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/drawer/drawer_channel.h"
#include "platform/gfx/drawer/drawer_messages.h"
#include "platform/gfx/drawer/kept_images.h"
#include "platform/gfx/qt/glyph_layer.h"

namespace platform::gfx::drawer {

namespace {

constexpr int kProtocolError = 1;

// A drawing's result as a reply: its header and pixels.
struct Drawn {
    ReplyMessage reply;
    QImage pixels;
};

Drawn TileReply(GlyphLayer layer) {
    switch (layer.kind) {
    case LayerKind::Exact:
        return {{{}, layer.image.width(), layer.image.height(), ReplyKind::Exact}, std::move(layer.image)};
    case LayerKind::Coarse: return {{{}, 0, 0, ReplyKind::PastBound}, {}};
    case LayerKind::Cancelled: break;
    }
    return {{}, {}};
}

Drawn CoarseReply(CoarseGlyph coarse, const CancelFlag& cancel) {
    if (cancel.Cancelled()) return {};
    const RectD& ink = coarse.ink;
    return {{{ink.left, ink.top, ink.right, ink.bottom}, coarse.image.width(), coarse.image.height(), ReplyKind::Coarse},
            std::move(coarse.image)};
}

Drawn Draw(const Image& image, const DrawMessage& asked, const CancelFlag& cancel) {
    const RenderQuality quality{asked.antialias != 0, asked.sourceCopy != 0};
    if (asked.kind == DrawingKind::Coarse) return CoarseReply(DrawCoarseGlyph(image, quality, cancel), cancel);
    const QRect area(asked.area[0], asked.area[1], asked.area[2], asked.area[3]);
    return TileReply(DrawExactTile(image, asked.dest, area, quality, cancel));
}

class Service {
public:
    explicit Service(int fd) : channel_(fd), fd_(fd) {}

    int Run() {
        for (;;) {
            Tag tag{};
            if (!channel_.ReceivePlain(tag)) return 0;  // the program closed the socket
            bool read = true;
            switch (tag) {
            case Tag::Cancel: break;  // for a drawing already answered
            case Tag::Image: read = TakeImage(); break;
            case Tag::Draw: read = TakeDraw(); break;
            default: read = false;
            }
            if (!read) return kProtocolError;
        }
    }

private:
    bool TakeImage() {
        ImageMessage message;
        if (!channel_.ReceivePlain(message) || message.sourceBytes > kMaxSourceBytes ||
            message.fileBytes > kMaxPictureFileBytes)
            return false;
        std::string source(message.sourceBytes, '\0');
        std::vector<uint8_t> bytes(message.fileBytes);
        if (!channel_.Receive({reinterpret_cast<uint8_t*>(source.data()), source.size()}) ||
            !channel_.Receive(bytes))
            return false;
        images_.Keep(message.image, Image::FromBytes(bytes, std::move(source)));
        return true;
    }

    bool TakeDraw() {
        DrawMessage asked;
        if (!channel_.ReceivePlain(asked) || !Valid(asked)) return false;
        const std::shared_ptr<const Image> image = images_.Find(asked.image);
        if (!image) return SendReply({{{}, 0, 0, ReplyKind::ImageMissing}, {}});
        bool peerGone = false;
        Drawn drawn = DrawWatched(*image, asked, peerGone);
        return !peerGone && SendReply(drawn);
    }

    static bool Valid(const DrawMessage& asked) {
        const bool known = asked.kind == DrawingKind::Tile || asked.kind == DrawingKind::Coarse;
        return known && asked.area[2] >= 0 && asked.area[3] >= 0;
    }

    // Draws on a thread of its own while this one reads the socket: a
    // Cancel (or the program's end) stops the drawing at its next check.
    Drawn DrawWatched(const Image& image, const DrawMessage& asked, bool& peerGone) {
        CancelFlag cancel;
        Drawn drawn;
        const int done = eventfd(0, EFD_CLOEXEC);
        {
            std::jthread drawing([&] {
                drawn = Draw(image, asked, cancel);
                const uint64_t one = 1;
                [[maybe_unused]] const ssize_t told = write(done, &one, sizeof one);
            });
            WatchUntilDone(done, cancel, peerGone);
        }
        close(done);
        return drawn;
    }

    void WatchUntilDone(int done, CancelFlag& cancel, bool& peerGone) {
        for (;;) {
            // Once the program has gone, only the drawing's end is awaited.
            std::array<pollfd, 2> watched{pollfd{done, POLLIN, 0}, pollfd{fd_, POLLIN, 0}};
            if (poll(watched.data(), peerGone ? 1 : 2, -1) < 0) continue;
            if (watched[0].revents) return;
            if (!watched[1].revents) continue;
            Tag tag{};
            // Only a Cancel may come while a drawing runs.
            peerGone = !channel_.ReceivePlain(tag) || tag != Tag::Cancel;
            cancel.Cancel();
        }
    }

    bool SendReply(const Drawn& drawn) {
        if (!channel_.SendPlain(Tag::Reply) || !channel_.SendPlain(drawn.reply)) return false;
        if (drawn.pixels.isNull()) return true;
        return channel_.Send({drawn.pixels.constBits(), size_t(drawn.pixels.sizeInBytes())});
    }

    Channel channel_;
    int fd_;
    KeptImages images_;
};

}  // namespace

int ServeDrawings(int fd) { return Service(fd).Run(); }

}  // namespace platform::gfx::drawer
