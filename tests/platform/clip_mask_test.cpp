// Clips worked out on pixels as coverage masks against the same clips set
// on a painter as Qt paths: drawn either way, a clip must differ by rounding
// alone, except where two areas' edges cross one pixel, and must meet a
// clip set as paths without a seam.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegion>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/gfx/qt/clip_mask.h"
#include "platform/gfx/qt/qpainter_canvas.h"

namespace platform::gfx {
namespace {

constexpr int kSize = 64;
const QRect kDevice(0, 0, kSize, kSize);
// Levels a channel may differ by where the two routes both blend by the same
// coverage: each rounds once more than Qt does.
constexpr int kRounding = 2;

using Draw = std::function<void(QPainter&, const QTransform&)>;

QPainterPath Polygon(const QPolygonF& points, Qt::FillRule rule) {
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    path.setFillRule(rule);
    return path;
}

QPainterPath Triangle() { return Polygon({{5.3, 7.1}, {58.6, 12.4}, {20.2, 55.7}}, Qt::OddEvenFill); }

QPainterPath Ellipse() {
    QPainterPath path;
    path.addEllipse(QRectF(8.3, 10.6, 47.5, 39.2));
    return path;
}

// Goes right along one zigzag and back along another, crossing it at every turn.
QPainterPath Zigzag(Qt::FillRule rule) {
    constexpr int kTurns = 7;
    constexpr double kStep = 8.9;
    QPolygonF points;
    for (int k = 0; k < kTurns; ++k) points << QPointF(3.4 + kStep * k, k % 2 ? 47.3 : 5.8);
    for (int k = kTurns - 1; k >= 0; --k) points << QPointF(6.7 + kStep * k, k % 2 ? 12.6 : 58.1);
    return Polygon(points, rule);
}

// A pentagram: its middle is wound twice.
QPainterPath Star(Qt::FillRule rule) {
    constexpr int kPoints = 5;
    constexpr double kRadius = 28.3;
    QPolygonF points;
    for (int k = 0; k < kPoints; ++k) {
        const double angle = std::numbers::pi * (0.5 + 0.8 * k) + 0.07;
        points << QPointF(32.2 + kRadius * std::cos(angle), 31.7 - kRadius * std::sin(angle));
    }
    return Polygon(points, rule);
}

QPainterPath TwoFigures() {
    QPainterPath path = Polygon({{40.5, 3.3}, {61.2, 30.8}, {30.4, 40.1}}, Qt::WindingFill);
    path.addEllipse(QRectF(4.6, 28.2, 33.1, 30.4));
    return path;
}

// Drawn from its top left corner rightwards: Qt sets it as a clip rectangle.
QPainterPath Box() {
    QPainterPath path;
    path.addRect(QRectF(10.4, 12.6, 30.3, 20.5));
    return path;
}

struct Area {
    std::string name;
    QPainterPath path;
};

std::vector<Area> Areas() {
    return {{"triangle", Triangle()},
            {"ellipse", Ellipse()},
            {"zigzag odd-even", Zigzag(Qt::OddEvenFill)},
            {"zigzag winding", Zigzag(Qt::WindingFill)},
            {"star odd-even", Star(Qt::OddEvenFill)},
            {"star winding", Star(Qt::WindingFill)},
            {"two figures", TwoFigures()},
            {"box", Box()}};
}

// Colours and alpha varying from pixel to pixel.
QImage Background(QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(kSize, kSize, format);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            image.setPixel(x, y, qPremultiply(qRgba(x * 4, y * 4, 255 - (x + y) * 2, 96 + (x * y) % 160)));
    return image;
}

// A shape over most of the device, its edges slanted.
Draw FillCover(const QColor& color = QColor(20, 120, 200, 210)) {
    return [color](QPainter& painter, const QTransform&) {
        painter.fillPath(Polygon({{-3.3, 9.2}, {50.1, -4.6}, {67.4, 52.3}, {6.8, 66.1}}, Qt::OddEvenFill), color);
    };
}

enum class Route { Paths, Mask, Region };

// The route the pixels took before masks: the area's points rounded to whole
// pixels, made a region of the pixels whose centres it holds.
QRegion RoundedRegion(const QPainterPath& area) {
    QRegion region;
    for (const QPolygonF& figure : area.toSubpathPolygons())
        region = region.xored(QRegion(figure.toPolygon(), area.fillRule()));
    return region;
}

// `draw` on the background under the clip, set the given way.
QImage DrawnUnder(Route route, const QPainterPath& clip, const Draw& draw, bool antialias = true,
                  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver, QImage image = Background()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setCompositionMode(mode);
    switch (route) {
    case Route::Paths:
        painter.setClipPath(clip);
        draw(painter, QTransform());
        break;
    case Route::Mask: DrawUnderMask(painter, ClipMask::OfArea(clip, kDevice, antialias), kDevice, draw); break;
    case Route::Region:
        painter.setClipRegion(RoundedRegion(clip));
        draw(painter, QTransform());
        break;
    }
    return image;
}

int MaxDifference(const QImage& a, const QImage& b, const std::function<bool(int, int)>& counted = {}) {
    int most = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (counted && !counted(x, y)) continue;
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (int shift : {0, 8, 16, 24}) most = std::max(most, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
        }
    return most;
}

TEST(ClipMask, AnAreaDrawsAsTheSameClipPath) {
    for (const Area& area : Areas())
        for (bool antialias : {true, false}) {
            SCOPED_TRACE(area.name + (antialias ? " antialiased" : " aliased"));
            const QImage paths = DrawnUnder(Route::Paths, area.path, FillCover(), antialias);
            EXPECT_LE(MaxDifference(DrawnUnder(Route::Mask, area.path, FillCover(), antialias), paths), kRounding);
            // The comparison tells the rounded region apart from the paths.
            if (antialias && area.name != "box") {
                EXPECT_GT(MaxDifference(DrawnUnder(Route::Region, area.path, FillCover(), antialias), paths), 64);
            }
        }
}

TEST(ClipMask, HoldsCoverageOnlyWithinTheAreasBox) {
    for (const Area& area : Areas()) {
        SCOPED_TRACE(area.name);
        const ClipMask mask = ClipMask::OfArea(area.path, kDevice);
        if (area.name == "box") {
            EXPECT_TRUE(mask.IsSolid());
            EXPECT_EQ(mask.Bytes(), 0u);
            continue;
        }
        // Filled on the whole device, the area's pixels are the mask's, exactly.
        QImage whole(kSize, kSize, QImage::Format_Alpha8);
        whole.fill(0);
        QPainter painter(&whole);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(area.path, Qt::white);
        painter.end();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) ASSERT_EQ(mask.At(x, y), qAlpha(whole.pixel(x, y))) << x << "," << y;
        const QRect box = area.path.controlPointRect().toAlignedRect().intersected(kDevice);
        EXPECT_EQ(mask.Box(), box);
        EXPECT_EQ(mask.Bytes(), size_t(box.width()) * size_t(box.height()));
    }
}

TEST(ClipMask, AMaskOnAHugeDeviceHoldsItsBoxAlone) {
    constexpr int kHuge = 1 << 20;
    const QRect device(0, 0, kHuge, kHuge);
    QPainterPath far = Triangle();
    far.translate(kHuge - kSize / 2, kHuge / 2);
    const ClipMask mask = ClipMask::OfArea(far, device);
    EXPECT_EQ(mask.Box().right(), kHuge - 1);
    EXPECT_LE(mask.Bytes(), size_t(kSize * kSize));
    EXPECT_EQ(ClipMask::Everywhere(device).Bytes(), 0u);
}

// Areas reaching far past the device are cut to it, as a rectangle Qt sets
// whole and as a figure it fills.
TEST(ClipMask, AreasReachingFarAreCutToTheDevice) {
    constexpr double kFar = 1e12;
    QPainterPath box;
    box.addRect(QRectF(-kFar, 5.3, 2 * kFar, 20.4));
    const ClipMask wide = ClipMask::OfArea(box, kDevice);
    EXPECT_EQ(wide.Box(), QRect(0, 5, kSize, 21));
    EXPECT_TRUE(wide.IsSolid());
    const ClipMask far = ClipMask::OfArea(Polygon({{-kFar, -kFar}, {kFar, 0}, {0, kFar}}, Qt::WindingFill), kDevice);
    EXPECT_EQ(far.Box(), kDevice);
    EXPECT_EQ(far.At(kSize / 2, kSize / 2), 255);
}

QPainterPath CombinedPaths(const QPainterPath& a, ClipOp op, const QPainterPath& b) {
    switch (op) {
    case ClipOp::And: return a.intersected(b);
    case ClipOp::Or: return a.united(b);
    case ClipOp::Xor: return a.subtracted(b).united(b.subtracted(a));
    case ClipOp::Diff: return a.subtracted(b);
    }
    return a;
}

// A level more where areas are combined as paths, whose crossings are
// placed in floating point.
constexpr int kBooleanRounding = kRounding + 1;

bool Partial(int coverage) { return coverage > 0 && coverage < 255; }

// A ten-pointed star drawn round its outline, crossing nothing.
QPainterPath StarOutline() {
    constexpr int kCorners = 10;
    QPolygonF points;
    for (int k = 0; k < kCorners; ++k) {
        const double angle = std::numbers::pi * k / 5 + 0.11, radius = k % 2 ? 12.7 : 29.4;
        points << QPointF(33.6 + radius * std::cos(angle), 30.9 - radius * std::sin(angle));
    }
    return Polygon(points, Qt::WindingFill);
}

// Two figures apart, one curved as a polygon.
QPainterPath TwoFiguresApart() {
    QPainterPath path = Polygon({{36.5, 2.3}, {62.2, 20.8}, {38.4, 27.1}}, Qt::OddEvenFill);
    QPainterPath ring;
    ring.addEllipse(QRectF(4.6, 30.2, 33.1, 30.4));
    path.addPolygon(ring.toFillPolygon());
    path.closeSubpath();
    return path;
}

QPainterPath EllipseAsPolygon() { return Polygon(Ellipse().toFillPolygon(), Qt::WindingFill); }

// Qt's path booleans are exact on polygons that cross themselves nowhere;
// they make curves polygons first, and on self-crossing areas they leave
// slivers, so the areas combined as paths here are such polygons.
TEST(ClipMask, CombinedDrawsAsTheCombinedClipPath) {
    const std::vector<std::pair<QPainterPath, QPainterPath>> pairs = {
        {Triangle(), EllipseAsPolygon()}, {StarOutline(), Triangle()}, {TwoFiguresApart(), StarOutline()}};
    for (const ClipOp op : {ClipOp::And, ClipOp::Or, ClipOp::Xor, ClipOp::Diff})
        for (size_t k = 0; k < pairs.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "op " << int(op) << ", pair " << k);
            const auto& [a, b] = pairs[k];
            const ClipMask left = ClipMask::OfArea(a, kDevice), right = ClipMask::OfArea(b, kDevice);
            const ClipMask combined = left.Combined(op, right);
            QImage masked = Background();
            {
                QPainter painter(&masked);
                painter.setRenderHint(QPainter::Antialiasing);
                DrawUnderMask(painter, combined, kDevice, FillCover());
            }
            const QImage paths = DrawnUnder(Route::Paths, CombinedPaths(a, op, b), FillCover());
            // Where no two edges cross one pixel the mask is the paths'; where
            // they do, antialiasing by area and by product part.
            const auto oneEdge = [&](int x, int y) { return !Partial(left.At(x, y)) || !Partial(right.At(x, y)); };
            EXPECT_LE(MaxDifference(masked, paths, oneEdge), kBooleanRounding);
            const QImage region = DrawnUnder(Route::Region, CombinedPaths(a, op, b), FillCover());
            EXPECT_GT(MaxDifference(region, paths, oneEdge), 64);
        }
}

