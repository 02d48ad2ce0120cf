/*
 * Writes a piece as an int32 letter count followed by each letter record, and loads into a staging
 * vector that joins the piece only if the archive has not failed.
 */
#include "document/word.h"

#include "platform/base/archive.h"

void Word::Serialize(platform::Archive& ar) {
    if (ar.IsStoring()) {
        ar.WriteInt32(static_cast<int32_t>(m_letters.size()));
        for (auto& letter : m_letters) letter->Serialize(ar);
        return;
    }
    const int32_t count = ar.ReadInt32();
    std::vector<std::unique_ptr<Letters>> letters;
    // Checking count times the 130-byte record against the bytes left stops a huge count before
    // reserve allocates.
    if (count > 0 && ar.RequireRemaining(static_cast<uint64_t>(count), Letters::kRecordSize, "letter count")) {
        letters.reserve(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            letters.push_back(std::make_unique<Letters>());
            letters.back()->Serialize(ar);
        }
    }
    if (ar.Failed()) return;
    m_letters.reserve(m_letters.size() + letters.size());
    for (auto& letter : letters) m_letters.push_back(std::move(letter));
}
