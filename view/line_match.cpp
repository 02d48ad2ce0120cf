#include "view/line_match.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

using Match = std::vector<std::optional<size_t>>;
using Lines = std::vector<std::u16string_view>;

Lines SplitLines(std::u16string_view text) {
    Lines lines;
    const std::vector<size_t> starts = LineStarts(text);
    for (size_t i = 0; i < starts.size(); ++i) {
        const size_t end = i + 1 < starts.size() ? starts[i + 1] - kLineEnd.size() : text.size();
        lines.push_back(text.substr(starts[i], end - starts[i]));
    }
    return lines;
}

// How much a line of the edited text stands for an old one: one more than
// its length where it is the same, the characters they have in common at
// their start and end where those are at least half of the longer of them,
// and 0 otherwise.
size_t Likeness(std::u16string_view old, std::u16string_view edited) {
    if (old == edited) return old.size() + 1;
    const size_t shorter = std::min(old.size(), edited.size()), longer = std::max(old.size(), edited.size());
    size_t common = 0;
    while (common < shorter && old[common] == edited[common]) ++common;
    for (size_t end = 1; common < shorter && old[old.size() - end] == edited[edited.size() - end]; ++end) ++common;
    return 2 * common >= longer ? common : 0;
}

// Pairs lines of old [o, oEnd) and edited [e, eEnd) that are alike, in
// order, so that the pairs are as alike as can be, by the likeness of the
// tails of both from each pair of lines on.
void PairAlike(const Lines& old, const Lines& edited, size_t o, size_t oEnd, size_t e, size_t eEnd, Match& match) {
    const size_t rows = oEnd - o + 1, columns = eEnd - e + 1;
    if (rows * columns > kMostComparedLines) return;
    std::vector<size_t> best(rows * columns, 0);
    const auto at = [&best, o, e, columns](size_t i, size_t j) -> size_t& {
        return best[(i - o) * columns + (j - e)];
    };
    for (size_t i = oEnd; i-- > o;)
        for (size_t j = eEnd; j-- > e;) {
            const size_t alike = Likeness(old[i], edited[j]);
            at(i, j) = std::max({at(i + 1, j), at(i, j + 1), alike > 0 ? alike + at(i + 1, j + 1) : 0});
        }
    while (o < oEnd && e < eEnd) {
        const size_t alike = Likeness(old[o], edited[e]);
        if (alike > 0 && at(o, e) == alike + at(o + 1, e + 1))
            match[o++] = e++;
        else if (at(o + 1, e) >= at(o, e + 1))
            ++o;
        else
            ++e;
    }
}

// Between two paired lines, or a paired line and an end, the lines left pair
// up in order where as many are left on both sides.
void PairTheRest(size_t editedCount, Match& match) {
    size_t o = 0, e = 0;
    for (size_t i = 0; i <= match.size(); ++i) {
        if (i < match.size() && !match[i]) continue;
        const size_t eEnd = i < match.size() ? *match[i] : editedCount;
        if (i - o == eEnd - e)
            for (; o < i; ++o) match[o] = e++;
        o = i + 1;
        e = eEnd + 1;
    }
}

}  // namespace

std::vector<size_t> LineStarts(std::u16string_view text) {
    std::vector<size_t> starts{0};
    for (size_t at = text.find(kLineEnd); at != std::u16string_view::npos; at = text.find(kLineEnd, at + 1))
        starts.push_back(at + kLineEnd.size());
    return starts;
}

// The lines the edit left as they were at its start and at its end pair up
// first, so that only the stretch between them is compared pair by pair.
std::vector<std::optional<size_t>> MatchLines(std::u16string_view oldText, std::u16string_view editedText) {
    const Lines old = SplitLines(oldText), edited = SplitLines(editedText);
    Match match(old.size());
    size_t prefix = 0, suffix = 0;
    for (; prefix < old.size() && prefix < edited.size() && old[prefix] == edited[prefix]; ++prefix)
        match[prefix] = prefix;
    for (; prefix + suffix < old.size() && prefix + suffix < edited.size() &&
           old[old.size() - 1 - suffix] == edited[edited.size() - 1 - suffix];
         ++suffix)
        match[old.size() - 1 - suffix] = edited.size() - 1 - suffix;
    PairAlike(old, edited, prefix, old.size() - suffix, prefix, edited.size() - suffix, match);
    PairTheRest(edited.size(), match);
    return match;
}