// Strips a pixel high: the first pixels wholly, a half of the third and a
// half of the fifth (A); a quarter of the second, the third and fourth
// wholly and a quarter of the fifth (B).
TEST(ClipMask, CombinesHandPixelsExactly) {
    // Drawn up the left side first, so that Qt takes none for a clip rectangle.
    const auto strip = [](double from, double to) {
        return Polygon({{from, 0}, {from, 1}, {to, 1}, {to, 0}}, Qt::WindingFill);
    };
    QPainterPath a = strip(0, 2.5);
    a.addPath(strip(4, 4.5));
    const ClipMask left = ClipMask::OfArea(a, kDevice), right = ClipMask::OfArea(strip(1.75, 4.25), kDevice);
    struct Pixel {
        int a, b, both, either, one, aLessB;
    };
    const Pixel pixels[] = {{255, 0, 0, 255, 255, 255},   {255, 64, 64, 255, 191, 191}, {128, 255, 128, 255, 127, 0},
                            {0, 255, 0, 255, 255, 0},     {128, 64, 32, 160, 128, 96}};
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        const Pixel& p = pixels[x];
        ASSERT_EQ(left.At(x, 0), p.a);
        ASSERT_EQ(right.At(x, 0), p.b);
        EXPECT_EQ(left.Combined(ClipOp::And, right).At(x, 0), p.both);
        EXPECT_EQ(left.Combined(ClipOp::Or, right).At(x, 0), p.either);
        EXPECT_EQ(left.Combined(ClipOp::Xor, right).At(x, 0), p.one);
        EXPECT_EQ(left.Combined(ClipOp::Diff, right).At(x, 0), p.aLessB);
    }
}

