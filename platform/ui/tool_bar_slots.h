#pragma once
// A toolbar's slots as the settings keep them: "57600,-57601,0,57603", one
// command per slot in order, 0 for a separator, a minus sign marking a button
// the user has hidden.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ToolBarSlot {
    int id;
    bool hidden;
    bool operator==(const ToolBarSlot&) const = default;
};

// No toolbar holds more slots; longer stored lists are cut.
inline constexpr size_t kMaxToolBarSlots = 200;

std::string FormatToolBarSlots(const std::vector<ToolBarSlot>& entries);
// Entries that are not a command number or 0 are skipped.
std::vector<ToolBarSlot> ParseToolBarSlots(std::string_view text);

}  // namespace platform
