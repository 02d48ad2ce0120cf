#pragma once
// A picture loaded from an enhanced-metafile file, parsed and played once at
// load. A file that is missing, unreadable or damaged gives an image without
// content, which draws nothing. Whoever holds an image owns it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/gfx/picture.h"

namespace platform::gfx {

class Surface;

// The longest picture file read: far above any glyph picture.
inline constexpr size_t kMaxPictureFileBytes = size_t{64} << 20;

class Image {
public:
    // An image without content.
    Image() = default;
    // Loads the file; never throws.
    explicit Image(const std::filesystem::path& path);
    // Loads metafile bytes; `source` names them in logs and errors.
    static Image FromBytes(std::span<const uint8_t> bytes, std::string source);

    bool HasContent() const { return picture_.has_value(); }
    // The played picture, or null without content.
    const Picture* GetPicture() const { return picture_ ? &*picture_ : nullptr; }
    // Where the image came from (the path, for a file).
    const std::string& Source() const { return source_; }
    // Why the image has no content; empty when it has.
    const std::string& Error() const { return error_; }

    // Draws the image stretched into a logical rectangle of the surface.
    void Draw(Surface& surface, const RectF& logical) const;

private:
    void Load(std::span<const uint8_t> bytes);

    std::optional<Picture> picture_;
    std::string source_;
    std::string error_;
};

}  // namespace platform::gfx
