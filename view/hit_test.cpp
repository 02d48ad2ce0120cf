/*
 * Hit tests letters and marks against their logical boxes. Nearest walks every letter and keeps
 * the one whose box holds the point and whose centre is horizontally nearest. LetterBox and
 * MarkBox decide which boxes take part. HitMark returns the nearest mark as it is, while HitLetter
 * takes the nearest letter's word and then returns that word's earliest letter under the point.
 */
#include "view/hit_test.h"

#include <cmath>

#include "metrics/glyph_metrics.h"
#include "view/letter_box.h"

namespace {

using platform::Point;

// No candidate is nearer than this many units from the point.
constexpr float kFarthestHit = 5000.0f;
constexpr float kHalf = 0.5f;

// A missing box holds nothing, and the comparisons are strict, so a point on an edge is outside.
bool Inside(const std::optional<platform::RectF>& box, Point point) {
    const float x = float(point.x);
    const float y = float(point.y);
    return box && x > box->x && box->x + box->width > x && y > box->y && box->y + box->height > y;
}

// Walks every letter in list order and keeps the nearest candidate: `box`
// gives a letter's box as left, top, width, height, or nothing when the
// letter takes no part.
template <class BoxOf>
std::optional<LetterPlace> Nearest(const WordList& words, Point point, BoxOf box) {
    // A candidate 5000 units or more from the point is never found.
    float best = kFarthestHit;
    std::optional<LetterPlace> found;
    for (size_t w = 0; w < words.size(); ++w)
        for (size_t l = 0; l < words[w]->m_letters.size(); ++l) {
            const std::optional<platform::RectF> b = box(*words[w]->m_letters[l]);
            if (!Inside(b, point)) continue;
            // For example, point x 10 and a box at x 0 with width 7 give a centre of 3.5, so the
            // distance is 6.5, truncated to 6.
            const float distance = std::trunc(std::fabs(float(point.x) - (b->width * kHalf + b->x)));
            // The comparison is strict, so on an equal truncated distance the letter met earlier
            // in the walk stays.
            if (distance < best) {
                best = distance;
                found = LetterPlace{w, l};
            }
        }
    return found;
}

std::optional<platform::RectF> LetterBox(const Letters& letter) {
    if (letter.m_locked || letter.m_deleted) return std::nullopt;
    return LetterBoxOf(letter);
}

std::optional<platform::RectF> MarkBox(const Letters& letter) {
    // A mark takes no part when its letter is locked or deleted, carries its dots in the glyph,
    // has no mark key or has its mark deleted.
    if (letter.m_locked || letter.m_deleted || letter.m_noSeparateMark || letter.m_markKey < 0 || letter.m_markDeleted)
        return std::nullopt;
    const GlyphMetrics mark = GetGlyphMetrics(letter.m_markKey, letter.m_scale);
    return platform::RectF{letter.m_markX, letter.m_markY, mark.boxWidth, mark.boxHeight};
}

}  // namespace

std::optional<LetterPlace> HitLetter(const WordList& words, Point point) {
    const std::optional<LetterPlace> nearest = Nearest(words, point, LetterBox);
    if (!nearest) return std::nullopt;
    const auto& letters = words[nearest->word]->m_letters;
    // Only the letters before the nearest one in its word are checked, so the earliest letter of
    // that word under the point wins.
    for (size_t l = 0; l < nearest->letter; ++l)
        if (Inside(LetterBox(*letters[l]), point)) return LetterPlace{nearest->word, l};
    return nearest;
}

std::optional<LetterPlace> HitMark(const WordList& words, Point point) { return Nearest(words, point, MarkBox); }
