#pragma once
// The glyphs an export draws or writes, in drawing order: each exported
// letter, then its mark when the mark is drawn, through the word list in
// order and each piece's letters in order.

#include <vector>

#include "document/word.h"
#include "export/export_box.h"

namespace exporter {

struct PlacedGlyph {
    int key = -1;
    float x = 0;  // the glyph box's left and top, logical
    float y = 0;
    float width = 0;
    float height = 0;
    float scale = 0;  // the glyph scale its metrics were taken at
    friend bool operator==(const PlacedGlyph&, const PlacedGlyph&) = default;
};

std::vector<PlacedGlyph> PlaceGlyphs(const WordList& words, LetterChoice choice);

// The box grown where needed to hold the whole box of every glyph the export
// draws, so that no glyph is cut at the picture's edge: a selection box sizes
// marks at their letter's scale, and nudged letters leave it behind.
ExportBox CoveringExportedGlyphs(const ExportBox& box, const WordList& words, LetterChoice choice);

}  // namespace exporter
