#pragma once
// The About box: the program's icon, its name and version, and OK.

#include "platform/ui/dialog.h"

class CAboutDlg : public platform::Dialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
