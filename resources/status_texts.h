#pragma once
// Texts the main frame's status bar shows, UTF-8; %1 stands for a number.

namespace res {

// After a text was laid out: how many of its characters the pen cannot draw.
inline constexpr const char* kUndrawableOne = "The pen cannot draw 1 character of the text";
inline constexpr const char* kUndrawableMany = "The pen cannot draw %1 characters of the text";

}  // namespace res
