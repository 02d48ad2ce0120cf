#pragma once
// The one way the metafile reader touches untrusted bytes: a cursor over a
// fixed span whose reads report success or failure and never pass the end.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace platform::gfx::emf {

class ByteCursor {
public:
    // `base` is the offset of the span's first byte in the whole file, so
    // offsets reported by Offset() are file offsets.
    ByteCursor() = default;
    explicit ByteCursor(std::span<const uint8_t> bytes, size_t base = 0) : bytes_(bytes), base_(base) {}

    size_t Offset() const { return base_ + pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }

    bool ReadU32(uint32_t& v) { return Take(&v, 4); }
    bool ReadI32(int32_t& v) { return Take(&v, 4); }
    bool ReadU16(uint16_t& v) { return Take(&v, 2); }
    bool ReadU8(uint8_t& v) { return Take(&v, 1); }
    bool ReadI16(int16_t& v) { return Take(&v, 2); }
    bool ReadF32(float& v) { return Take(&v, 4); }

    bool Skip(size_t n) {
        if (Remaining() < n) return false;
        pos_ += n;
        return true;
    }

    // True when `count` items of `itemSize` bytes each are still there; checked
    // before anything is allocated for them.
    bool CanHold(uint64_t count, uint64_t itemSize) const {
        return itemSize == 0 || count <= Remaining() / itemSize;
    }

    // A cursor over the next `n` bytes, which this cursor then steps over.
    bool Sub(size_t n, ByteCursor& out) {
        if (Remaining() < n) return false;
        out = ByteCursor(bytes_.subspan(pos_, n), Offset());
        pos_ += n;
        return true;
    }

    // Looks at bytes `at` .. `at + n` of this cursor's span without moving.
    bool PeekAt(size_t at, void* out, size_t n) const {
        if (at > bytes_.size() || bytes_.size() - at < n) return false;
        std::memcpy(out, bytes_.data() + at, n);
        return true;
    }

private:
    bool Take(void* out, size_t n) {
        if (Remaining() < n) return false;
        std::memcpy(out, bytes_.data() + pos_, n);
        pos_ += n;
        return true;
    }

    std::span<const uint8_t> bytes_;
    size_t base_ = 0;
    size_t pos_ = 0;
};

}  // namespace platform::gfx::emf
