#pragma once
// Conversions between UTF-8 (the settings' strings) and UTF-16 (typed text).
// Broken sequences become U+FFFD; nothing is dropped silently.

#include <string>
#include <string_view>

namespace platform {

std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);
// True when the text holds no broken sequence, so ToUtf16 replaces nothing.
bool IsValidUtf8(std::string_view text);

}  // namespace platform
