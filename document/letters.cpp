#include "document/letters.h"

#include "platform/base/archive.h"

void Letters::Serialize(platform::Archive& ar) {
    auto transfer = [&ar](const char*, auto& field) { ar.Transfer(field); };
    if (ar.IsStoring()) {
        m_savedFlag = true;
        VisitStateItems(transfer);
        m_savedMetrics = m_metrics;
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
