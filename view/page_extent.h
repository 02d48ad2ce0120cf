#pragma once
// The page a view shows: the canvas, widened to take in every letter and
// mark drawn (and every letter that no pen draws, in the square it is
// given), wherever it lies, so that Show Full Page and the scroll bars reach
// it. Letters farther than kFarthestPageEdge from the canvas's origin are
// not taken in: the page stays of a size the window can scroll.

#include <optional>

#include "document/word.h"
#include "platform/base/geometry.h"
#include "view/selection_box.h"

inline constexpr float kFarthestPageEdge = 50000.0f;
// The room left past a letter that passes the canvas's edge.
inline constexpr float kPageMargin = 20.0f;

// The box of the letters that are not deleted, with their marks as drawn;
// nothing when there are none.
std::optional<LogicalBox> LettersExtent(const WordList& words);

// The canvas from the origin, widened past `letters` by kPageMargin where
// they pass its edges, within kFarthestPageEdge, in whole units.
platform::Rect PageTakingIn(platform::Size canvas, const std::optional<LogicalBox>& letters);
