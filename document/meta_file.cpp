/*
 * Holds a metafile's bytes only after the emf reader accepts them, and reads or writes them as the
 * reserved block, a 32-bit count and then the bytes.
 */
#include "document/meta_file.h"

#include "platform/base/archive.h"
#include "platform/gfx/emf/reader.h"

bool CMetaFile::SetEnhMetaFileBits(std::span<const uint8_t> bytes) {
    // Clearing first means bytes the reader rejects leave nothing held, not the previous metafile.
    m_bits.clear();
    if (platform::gfx::emf::Read(bytes).ok()) m_bits.assign(bytes.begin(), bytes.end());
    return HasMetafile();
}

void CMetaFile::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar.WriteBytes(m_reservedBlock);
        ar.WriteUInt32(static_cast<uint32_t>(m_bits.size()));
        ar.WriteBytes(m_bits);
        return;
    }
    std::array<uint8_t, kReservedSize> reserved{};
    ar.ReadBytes(reserved);
    const uint32_t n = ar.ReadUInt32();
    std::vector<uint8_t> bytes;
    if (ar.RequireRemaining(n, 1, "metafile byte count")) {
        bytes.resize(n);
        ar.ReadBytes(bytes);
    }
    // Nothing is assigned before this check, so a failed load keeps the old block and bytes.
    if (ar.Failed()) return;
    m_reservedBlock = reserved;
    SetEnhMetaFileBits(bytes);
}
