// Reads its bytes as clip operations (areas combined by each mode, meta
// steps, moves, saves and restores, and fills, region frames and bitmaps
// under the clips) and draws them exactly, as a glyph's layer is drawn, at a
// few small destinations, over the whole device and over a part, each
// drawing checked against a job on a fake clock that passes the work bound
// after kMostChecks checks: bounded per input. It stops when a drawing
// differs from the same drawing again, when a compact picture of the same
// shapes draws otherwise, when a drawing cancelled at a check goes past it,
// or when the picture's shared clip plan is asked for what it does not hold.

#include <QImage>
#include <QPainter>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/compact_picture.h"
#include "platform/gfx/draw_meter.h"
#include "platform/gfx/emf/region_frame.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/qt/cached_paths.h"
#include "platform/gfx/qt/exact_drawing.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/step_clock.h"

using namespace platform::gfx;

namespace {

constexpr size_t kMostOperations = 4096;
constexpr int kMostPoints = 256;
constexpr int kMostFrameRects = 16;
constexpr int kMostGridFrameRects = 64;
constexpr int kMostBitmapSide = 16;
const RectD kFrame{0, 0, 100, 100};
const RectD kEverywhere{-1600, -1600, 1700, 1700};
// The sides of the square destinations drawn at.
constexpr int kDestinationSides[] = {16, 64, 128};
// The checks after which a drawing passes the work bound on the fake clock.
constexpr int kMostChecks = 4096;

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    // A coordinate of the frame and round it, now and then one far out.
    double Coordinate() {
        const uint8_t b = Next();
        return b == 255 ? 2e9 : b == 254 ? -2e9 : double(b) - 64;
    }

private:
    const uint8_t* data_;
    size_t size_, at_ = 0;
};

Path AreaOf(Bytes& bytes) {
    Path path;
    const uint8_t kind = bytes.Next();
    if (kind % 3 == 0) return BoxPath({bytes.Coordinate(), bytes.Coordinate(), bytes.Coordinate(), bytes.Coordinate()});
    const int points = 3 + bytes.Next() % kMostPoints;
    const bool curved = kind % 3 == 2;
    path.MoveTo({bytes.Coordinate(), bytes.Coordinate()});
    for (int i = 1; i < points; ++i) {
        const PointD p{double(i * 100 / points), i % 2 ? 95.0 - bytes.Next() % 8 : 5.0 + bytes.Next() % 8};
        const PointD q = kind % 2 ? PointD{p.y, p.x} : p;
        if (curved)
            path.CubicTo({q.x, 0}, {0, q.y}, q);
        else
            path.LineTo(q);
    }
    path.Close();
    return path;
}

// A region of a few rectangles and the frame FrameRgn paints round it,
// exact or now and then on a grid: a budget of no steps sends it there.
Path FrameOf(Bytes& bytes) {
    std::vector<emf::RectL> rects(1 + bytes.Next() % kMostFrameRects);
    for (emf::RectL& r : rects) {
        r.left = int32_t(bytes.Coordinate()), r.top = int32_t(bytes.Coordinate());
        r.right = r.left + bytes.Next(), r.bottom = r.top + bytes.Next();
    }
    const PointD size{double(1 + bytes.Next() % 8), double(1 + bytes.Next() % 8)};
    if (bytes.Next() % 4) return emf::RegionFrame(rects, size);
    return emf::RegionFrame(rects, size, emf::FrameBudget{.rects = size_t(1 + bytes.Next() % kMostGridFrameRects)});
}

// A small bitmap placed by a scale and a move, now and then far out or huge.
std::shared_ptr<const PlacedBitmap> BitmapOf(Bytes& bytes) {
    auto pixels = std::make_shared<BitmapPixels>();
    pixels->width = 1 + bytes.Next() % kMostBitmapSide;
    pixels->height = 1 + bytes.Next() % kMostBitmapSide;
    pixels->argb.assign(size_t(pixels->width) * size_t(pixels->height), 0xff204080u);
    const double scale = bytes.Next() == 255 ? 1e6 : 0.25 * (1 + bytes.Next() % 32);
    const Affine place{scale, 0, 0, scale, bytes.Coordinate(), bytes.Coordinate()};
    return std::make_shared<PlacedBitmap>(PlacedBitmap{pixels, place, BitmapBlend(bytes.Next() % 4)});
}

