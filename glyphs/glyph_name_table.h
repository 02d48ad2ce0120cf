#pragma once
// The fixed table of glyph names: one row per glyph key of both pens, in
// ascending key order. A pen-01 glyph's file is "<name>.emf"; a pen-10 name
// starts with "f10_" and its file is the name without that prefix plus ".emf".

#include <string_view>

struct GlyphNameRow {
    int key;
    const char* name;
};

inline constexpr int kPen01FirstKey = 1;
inline constexpr int kPen01LastKey = 1750;
inline constexpr int kPen10FirstKey = 3000;
inline constexpr int kPen10LastKey = 4333;
inline constexpr int kPen01GlyphCount = kPen01LastKey - kPen01FirstKey + 1;
inline constexpr int kPen10GlyphCount = kPen10LastKey - kPen10FirstKey + 1;
inline constexpr int kGlyphNameCount = kPen01GlyphCount + kPen10GlyphCount;
inline constexpr std::string_view kPen10NamePrefix = "f10_";

extern const GlyphNameRow kGlyphNameTable[kGlyphNameCount];

// The glyph's name, or nullptr for a key without one.
const char* GlyphName(int key);
// The base name of the glyph's file: the name without the pen-10 prefix.
std::string_view GlyphFileBaseName(int key);
