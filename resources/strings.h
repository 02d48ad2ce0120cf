#pragma once
// The string table: texts by id. A command's text holds its status-line
// prompt, then after a line feed its tooltip.

#include <string_view>

namespace res {

// The text of string `id`, or empty when the table has none.
std::string_view LoadString(int id);

// A command's tooltip: the part after the line feed, or the whole text.
std::string_view TooltipOf(std::string_view text);

}  // namespace res
