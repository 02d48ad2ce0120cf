#pragma once
// The numbers that kelvtool's options take.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

// The whole of `text` as a number; nothing when it is empty or more than one.
inline std::optional<float> ParseFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
}

// A glyph scale: every metric and the word gap are the scale times a
// constant, so it must be a positive finite number.
inline std::optional<float> ParseGlyphScale(const std::string& text) {
    const std::optional<float> scale = ParseFloat(text);
    if (!scale || !std::isfinite(*scale) || *scale <= 0.0f) return std::nullopt;
    return scale;
}
