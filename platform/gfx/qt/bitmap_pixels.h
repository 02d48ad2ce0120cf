#pragma once
// A bitmap's pixels (Qt back end): the image draws into pages that come
// zeroed, so fully transparent, from the system (page_buffer.h); it is
// destroyed before them.

#include <QImage>

#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/png/page_buffer.h"

namespace platform::gfx {

struct Bitmap::Pixels {
    std::unique_ptr<PageBuffer> memory;
    QImage image;
};

}  // namespace platform::gfx