// Masks held as bytes and masks covering their boxes wholly, overlapping,
// apart, nested and empty, combine pixel by pixel by the rules, within the
// box where the result may cover: both boxes for And, the left one for
// Diff, the box round both for Or and Xor.
TEST(ClipMask, CombinesEveryPairByTheRulesWithinTheBoxTheyMayCover) {
    const auto rule = [](ClipOp op, int a, int b) {
        const auto div = [](int x) { return int(std::lround(x / 255.0)); };
        switch (op) {
        case ClipOp::And: return div(a * b);
        case ClipOp::Or: return a + b - div(a * b);
        case ClipOp::Xor: return a + b - div(2 * a * b);
        case ClipOp::Diff: return div(a * (255 - b));
        }
        return a;
    };
    const std::vector<ClipMask> masks = {
        ClipMask::OfArea(Triangle(), kDevice), ClipMask::OfArea(Star(Qt::WindingFill), kDevice),
        ClipMask::Solid(QRect(5, 6, 20, 30), kDevice), ClipMask::Solid(QRect(40, 38, 20, 20), kDevice),
        ClipMask::Solid(QRect(10, 10, 5, 5), kDevice), ClipMask::Everywhere(kDevice), ClipMask()};
    for (const ClipOp op : {ClipOp::And, ClipOp::Or, ClipOp::Xor, ClipOp::Diff})
        for (size_t i = 0; i < masks.size(); ++i)
            for (size_t j = 0; j < masks.size(); ++j) {
                SCOPED_TRACE(testing::Message() << "op " << int(op) << ", masks " << i << " and " << j);
                const ClipMask& a = masks[i];
                const ClipMask& b = masks[j];
                const ClipMask combined = a.Combined(op, b);
                const QRect box = op == ClipOp::And    ? a.Box().intersected(b.Box())
                                  : op == ClipOp::Diff ? a.Box()
                                                       : a.Box().united(b.Box());
                EXPECT_TRUE(combined.Empty() || combined.Box() == box);
                for (int y = 0; y < kSize; ++y)
                    for (int x = 0; x < kSize; ++x)
                        ASSERT_EQ(combined.At(x, y), rule(op, a.At(x, y), b.At(x, y))) << x << "," << y;
            }
}

