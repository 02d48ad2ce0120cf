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
        VisitStateItems(transfer);
        VisitSavedMetrics(transfer);
        m_metrics = m_savedMetrics;
    }
}
