#include "app/canvas_size_memory.h"

#include <algorithm>

#include "platform/base/profile.h"
#include "resources/settings_names.h"

namespace {

// The remembered size before any view has measured one.
constexpr int kUnknownSize = 1;
// The longest side a remembered canvas keeps: a view measures its client
// area, which no screen, nor a desktop spread over several, makes longer.
// A longer stored value is cut to it, so the page and its grid stay sane.
constexpr int kLongestCanvasSide = 32768;

int ReadSide(const platform::Profile& profile, const char* entry) {
    return std::min(profile.GetProfileInt(res::kCanvasSection, entry, kUnknownSize), kLongestCanvasSide);
}

}  // namespace

void CanvasSizeMemory::Read(const platform::Profile& profile) {
    m_firstLaunchSize.cx = ReadSide(profile, res::kFirstLaunchWidthEntry);
    m_firstLaunchSize.cy = ReadSide(profile, res::kFirstLaunchHeightEntry);
}

void CanvasSizeMemory::Write(platform::Profile& profile, platform::Size size) {
    profile.WriteProfileInt(res::kCanvasSection, res::kFirstLaunchWidthEntry, size.cx);
    profile.WriteProfileInt(res::kCanvasSection, res::kFirstLaunchHeightEntry, size.cy);
    m_firstLaunchSize = size;
}
