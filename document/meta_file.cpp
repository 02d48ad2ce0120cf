#include "document/meta_file.h"

#include "platform/base/archive.h"
#include "platform/gfx/emf/reader.h"

bool CMetaFile::SetEnhMetaFileBits(std::span<const uint8_t> bytes) {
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
    ar.ReadBytes(m_reservedBlock);
    m_bits.clear();
    const uint32_t n = ar.ReadUInt32();
    if (n == 0) return;
    ar.RequireRemaining(n, 1, "metafile byte count");
    std::vector<uint8_t> bytes(n);
    ar.ReadBytes(bytes);
    SetEnhMetaFileBits(bytes);
}
