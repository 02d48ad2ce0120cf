#pragma once
// Pixel helpers for the graphics tests.

#include <memory>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/image.h"

inline constexpr uint32_t kOpaqueBlack = 0xFF000000u;
inline constexpr uint32_t kOpaqueRed = 0xFFFF0000u;

// The image drawn over a whole new transparent bitmap.
inline std::unique_ptr<platform::gfx::Bitmap> Render(const platform::gfx::Image& image, int w, int h) {
    auto bitmap = platform::gfx::Bitmap::Create(w, h);
    image.Draw(*bitmap->CreateSurface(), {0, 0, float(w), float(h)});
    return bitmap;
}

// A pixel at least half covered.
inline bool Inked(const platform::gfx::Bitmap& bitmap, int x, int y) { return (bitmap.PixelArgb(x, y) >> 24) >= 0x80; }

inline int CountOpaque(const platform::gfx::Bitmap& bitmap) {
    int n = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) n += (bitmap.PixelArgb(x, y) >> 24) == 0xFF;
    return n;
}

// The pixels' coverage summed: a pixel wholly inked counts 1.
inline double Ink(const platform::gfx::Bitmap& bitmap) {
    double ink = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) ink += (bitmap.PixelArgb(x, y) >> 24) / 255.0;
    return ink;
}
