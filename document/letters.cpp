#include "document/letters.h"

#include "platform/base/archive.h"

void Letters::MarkSaved() {
    m_savedFlag = true;
    m_savedMetrics = m_metrics;
}

void Letters::Serialize(platform::Archive& ar) {
    auto transfer = [&ar](const char*, auto& field) { ar.Transfer(field); };
    if (ar.IsStoring()) {
        MarkSaved();
        VisitStateItems(transfer);
        VisitSavedMetrics(transfer);
    } else {
        // Read into a copy, so a short record leaves this letter as it was.
        Letters loaded = *this;
        loaded.VisitStateItems(transfer);
        loaded.VisitSavedMetrics(transfer);
        if (ar.Failed()) return;
        loaded.m_metrics = loaded.m_savedMetrics;
        *this = loaded;
    }
}
