#pragma once
// A 32-bit ARGB bitmap, fully transparent when made, that can be drawn on
// through a Surface, or many glyphs at once on the drawing workers, and
// saved as PNG.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/cancel_flag.h"
#include "platform/gfx/surface.h"

namespace platform::gfx {

class Image;

// A glyph to draw: its picture stretched into `dest`, in pixels.
struct PlacedPicture {
    const Image* image = nullptr;
    RectF dest;
};

// What the caller of a long drawing hears and says: `progress` gets the
// glyphs done of all on the calling thread, after glyphs land and at least
// every few dozen milliseconds while it waits; `cancel`, set on any thread,
// stops it.
struct DrawingControl {
    std::function<void(size_t done, size_t all)> progress;
    const CancelFlag* cancel = nullptr;
};

class Bitmap {
public:
    // Null when a side is not positive or the pixels cannot be allocated.
    static std::unique_ptr<Bitmap> Create(int32_t width, int32_t height);
    ~Bitmap();

    int32_t Width() const;
    int32_t Height() const;

    // A surface drawing into this bitmap in pixels; it must not outlive it.
    std::unique_ptr<Surface> CreateSurface(RenderQuality quality = {});

    // Draws each glyph exactly, as a plain painter draws it, on the drawing
    // workers at once, and lays them over the bitmap in their order, as if
    // drawn one after another with antialiasing as `quality` says; a glyph
    // whose drawing passes the work bound is laid coarse and named
    // (coarser_notes.h). False when cancelled: the bitmap then holds part.
    bool DrawGlyphs(std::span<const PlacedPicture> glyphs, RenderQuality quality, const DrawingControl& control = {});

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
