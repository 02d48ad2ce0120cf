#pragma once
// A picture loaded from an enhanced-metafile file, parsed and played once at
// load. A file that is missing, unreadable or damaged gives an image without
// content, which draws nothing. Whoever holds an image owns it.
//
// A picture whose shapes all draw as they are is kept compact (single
// precision, one verb per run of segments); others are kept as played. Once
// loaded, an image and its copies may be drawn on any number of threads at
// once: what is made from the picture later (its unfolded picture, what a
// drawing back end builds to draw it faster) is made once, by the first
// thread that asks, and only read after that.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/compact_picture.h"
#include "platform/gfx/emf/reader.h"
#include "platform/gfx/picture.h"

namespace platform::gfx {

class Surface;

// The longest picture file read: far above any glyph picture.
inline constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;
// The most a picture may hold; one holding more is refused as damaged.
// Every repaint draws a glyph anew at a cost that grows with its points, so
// these stay near real glyphs, though far above them: the stand-in pens'
// largest glyphs hold 1,647 points and 86 records.
inline constexpr size_t kMaxPicturePoints = 16384;
inline constexpr size_t kMaxPictureRecords = 4096;
// The pixels of all its bitmaps together (16 MiB decoded): a bitmap glyph
// of 2,048 pixels square.
inline constexpr uint64_t kMaxPictureBitmapPixels = uint64_t{1} << 22;
// What a picture file is read under, wherever it is read.
inline constexpr emf::ReadLimits kPictureReadLimits{
    .records = kMaxPictureRecords, .points = kMaxPicturePoints, .bitmapPixels = kMaxPictureBitmapPixels};

// What a drawing back end builds from an image and keeps with it.
class DrawCache {
public:
    virtual ~DrawCache() = default;
};

class Image {
public:
    // An image without content.
    Image() = default;
    // Loads the file; never throws.
    explicit Image(const std::filesystem::path& path);
    // Loads metafile bytes; `source` names them in logs and errors.
    static Image FromBytes(std::span<const uint8_t> bytes, std::string source);

    bool HasContent() const { return picture_ || compact_; }
    // The played picture, or null without content; a compact picture is
    // unfolded at the first call and kept.
    const Picture* GetPicture() const;
    // The compact picture, or null when the image has none.
    const CompactPicture* GetCompactPicture() const { return compact_ ? &*compact_ : nullptr; }
    // The frame stretched onto a destination, and where the picture's ink
    // lies in it (Picture::InkBox): both empty without content.
    const RectD& Frame() const { return frame_; }
    const RectD& InkBox() const { return inkBox_; }
    // Where the image came from (the path, for a file).
    const std::string& Source() const { return source_; }
    // What a drawer process loads the image from again: the file it was
    // read from (Source()), or the bytes given to FromBytes, kept for it
    // (empty otherwise); either way the size and hash of those bytes
    // (HashOf), by which the drawer is sure of loading the same. All empty
    // without content.
    bool ReadFromFile() const { return !bytes_; }
    std::span<const uint8_t> KeptBytes() const { return bytes_ ? std::span<const uint8_t>(*bytes_) : std::span<const uint8_t>(); }
    size_t ContentSize() const { return contentSize_; }
    uint64_t ContentHash() const { return contentHash_; }
    static uint64_t HashOf(std::span<const uint8_t> bytes);
    // A number unique in this process, shared by the image's copies.
    uint64_t Serial() const { return serial_; }
    // Why the image has no content; empty when it has.
    const std::string& Error() const { return error_; }
    // Whether the file was read but draws nothing the program plays: no
    // shape, and records it skips (text, EMF+, records it does not know).
    bool DrawsNothingPlayable() const { return drawsNothingPlayable_; }

    // Draws the image stretched into a logical rectangle of the surface.
    void Draw(Surface& surface, const RectF& logical) const;

    // The back end's cache, made by `make` at the first call on any thread.
    const DrawCache& DrawCacheOf(const std::function<std::shared_ptr<const DrawCache>()>& make) const;

private:
    void Load(std::span<const uint8_t> bytes);

    // What is made from the picture at its first use, shared by the copies.
    struct Made {
        std::once_flag unfolding, caching;
        std::shared_ptr<const Picture> unfolded;
        std::shared_ptr<const DrawCache> drawCache;
    };

    std::optional<Picture> picture_;
    std::optional<CompactPicture> compact_;
    RectD frame_, inkBox_;
    std::shared_ptr<Made> made_ = std::make_shared<Made>();
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    size_t contentSize_ = 0;
    uint64_t contentHash_ = 0;
    uint64_t serial_ = 0;
    std::string source_;
    std::string error_;
    bool drawsNothingPlayable_ = false;
};

}  // namespace platform::gfx
