#pragma once
// The canvas size that the first view measured, kept in the settings so that
// every later view, in this run and the next, starts with it.

#include "platform/base/geometry.h"

namespace platform {
class Profile;
}

class CanvasSizeMemory {
public:
    void Read(const platform::Profile& profile);
    // The view's record of its measured client size, for this run and the next.
    void Write(platform::Profile& profile, platform::Size size);

    platform::Size m_firstLaunchSize;
};
