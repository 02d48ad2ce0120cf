/*
 * Records the last constructed application object for AfxGetApp; only that object's destructor
 * clears it.
 */
#include "platform/base/app_base.h"

namespace platform {

namespace {
AppBase* theApp = nullptr;
}

AppBase::AppBase() { theApp = this; }

AppBase::~AppBase() {
    if (theApp == this) theApp = nullptr;
}

AppBase* AfxGetApp() { return theApp; }

}  // namespace platform