Picture PictureOf(Bytes& bytes) {
    Picture picture{kFrame, {}};
    Clip clip;
    std::vector<Clip> saved;
    for (size_t n = 0; n < kMostOperations && bytes.More(); ++n) {
        switch (bytes.Next() % 10) {
        case 0: {
            const auto op = ClipOp(bytes.Next() % 4);
            const FillRule rule = bytes.Next() % 2 ? FillRule::EvenOdd : FillRule::NonZero;
            clip = clip.Combined(op, AreaOf(bytes), rule, kEverywhere);
            break;
        }
        case 1: clip = clip.WithMeta(); break;
        case 2: clip = clip.Moved({bytes.Coordinate(), bytes.Coordinate()}); break;
        case 3: saved.push_back(clip); break;
        case 4:
            if (!saved.empty()) clip = saved.back(), saved.pop_back();
            break;
        case 5: clip = clip.Reset(); break;
        case 6: picture.shapes.push_back({AreaOf(bytes), Fill{}, std::nullopt, clip}); break;
        case 7: picture.shapes.push_back({FrameOf(bytes), Fill{}, std::nullopt, clip}); break;
        case 8: picture.shapes.push_back({Path{}, std::nullopt, std::nullopt, clip, BitmapOf(bytes)}); break;
        default: picture.shapes.push_back({BoxPath(kFrame), Fill{}, std::nullopt, clip});
        }
    }
    return picture;
}

void Check(bool holds) {
    if (!holds) std::abort();
}

QImage Transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A drawing on a device `size` pixels large at `origin` on the destination,
// checked against a job whose flag is set at the clock's reading `cancelAt`.
struct Drawn {
    QImage image;
    bool stopped = false;
    int readings = 0;
};
template <typename Draw>
Drawn Checked(QSize size, int cancelAt, Draw&& draw) {
    CancelFlag cancel;
    StepClock clock(kWorkBound / kMostChecks, [&](int reading) {
        if (reading == cancelAt) cancel.Cancel();
    });
    Drawn drawn{Transparent(size)};
    {
        const CheckedDrawing checked(cancel, clock);
        QPainter painter(&drawn.image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        drawn.stopped = checked.Cancelled() || checked.PastBound();
    }
    drawn.readings = clock.Readings();
    return drawn;
}

Affine Moved(Affine t, QPoint by) {
    t.dx -= by.x(), t.dy -= by.y();
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, size);
    const Picture picture = PictureOf(bytes);
    // As an image does at load: the plan made whole and shared.
    picture.SharedClipPlan()->Share();
    const std::optional<CompactPicture> compact = CompactPicture::From(picture);
    const std::unique_ptr<CachedPaths> paths = compact ? std::make_unique<CachedPaths>(*compact) : nullptr;
    const int cancelAt = 2 + int(size % kMostChecks);
    for (int side : kDestinationSides) {
        const Affine toDest{side / 100.0, 0, 0, side / 100.0, 0, 0};
        for (const QRect& device : {QRect(0, 0, side, side), QRect(side / 4, side / 3, side / 2, side / 2)}) {
            const Affine toDevice = Moved(toDest, device.topLeft());
            auto played = [&](QPainter& painter) { DrawExactly(painter, picture, toDevice); };
            const Drawn once = Checked(device.size(), 0, played), again = Checked(device.size(), 0, played);
            Check(once.image == again.image && once.readings == again.readings);
            if (paths && !once.stopped) {
                const Drawn cached =
                    Checked(device.size(), 0, [&](QPainter& painter) { paths->Draw(painter, ToQTransform(toDevice)); });
                Check(cached.stopped || cached.image == once.image);
            }
            // Cancelled at a reading before its last: the drawing reads the clock no more.
            if (once.stopped || cancelAt >= once.readings) continue;
            const Drawn cancelled = Checked(device.size(), cancelAt, played);
            Check(cancelled.stopped && cancelled.readings == cancelAt);
        }
    }
    return 0;
}