// A draw under a mask paints within its reach alone.
TEST(ClipMask, DrawsWithinItsReach) {
    const ClipMask mask = ClipMask::OfArea(Star(Qt::OddEvenFill), kDevice);
    const QRect reach(20, 15, 50, 12);
    QImage image = Background();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawUnderMask(painter, mask, reach, FillCover());
    painter.end();
    const QRect worked = reach.intersected(mask.Box());
    const QImage everywhere = DrawnUnder(Route::Mask, Star(Qt::OddEvenFill), FillCover());
    const QImage before = Background();
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(image.pixel(x, y), (worked.contains(x, y) ? everywhere : before).pixel(x, y)) << x << "," << y;
}

// On an image whose pixels are not 32-bit, the pixels at least half covered
// are drawn on, and no others.
TEST(ClipMask, DrawsOnOtherImagesWhereMostlyCovered) {
    const ClipMask mask = ClipMask::OfArea(Ellipse(), kDevice);
    const QImage before = Background().convertToFormat(QImage::Format_RGB16);
    QImage image = before;
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawUnderMask(painter, mask, kDevice, FillCover(Qt::black));
    }
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            ASSERT_EQ(image.pixel(x, y), mask.At(x, y) >= 128 ? qRgb(0, 0, 0) : before.pixel(x, y)) << x << "," << y;
}

// Intersected, even areas that cross themselves draw as Qt draws them under
// one clip path set over another.
TEST(ClipMask, IntersectedDrawsAsOneClipPathOverAnother) {
    for (const Area& a : Areas())
        for (const Area& b : {Areas()[2], Areas()[5]}) {
            SCOPED_TRACE(a.name + " and " + b.name);
            QImage paths = Background(), masked = Background();
            {
                QPainter painter(&paths);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipPath(a.path);
                painter.setClipPath(b.path, Qt::IntersectClip);
                FillCover()(painter, QTransform());
            }
            {
                QPainter painter(&masked);
                painter.setRenderHint(QPainter::Antialiasing);
                const ClipMask both = ClipMask::OfArea(a.path, kDevice).Combined(ClipOp::And, ClipMask::OfArea(b.path, kDevice));
                DrawUnderMask(painter, both, kDevice, FillCover());
            }
            EXPECT_LE(MaxDifference(masked, paths), kRounding);
            // The same with one area set as a clip path and the other a mask.
            QImage mixed = Background();
            {
                QPainter painter(&mixed);
                painter.setRenderHint(QPainter::Antialiasing);
                painter.setClipPath(a.path);
                DrawUnderMask(painter, ClipMask::OfArea(b.path, kDevice), kDevice, FillCover());
            }
            EXPECT_LE(MaxDifference(mixed, paths), kRounding);
        }
}

