#pragma once
// Toolbar resources: button image size and the command of each slot in
// order (the buttons), kSeparator marking a separator.

#include <span>

namespace res {

inline constexpr int kSeparator = 0;

struct ToolbarResource {
    int imageWidth;
    int imageHeight;
    std::span<const int> buttons;
};

// Toolbar 129 (standard) or 128 (symbols); no slots for any other id.
ToolbarResource LoadToolbar(int id);

}  // namespace res
