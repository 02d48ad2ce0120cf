#pragma once
// The glyph images a drawer process holds, by their serial in the program:
// the latest used, within a budget of file bytes (the latest always kept).
// An image whose file no longer held the program's bytes is kept without
// content.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/gfx/image.h"

namespace platform::gfx::drawer {

inline constexpr size_t kKeptImageBytes = size_t{64} << 20;

class KeptImages {
public:
    explicit KeptImages(size_t budget = kKeptImageBytes) : budget_(budget) {}

    // The image, moved to the front; null when not kept.
    std::shared_ptr<const Image> Find(uint64_t serial);
    void Keep(uint64_t serial, Image image);

private:
    using Kept = std::list<std::pair<uint64_t, std::shared_ptr<const Image>>>;
    Kept images_;  // latest used first
    std::unordered_map<uint64_t, Kept::iterator> bySerial_;
    const size_t budget_;
    size_t bytes_ = 0;
};

}  // namespace platform::gfx::drawer
