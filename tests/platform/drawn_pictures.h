#pragma once
// Pictures drawn for the graphics tests: onto a new metafile, as the EMF
// export draws them, and onto an image through a plan of their own clips,
// as the Qt surface draws them.

#include <QImage>

#include <cstdint>
#include <vector>

#include "platform/gfx/image.h"
#include "platform/gfx/picture.h"

// The image drawn stretched onto `side` by `side` logical units of a new
// metafile of that size.
std::vector<uint8_t> RedrawnOnAMetafile(const platform::gfx::Image& image, int side);

// The picture drawn antialiased on a transparent image `side` pixels square
// through a plan of its own clips.
QImage DrawnThroughItsClipPlan(const platform::gfx::Picture& picture, int side);
