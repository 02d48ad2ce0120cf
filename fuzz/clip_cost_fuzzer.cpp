// Reads its bytes as clip operations (areas combined by each mode, meta
// steps, moves, saves and restores, and fills, region frames and bitmaps
// under the clips), draws them at a few destinations, and stops when the
// work the clips' drawing reports and what the model charges part: the
// passes and masks rasterized on the pixel route, the mask pixels worked
// (never more than charged, nor much less), and the pairs the path booleans
// may cross.

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/gfx/clip_cost.h"
#include "platform/gfx/clip_plan.h"
#include "platform/gfx/draw_model.h"
#include "platform/gfx/emf/region_frame.h"
#include "platform/gfx/kept_masks.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/qt/qt_path.h"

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
// The most mask pixels the clips may be charged at a destination.
constexpr double kMostChargedPixels = 4e6;
// How many times the mask pixels worked the model may charge, besides
// rounding: it takes an area's mask to fill the box of its points on the
// device, where the device cuts the area first, so an area reaching past
// the device is charged more than it holds.
constexpr double kMostOvercharged = 32;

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

// Whether the model sends the picture past the drawing budget of a
// destination by far: a surface draws it reduced, and drawing it whole here
// would only spend the time limit of each input.
bool PastTheBudget(const Picture& picture, const Affine& toDevice, int side) {
    constexpr double kFar = 4;
    const DrawEstimate estimate =
        DrawModel::EstimateOf(DrawCost(picture, toDevice, false), toDevice, side, side,
                              [&](double cells) { return BandWalkOf(picture, toDevice, cells, side); });
    return estimate.Cells() > kFar * DrawBudget(side, side);
}

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, size);
    const Picture picture = PictureOf(bytes);
    for (int side : kDestinationSides) {
        const Affine toDevice{side / 100.0, 0, 0, side / 100.0, 0, 0};
        ClipPlan model(ClipsOf(picture.shapes), picture.InkReach());
        const ClipSetting charged = ClipSettingOf(picture.shapes, model, {500, 500});
        const PixelClipWork onPixels = PixelClipWorkOn(model, charged.underMasks, toDevice, side, side, {500, 500});
        if (onPixels.maskPixels > kMostChargedPixels || PastTheBudget(picture, toDevice, side)) return 0;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        {
            ClipSetter setter(painter, clips);
            for (const Shape& shape : picture.shapes) {
                setter.Set(shape.clip, ToQTransform(toDevice));
                const QPainterPath path = ToQPath(shape.path, FillRule::EvenOdd);
                setter.Paint(shape.bitmap ? InkBox{} : InkOf(path, nullptr), [&](QPainter& on) {
                    if (shape.fill) on.fillPath(path, Qt::black);
                    if (shape.bitmap) DrawBitmap(on, *shape.bitmap, on.transform());
                });
            }
            // One walk: the same steps, the same masks rasterized, and the
            // mask pixels charged no fewer than worked, nor many more
            // (kMostOvercharged, and a box's rounding each step).
            Check(setter.PixelPasses() == onPixels.passes);
            Check(setter.MasksRasterized() == onPixels.rasterized);
            const double worked = double(setter.PixelWork());
            const double rounding = 4.0 * (2 * side + 4) * double(onPixels.passes + onPixels.rasterized);
            Check(worked <= onPixels.maskPixels);
            Check(onPixels.maskPixels <= kMostOvercharged * worked + rounding);
        }
        Check(clips.CrossedPairs() == charged.crossedPairs);
    }
    return 0;
}
