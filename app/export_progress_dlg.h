#pragma once
// The progress dialog of an export: modal, with Cancel, shown once the
// export has taken half a second. Each report handles the events waiting,
// user input only once the dialog shows and blocks the other windows, so
// that nothing edits the composition while it is exported.

#include <QProgressDialog>

#include "view/view_services.h"

class ExportProgressDlg final : public ProgressDialog {
public:
    ExportProgressDlg(QWidget* parent, const QString& text);

    bool Report(size_t done, size_t all) override;

private:
    QProgressDialog dialog_;
};
