#include "app/canvas_size_memory.h"

#include "platform/base/profile.h"
#include "resources/settings_names.h"

namespace {

// The remembered size before any view has measured one.
constexpr int kUnknownSize = 1;

}  // namespace

void CanvasSizeMemory::Read(const platform::Profile& profile) {
    m_firstLaunchSize.cx = profile.GetProfileInt(res::kCanvasSection, res::kFirstLaunchWidthEntry, kUnknownSize);
    m_firstLaunchSize.cy = profile.GetProfileInt(res::kCanvasSection, res::kFirstLaunchHeightEntry, kUnknownSize);
}

void CanvasSizeMemory::Write(platform::Profile& profile, platform::Size size) {
    profile.WriteProfileInt(res::kCanvasSection, res::kFirstLaunchWidthEntry, size.cx);
    profile.WriteProfileInt(res::kCanvasSection, res::kFirstLaunchHeightEntry, size.cy);
    m_firstLaunchSize = size;
}
