#pragma once
// Byte strings of stored streams, written by parts: a 32-bit count, and one
// string after another.

#include <cstdint>
#include <vector>

#include "platform/base/archive.h"

inline std::vector<uint8_t> Int32(int32_t v) {
    auto ar = platform::Archive::ForStoring();
    ar.WriteInt32(v);
    return ar.Bytes();
}

inline std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
