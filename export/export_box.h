#pragma once
// Which letters an export takes, and the box of the canvas it covers.

#include <optional>

#include "document/word.h"

namespace exporter {

// The rectangle of the canvas an export covers, in logical units.
struct ExportBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    friend bool operator==(const ExportBox&, const ExportBox&) = default;
};

enum class LetterChoice {
    Selected,   // the toolbar exports: selected, not locked, not deleted
    Undeleted,  // the menu exports: every letter that is not deleted
};

bool IsExported(const Letters& letter, LetterChoice choice);
// Whether the letter's mark is drawn with it: it has one of its own, not deleted.
bool HasDrawnMark(const Letters& letter);

// The box of every letter that is not deleted and has a glyph, with the mark
// of each that has one not deleted (at the mark's own scale); letters whose
// box is not finite are left out. Nothing when no letter counts.
std::optional<ExportBox> WholeCompositionBox(const WordList& words);

// Why the box cannot be exported (no width or height, an edge not finite);
// nothing when it can.
std::optional<const char*> BoxFault(const ExportBox& box);

}  // namespace exporter
