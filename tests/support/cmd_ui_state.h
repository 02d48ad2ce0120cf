#pragma once
// Records what an update handler sets on a menu item or toolbar button. A
// test that wants to see a handler clear the check mark starts it checked.

#include "platform/base/ui_services.h"

class CmdUiState : public platform::CmdUI {
public:
    explicit CmdUiState(bool startChecked = false) : checked(startChecked) {}
    void Enable(bool on) override { enabled = on; }
    void SetCheck(bool on) override { checked = on; }

    bool enabled = false;
    bool checked;
};
