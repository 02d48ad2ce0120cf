#pragma once
// A glyph image drawn exactly (Qt back end): its shapes handed to a
// QPainter as the picture gives them, at the destination's resolution,
// each long stroke in one piece: a compact picture from its cached paths,
// another shape by shape through its clip plan. Each drawing works its
// clips out on its own, so any number of threads may draw the same image
// at once. A drawing stops at its next check once its job says so
// (draw_meter.h); with no job on its thread it draws the whole picture.

#include <QPoint>
#include <QRectF>

#include "platform/base/geometry.h"
#include "platform/gfx/path.h"

class QPainter;

namespace platform::gfx {

class Image;
struct Picture;

// How far beyond its ink box (Image::InkBox) a picture may colour pixels:
// antialiased edges, and cosmetic strokes, which reach a few pixels past
// where they are cut.
inline constexpr double kInkSpillPixels = 4;

// Where the image drawn into `dest` (device pixels) may colour pixels;
// empty without content or where the destination maps nothing.
QRectF InkOn(const Image& image, const RectF& dest);

// Draws the image stretched into `dest` (pixels of a target) on the
// painter, whose device lies at `origin` on the target, with the painter's
// render hints and composition; nothing where its ink misses the device.
void DrawExactly(QPainter& painter, const Image& image, const RectF& dest, QPoint origin = {});
// A played picture drawn so through `toDevice`, its clips by its plan.
void DrawExactly(QPainter& painter, const Picture& picture, const Affine& toDevice);

}  // namespace platform::gfx
