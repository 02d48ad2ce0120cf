/*
 * Converts a toolbar's slot list to and from the comma-separated text kept in the settings.
 */
#include "platform/ui/tool_bar_slots.h"

#include <charconv>

namespace platform {

namespace {

constexpr char kListSeparator = ',';
constexpr char kHiddenMark = '-';

}  // namespace

std::string FormatToolBarSlots(const std::vector<ToolBarSlot>& entries) {
    std::string text;
    for (const ToolBarSlot& slot : entries) {
        if (!text.empty()) text += kListSeparator;
        if (slot.hidden) text += kHiddenMark;
        text += std::to_string(slot.id);
    }
    return text;
}

std::vector<ToolBarSlot> ParseToolBarSlots(std::string_view text) {
    std::vector<ToolBarSlot> entries;
    // The cap counts kept entries, so skipped ones do not shorten the list.
    while (!text.empty() && entries.size() < kMaxToolBarSlots) {
        size_t end = text.find(kListSeparator);
        std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        bool hidden = !entry.empty() && entry.front() == kHiddenMark;
        if (hidden) entry.remove_prefix(1);
        int id = -1;
        auto [rest, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        // Only an entry that is a whole non-negative number after an optional minus mark is kept:
        // "57600,-57601,x,,0" gives 57600, hidden 57601 and 0.
        if (error == std::errc() && rest == entry.data() + entry.size() && id >= 0) entries.push_back({id, hidden});
    }
    return entries;
}

}  // namespace platform
