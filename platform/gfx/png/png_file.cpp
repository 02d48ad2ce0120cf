#include "platform/gfx/png/png_file.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform::gfx::png {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgba = 6;
constexpr uint8_t kUnitMeter = 1;
constexpr size_t kHeaderBytes = 13;
constexpr size_t kResolutionBytes = 9;
constexpr size_t kFieldBytes = 4;  // a chunk's length, type and CRC, and the numbers in its data
constexpr size_t kChunkFraming = 3 * kFieldBytes;
// Readers take IDAT chunks of any size up to 2^31 - 1 bytes; a few megabytes
// each keeps the count small.
constexpr size_t kMostIdatBytes = size_t{1} << 22;

// Big-endian, as every number in the file.
void PutU32(uint8_t* at, uint32_t value) {
    for (size_t i = 0; i < kFieldBytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * (kFieldBytes - 1 - i)));
}

// A chunk: its data's length, its type, the data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
    const size_t at = out.size();
    out.resize(at + kChunkFraming + data.size());
    uint8_t* chunk = out.data() + at;
    PutU32(chunk, static_cast<uint32_t>(data.size()));
    std::memcpy(chunk + kFieldBytes, type, kFieldBytes);
    if (!data.empty()) std::memcpy(chunk + 2 * kFieldBytes, data.data(), data.size());
    PutU32(chunk + 2 * kFieldBytes + data.size(),
           libdeflate_crc32(0, chunk + kFieldBytes, kFieldBytes + data.size()));
}

std::array<uint8_t, kHeaderBytes> HeaderData(const Header& header) {
    // Then compression, filter and interlace methods, all 0.
    std::array<uint8_t, kHeaderBytes> data{};
    PutU32(&data[0], header.width);
    PutU32(&data[kFieldBytes], header.height);
    data[2 * kFieldBytes] = kBitDepth;
    data[2 * kFieldBytes + 1] = kColourTypeRgba;
    return data;
}

std::array<uint8_t, kResolutionBytes> ResolutionData(PixelsPerMeter resolution) {
    std::array<uint8_t, kResolutionBytes> data{};
    PutU32(&data[0], resolution.x);
    PutU32(&data[kFieldBytes], resolution.y);
    data[2 * kFieldBytes] = kUnitMeter;
    return data;
}

}  // namespace

std::vector<uint8_t> AssembleFile(const Header& header, std::span<const uint8_t> zlibStream) {
    const size_t idatChunks = zlibStream.size() / kMostIdatBytes + 1;
    std::vector<uint8_t> file(kSignature.begin(), kSignature.end());
    file.reserve(file.size() + 3 * kChunkFraming + kHeaderBytes + kResolutionBytes + zlibStream.size() +
                 idatChunks * kChunkFraming);
    PutChunk(file, "IHDR", HeaderData(header));
    if (header.resolution) PutChunk(file, "pHYs", ResolutionData(*header.resolution));
    for (size_t at = 0; at < zlibStream.size(); at += kMostIdatBytes)
        PutChunk(file, "IDAT", zlibStream.subspan(at, std::min(kMostIdatBytes, zlibStream.size() - at)));
    PutChunk(file, "IEND", {});
    return file;
}

}  // namespace platform::gfx::png
