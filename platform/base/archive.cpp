/*
 * Implements the archive's byte encoding by copying values raw from host memory, which is why the
 * asserts below pin the host to little-endian IEEE floats. Every read goes through Take, which
 * records the first failure and then zero-fills. Each typed read therefore gives zero after a
 * failure without its own check.
 */
#include "platform/base/archive.h"

#include <bit>
#include <cstring>
#include <limits>

namespace platform {

static_assert(std::endian::native == std::endian::little, "the archive assumes a little-endian host");
static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);

Archive Archive::ForStoring() { return Archive(true); }

Archive Archive::ForLoading(std::span<const uint8_t> bytes) {
    Archive ar(false);
    ar.bytes_.assign(bytes.begin(), bytes.end());
    return ar;
}

void Archive::WriteInt32(int32_t v) { WriteUInt32(static_cast<uint32_t>(v)); }

void Archive::WriteUInt32(uint32_t v) {
    uint8_t b[4];
    std::memcpy(b, &v, 4);
    WriteBytes(b);
}

void Archive::WriteFloat(float v) { WriteUInt32(std::bit_cast<uint32_t>(v)); }

void Archive::WriteBool(bool v) { bytes_.push_back(v ? 1 : 0); }

void Archive::WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void Archive::Fail(const std::string& reason, ReadFault fault) {
    // Keeps only the first error, so reads after a short read cannot replace the offset that
    // points at the real damage.
    if (!error_) error_ = ReadError::AtOffset(reason, offset_, fault);
}

void Archive::Take(void* out, size_t n) {
    if (Remaining() < n) Fail("unexpected end of data", ReadFault::EndOfData);
    // Also reached for any read after an earlier failure: the output is zeroed and the offset
    // stays where the failure happened.
    if (error_) {
        std::memset(out, 0, n);
        return;
    }
    std::memcpy(out, bytes_.data() + offset_, n);
    offset_ += n;
}

int32_t Archive::ReadInt32() { return static_cast<int32_t>(ReadUInt32()); }

uint32_t Archive::ReadUInt32() {
    uint32_t v;
    Take(&v, 4);
    return v;
}

float Archive::ReadFloat() { return std::bit_cast<float>(ReadUInt32()); }

bool Archive::ReadBool() {
    uint8_t b;
    Take(&b, 1);
    return b != 0;
}

void Archive::ReadBytes(std::span<uint8_t> out) {
    if (!out.empty()) Take(out.data(), out.size());
}

// Refuses when count exceeds the floored quotient of Remaining() by itemSize: with 10 bytes left
// and 4-byte items, 3 items fail since 10/4 = 2. An itemSize of 0 never fails.
bool Archive::RequireRemaining(uint64_t count, uint64_t itemSize, const char* what) {
    // Division instead of multiplication: no overflow for any count.
    if (itemSize != 0 && count > Remaining() / itemSize)
        Fail(std::string(what) + " " + std::to_string(count) + " exceeds the data left");
    return !error_;
}

}  // namespace platform
