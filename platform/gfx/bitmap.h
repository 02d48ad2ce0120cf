#pragma once
// A 32-bit ARGB bitmap, fully transparent when made, that can be drawn on
// through a Surface and saved as PNG.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/surface.h"

namespace platform::gfx {

class Bitmap {
public:
    // Null when a side is not positive or the pixels cannot be allocated.
    static std::unique_ptr<Bitmap> Create(int32_t width, int32_t height);
    ~Bitmap();

    int32_t Width() const;
    int32_t Height() const;

    // A surface drawing into this bitmap in pixels; it must not outlive it.
    std::unique_ptr<Surface> CreateSurface(RenderQuality quality = {});

    // The pixel as 0xAARRGGBB, as drawn: premultiplied by its alpha.
    uint32_t PixelArgb(int32_t x, int32_t y) const;

    // The PNG file's bytes; nothing when encoding fails.
    std::optional<std::vector<uint8_t>> EncodePng() const;
    // Encodes and writes the file safely; returns the reason on failure.
    std::optional<std::string> SavePng(const std::filesystem::path& path) const;

private:
    struct Pixels;
    explicit Bitmap(std::unique_ptr<Pixels> pixels);
    std::unique_ptr<Pixels> pixels_;
};

}  // namespace platform::gfx
