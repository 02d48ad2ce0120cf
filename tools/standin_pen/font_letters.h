#pragma once
// Letter shapes taken from Debian's open Nastaliq font (fonts-sil-awami-nastaliq,
// SIL Open Font License): each letter class in each position, shaped by
// HarfBuzz between joining letters, and read as outlines. The font is read
// where the package installs it and never copied into the project.

#include <optional>
#include <string>
#include <vector>

#include "tools/standin_pen/glyph_class.h"
#include "tools/standin_pen/outline.h"

namespace standin_pen {

// Where Debian's package puts the font.
inline constexpr const char* kNastaliqFontFile = "/usr/share/fonts/truetype/awami/AwamiNastaliq-Regular.ttf";

// The outline of one letter in font units, turned to the screen's way (x right,
// y down), with its contours as the font turns them (holes the other way round),
// without its dots, and the points where the font joins it to its neighbours.
struct LetterOutline {
    std::vector<Polygon> contours;
    PointD inkMin, inkMax;
    std::optional<PointD> rightJoin;  // where the letter before it ends
    std::optional<PointD> leftJoin;   // where the letter after it begins
};

// A letter in a position, between the given neighbours where its position
// joins it to one (None for any).
struct LetterRequest {
    Letter letter = Letter::None;
    Form form = Form::Isolated;
    Letter before = Letter::None;
    Letter after = Letter::None;

    auto operator<=>(const LetterRequest&) const = default;
};

// The letter's outline; nullopt when the font has no glyph for it. Shapes are
// read once and kept.
std::optional<LetterOutline> FontLetter(const LetterRequest& request);

// Why the font cannot be used, or nullopt when it can.
std::optional<std::string> NastaliqFontProblem();

}  // namespace standin_pen
