#pragma once
// Reading a UTF-16 text by code points.

#include <string>
#include <string_view>

namespace shaper {

namespace code_points_detail {

constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;
constexpr int kFirstPairedCodePoint = 0x10000;
constexpr int kBitsPerSurrogate = 10;

inline bool IsSurrogatePair(const std::u16string& text, size_t k) {
    return k + 1 < text.size() && text[k] >= kFirstHighSurrogate && text[k] < kFirstLowSurrogate &&
           text[k + 1] >= kFirstLowSurrogate && text[k + 1] <= kLastLowSurrogate;
}

inline int PairCodePoint(char16_t high, char16_t low) {
    return kFirstPairedCodePoint + ((high - kFirstHighSurrogate) << kBitsPerSurrogate) + (low - kFirstLowSurrogate);
}

}  // namespace code_points_detail

// Calls `take` with each character of `text`: its code point, its code
// units and whether they end the text. A surrogate half that is not part of
// a pair is a character of its own.
template <class Take>
void ForEachCharacter(const std::u16string& text, Take take) {
    using namespace code_points_detail;
    for (size_t k = 0; k < text.size();) {
        const size_t units = IsSurrogatePair(text, k) ? 2 : 1;
        const int code = units == 2 ? PairCodePoint(text[k], text[k + 1]) : text[k];
        take(code, std::u16string_view(text).substr(k, units), k + units == text.size());
        k += units;
    }
}

}  // namespace shaper
