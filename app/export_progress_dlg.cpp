#include "app/export_progress_dlg.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

#include "resources/command_ids.h"
#include "resources/strings.h"

namespace {

constexpr int kShowAfterMs = 500;

int Clamped(size_t count) { return int(std::min<size_t>(count, INT_MAX)); }

}  // namespace

// Until the first report the bar shows that work goes on, not how far.
ExportProgressDlg::ExportProgressDlg(QWidget* parent, const QString& text) : dialog_(parent) {
    dialog_.setLabelText(text);
    dialog_.setRange(0, 0);
    dialog_.setWindowTitle(QString::fromUtf8(res::LoadString(AFX_IDS_APP_TITLE)));
    dialog_.setWindowModality(Qt::ApplicationModal);
    dialog_.setMinimumDuration(kShowAfterMs);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    dialog_.setValue(0);  // shows the dialog once the time has passed
}

bool ExportProgressDlg::Report(size_t done, size_t all) {
    if (dialog_.maximum() != Clamped(all)) dialog_.setMaximum(Clamped(all));
    dialog_.setValue(Clamped(std::min(done, all)));
    QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !dialog_.wasCanceled();
}
