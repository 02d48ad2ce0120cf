#pragma once
// Holds one enhanced metafile's bytes and stores them in its own small form:
// 24 reserved bytes kept as they are, a 32-bit byte count, then the bytes
// (a count of 0 when nothing is held).

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {
class Archive;
}

class CMetaFile {
public:
    static constexpr size_t kReservedSize = 24;

    CMetaFile() = default;

    // Stores or loads the form above, by the archive's direction. Loading
    // checks the count against the bytes left before reading them, replaces
    // whatever was held, and holds nothing when the bytes are not a valid
    // metafile. A short form or an impossible count fails the archive and
    // leaves the object as it was.
    void Serialize(platform::Archive& ar);

    bool HasMetafile() const { return !m_bits.empty(); }
    // The held metafile's bytes; empty when none is held.
    const std::vector<uint8_t>& GetEnhMetaFileBits() const { return m_bits; }
    // Holds the bytes when they form a valid metafile, else holds nothing.
    // Returns whether a metafile is now held.
    bool SetEnhMetaFileBits(std::span<const uint8_t> bytes);

    std::array<uint8_t, kReservedSize> m_reservedBlock{};

private:
    std::vector<uint8_t> m_bits;
};
