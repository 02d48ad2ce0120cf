#pragma once
// The thirty symbol tools: each tool's command and the pen-01 glyph that it
// places, and the piece that one placement adds.

#include <array>
#include <memory>
#include <span>

#include "document/word.h"
#include "platform/base/geometry.h"

inline constexpr int kSymbolToolCount = 30;
// The code of a placed symbol letter: it stands for no typed character.
inline constexpr int32_t kSymbolCode = 111;

struct SymbolTool {
    int command;            // the tool's command id
    int glyphKey;           // the pen-01 glyph it places
    const char* glyphName;  // that glyph's name
};

// The tools in tool order: entry i is tool i + 1.
std::span<const SymbolTool> SymbolTools();
// The index of the tool that `command` arms, or -1.
int SymbolToolIndex(int command);

// A piece of one symbol letter showing `glyphKey` at `scale`, its box centred
// on the logical point `center`, numbered as piece `wordIndex`.
std::unique_ptr<Word> MakeSymbolPiece(int glyphKey, float scale, platform::Point center, int32_t wordIndex);
