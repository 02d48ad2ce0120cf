#include "document/word.h"

#include "platform/base/archive.h"

void Word::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        m_letterCount = static_cast<int32_t>(m_letters.size());
        ar.WriteInt32(m_letterCount);
        for (auto& letter : m_letters) letter->Serialize(ar);
        return;
    }
    m_letterCount = ar.ReadInt32();
    if (m_letterCount <= 0) return;
    ar.RequireRemaining(static_cast<uint64_t>(m_letterCount), Letters::kRecordSize, "letter count");
    for (int32_t i = 0; i < m_letterCount; ++i) {
        auto letter = std::make_unique<Letters>();
        letter->Serialize(ar);
        m_letters.push_back(std::move(letter));
    }
}
