#pragma once
// Numbers as text for dumps and logs: the shortest decimal that reads back
// as the same value in the value's own precision.

#include <string>

namespace platform {

std::string ShortestDecimal(float value);
std::string ShortestDecimal(double value);

}  // namespace platform
