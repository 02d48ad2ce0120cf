#pragma once
// Which lines of an edited text stand for which lines of the text it was
// edited from: the lines the edit left as they were, and the changed lines
// still alike (at their start and end they have at least half of the longer
// line in common), in order and as alike as can be; between two such pairs
// (or a pair and an end), the lines left one for one, where the edit kept
// their number.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Where each line of `text` starts; lines end at a CR LF.
std::vector<size_t> LineStarts(std::u16string_view text);

// For each line of `old`, the line of `edited` that stands for it, or none
// for a line that the edit took out or changed beyond telling.
std::vector<std::optional<size_t>> MatchLines(std::u16string_view old, std::u16string_view edited);

// How many pairs of lines, between the first line the edit changed and the
// last, are compared at most: two stretches of about 1,400 lines. Past it,
// only the lines left one for one pair up.
inline constexpr size_t kMostComparedLines = size_t{1} << 21;
