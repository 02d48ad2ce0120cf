#pragma once
// The pen-10 placements after an alternate-ring step: a final letter keeps its
// box centre, and some final and isolated letters place their mark by rules
// of their own.

#include "variants/piece_layout.h"

namespace variants {

// Letter `i` (final, its metrics still the old glyph's) takes its new metrics
// around its old centre; the earlier letters hang from it with their metrics
// fetched again, and every mark follows its letter.
void RelayoutFinalKeepingCentre(Word& piece, int i, const LayoutSource& source);

// The mark of a final noon, long noon, kaf or gaf by the letter's new key and
// box, written whether or not the letter has a mark.
void PlaceFinalMarkPen10(Letters& letter, const LayoutSource& source);
// The mark of an isolated kaf, gaf, noon or feh by the letter's new key; other
// keys keep the mark where the re-layout moved it.
void PlaceIsolatedMarkPen10(Letters& letter, const LayoutSource& source);

}  // namespace variants
