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
        VisitStateItems(transfer);
        VisitSavedMetrics(transfer);
        m_metrics = m_savedMetrics;
    }
}
