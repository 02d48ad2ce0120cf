#pragma once
// The one application object as the rest of the program reaches it: its
// settings store, and its place at the end of the command route.

#include "platform/base/command_target.h"

namespace platform {

class Profile;

class AppBase : public CommandTarget {
public:
    AppBase();
    ~AppBase() override;

    virtual Profile& GetProfile() = 0;
};

// The running application object, or null when none exists.
AppBase* AfxGetApp();

}  // namespace platform
