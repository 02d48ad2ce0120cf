/*
 * Renders pictures two ways for the graphics tests: an Image replayed through a writer surface
 * onto a new metafile, returned as its bytes, and a Picture painted by Qt through a clip plan made
 * from its own shapes.
 */
#include "tests/platform/drawn_pictures.h"

#include <QPainter>

#include <memory>

#include "platform/gfx/clip/clip_plan.h"
#include "platform/gfx/emf/writer.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "platform/gfx/qt/qt_clip.h"
#include "platform/gfx/emf/writer_surface.h"

using namespace platform::gfx;

std::vector<uint8_t> RedrawnOnAMetafile(const Image& image, int side) {
    emf::WriterSetup setup;
    setup.frame = emf::RectL{0, 0, side * 2646 / 100, side * 2648 / 100};  // `side` pixels of the reference device
    emf::Writer writer(setup);
    {
        emf::WriterSurface surface(writer);
        surface.SetMapMode(MapMode::Text);
        surface.SetBkMode(BkMode::Transparent);
        image.Draw(surface, {0, 0, float(side), float(side)});
    }
    return writer.Finish();
}

QImage DrawnThroughItsClipPlan(const Picture& picture, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // QImage starts uninitialised; the transparent fill leaves undrawn pixels with zero alpha.
    image.fill(Qt::transparent);
    // A fresh plan from this picture's shapes and ink reach.
    QtClips clips(std::make_shared<ClipPlan>(ClipsOf(picture.shapes), picture.InkReach()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterCanvas canvas(painter, clips);
    picture.Draw(canvas, {0, 0, float(side), float(side)});
    return image;
}
