/*
 * std::to_chars without a format gives the shortest form that reads back as the same value, and 64
 * bytes hold any float or double.
 */
#include "platform/base/decimal.h"

#include <charconv>

namespace platform {

namespace {

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ShortestDecimal(float value) { return Shortest(value); }
std::string ShortestDecimal(double value) { return Shortest(value); }

}  // namespace platform
