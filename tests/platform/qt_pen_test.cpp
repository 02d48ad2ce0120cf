// Pens wider than Qt takes: Qt refuses a width of 2^15 units or more, draws
// such a pen one unit wide and prints a warning for each shape. The drawing
// hands Qt the widest pen it takes instead, silently.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QtGlobal>
#include <string>
#include <vector>

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/cached_paths.h"
#include "platform/gfx/qt/image_cache.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/drawn_pixels.h"

using namespace platform;
using namespace platform::gfx;

namespace {

constexpr int kRenderingSide = 160;      // pixels of the rendering
constexpr int32_t kWidestTaken = 32767;  // the widest pen Qt takes
constexpr int32_t kFrame = 10'000;       // picture units; pens up to four frames wide are drawn

// The messages Qt prints while this lives.
class QtMessages {
public:
    QtMessages() { previous_ = qInstallMessageHandler(Collect); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    QtMessages(const QtMessages&) = delete;
    QtMessages& operator=(const QtMessages&) = delete;
    static inline std::vector<std::string> printed;

private:
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        printed.push_back(message.toStdString());
    }
    QtMessageHandler previous_ = nullptr;
};

// A picture of one short line across the frame's middle, stroked `width` wide.
Image WideLine(int32_t width) {
    emf::WriterSetup setup;
    setup.device = {kFrame, kFrame};
    setup.millimeters = {100, 100};
    setup.frame = emf::RectL{0, 0, kFrame, kFrame};  // 0.01 mm: one unit a device pixel
    emf::Writer w(setup);
    w.SelectObject(emf::kStockNullBrush);
    w.SelectObject(w.CreatePen(emf::pen::kSolid, width, {0, 0, 255}));
    w.Polyline({{kFrame / 2, kFrame / 2}, {kFrame / 2 + 10, kFrame / 2}});
    return Image::FromBytes(w.Finish(), "wide line");
}

// The picture drawn `scale` pixels a unit around the middle of a transparent
// image, shape by shape through a canvas or from its cached paths.
QImage Drawn(const Image& image, double scale, bool cached) {
    QImage target(kRenderingSide, kRenderingSide, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing);
    const double offset = kRenderingSide / 2.0 - scale * kFrame / 2;
    const Affine toDest{scale, 0, 0, scale, offset, offset};
    if (cached) {
        CachedPathsOf(image).Draw(painter, ToQTransform(toDest));
    } else {
        QPainterCanvas canvas(painter);
        for (const auto& shape : image.GetPicture()->shapes) canvas.DrawShape(shape, toDest);
    }
    return target;
}

}  // namespace

TEST(QtPen, APenWiderThanQtTakesDrawsAsWideAsItMayAndPrintsNothing) {
    // At one pixel a unit the widest pen covers the image; at a thousandth
    // it is a 33-pixel band, which a wider pen draws exactly as wide.
    QtMessages messages;
    const Image widest = WideLine(kWidestTaken);
    ASSERT_TRUE(widest.HasContent()) << widest.Error();
    ASSERT_NE(widest.GetCompactPicture(), nullptr);
    for (const bool cached : {false, true}) {
        EXPECT_EQ(CountPainted(Drawn(widest, 1, cached)), kRenderingSide * kRenderingSide) << "cached " << cached;
        const QImage band = Drawn(widest, 0.001, cached);
        EXPECT_GT(CountPainted(band), 30 * 30) << "cached " << cached;
        for (const int32_t width : {kWidestTaken + 1, 35'040, 4 * kFrame}) {
            const Image wider = WideLine(width);
            EXPECT_EQ(CountPainted(Drawn(wider, 1, cached)), kRenderingSide * kRenderingSide) << width << " cached " << cached;
            EXPECT_TRUE(Drawn(wider, 0.001, cached) == band) << width << " cached " << cached;
        }
    }
    EXPECT_EQ(QtMessages::printed, std::vector<std::string>{});
}

TEST(QtPen, CapsAndJoinsReachQtAsTheFileSetsThem) {
    // A geometric pen of each end cap and join, from the pen record through
    // the player (and the compact picture a glyph keeps) to Qt's pen.
    const struct {
        uint32_t cap;
        Qt::PenCapStyle qtCap;
    } caps[] = {{0, Qt::RoundCap}, {emf::pen::kEndCapSquare, Qt::SquareCap}, {emf::pen::kEndCapFlat, Qt::FlatCap}};
    const struct {
        uint32_t join;
        Qt::PenJoinStyle qtJoin;
    } joins[] = {{0, Qt::RoundJoin}, {emf::pen::kJoinBevel, Qt::BevelJoin}, {emf::pen::kJoinMiter, Qt::SvgMiterJoin}};
    for (const auto& cap : caps)
        for (const auto& join : joins) {
            emf::Writer w;
            w.SelectObject(emf::kStockNullBrush);
            w.SelectObject(w.ExtCreatePen(emf::pen::kGeometric | cap.cap | join.join, 6, {0, 0, 0}));
            w.PolyBezier({{0, 0}, {10, 20}, {20, 20}, {30, 0}, {40, -20}, {50, -20}, {60, 0}});
            const Image image = Image::FromBytes(w.Finish(), "pen");
            ASSERT_TRUE(image.GetCompactPicture());
            const auto& shapes = image.GetPicture()->shapes;
            ASSERT_EQ(shapes.size(), 1u);
            ASSERT_TRUE(shapes[0].stroke);
            const QPen pen = ToQPen(*shapes[0].stroke);
            EXPECT_EQ(pen.capStyle(), cap.qtCap) << cap.cap << " " << join.join;
            EXPECT_EQ(pen.joinStyle(), join.qtJoin) << cap.cap << " " << join.join;
        }
}