// A shape cut in two along a slanted line, one half clipped by a path and
// the other by a mask: the pixels along the cut are as dark as with both
// halves clipped by paths.
TEST(ClipMask, MeetsAClipPathWithoutASeam) {
    const QPainterPath left = Polygon({{-1, -1}, {37.3, -1}, {21.6, 65}, {-1, 65}}, Qt::WindingFill);
    const QPainterPath right = Polygon({{37.3, -1}, {65, -1}, {65, 65}, {21.6, 65}}, Qt::WindingFill);
    const Draw disc = [](QPainter& painter, const QTransform&) {
        QPainterPath path;
        path.addEllipse(QRectF(6.2, 5.7, 51.3, 52.9));
        painter.fillPath(path, QColor(30, 30, 30));
    };
    const auto halves = [&](Route rightRoute) {
        QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image = DrawnUnder(Route::Paths, left, disc, true, QPainter::CompositionMode_SourceOver, image);
        return DrawnUnder(rightRoute, right, disc, true, QPainter::CompositionMode_SourceOver, image);
    };
    const QImage paths = halves(Route::Paths);
    // How much lighter than with both on paths the lightest pixel is.
    const auto lighter = [&](const QImage& image) {
        int most = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) most = std::max(most, qAlpha(paths.pixel(x, y)) - qAlpha(image.pixel(x, y)));
        return most;
    };
    EXPECT_LE(lighter(halves(Route::Mask)), kRounding);
    EXPECT_GT(lighter(halves(Route::Region)), 64);
}

// Each way the canvas composes what it draws, fills, strokes and bitmaps
// drawn under a mask blend as under the same clip path, on an image with
// alpha and on an opaque one.
TEST(ClipMask, EachCompositionDrawsAsUnderTheClipPath) {
    struct Case {
        const char* name;
        QPainter::CompositionMode mode;
        BitmapBlend blend;
    };
    const Case cases[] = {{"over", QPainter::CompositionMode_SourceOver, BitmapBlend::Over},
                          {"multiply", QPainter::CompositionMode_SourceOver, BitmapBlend::Multiply},
                          {"screen", QPainter::CompositionMode_SourceOver, BitmapBlend::Screen},
                          {"difference", QPainter::CompositionMode_SourceOver, BitmapBlend::Difference},
                          {"source copy", QPainter::CompositionMode_Source, BitmapBlend::Over}};
    constexpr int kSide = 9;
    auto pixels = std::make_shared<BitmapPixels>(BitmapPixels{kSide, kSide, {}});
    for (int k = 0; k < kSide * kSide; ++k) pixels->argb.push_back(qPremultiply(qRgba(k * 3, 255 - k * 3, k * 7 % 256, 64 + k * 2)));
    for (const Case& c : cases)
        for (const QImage::Format format : {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            SCOPED_TRACE(std::string(c.name) + (format == QImage::Format_RGB32 ? " opaque" : ""));
            const PlacedBitmap bitmap{pixels, {4.9, 2.3, -1.7, 5.2, 20.4, 3.1}, c.blend};
            const Draw bitmapDraw = [&](QPainter& painter, const QTransform& deviceToPainter) {
                DrawBitmap(painter, bitmap, deviceToPainter);
            };
            const Draw stroke = [&](QPainter& painter, const QTransform&) {
                QPen pen(QColor(200, 40, 90, 180), 4.3);
                pen.setCapStyle(Qt::SquareCap);
                painter.strokePath(Zigzag(Qt::WindingFill), pen);
            };
            // A metafile's blends other than painting over come with bitmaps alone.
            std::vector<Draw> draws = {bitmapDraw};
            if (c.blend == BitmapBlend::Over) draws.insert(draws.end(), {FillCover(), stroke});
            for (const Draw& draw : draws) {
                for (const Area& area : {Areas()[1], Areas()[5]}) {
                    const QImage paths = DrawnUnder(Route::Paths, area.path, draw, true, c.mode, Background(format));
                    const QImage masked = DrawnUnder(Route::Mask, area.path, draw, true, c.mode, Background(format));
                    EXPECT_LE(MaxDifference(masked, paths), kRounding) << area.name;
                }
            }
        }
}

}  // namespace
}  // namespace platform::gfx
