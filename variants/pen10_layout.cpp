/*
 * Places a pen-10 letter again after its alternate-ring step and, for some final and isolated
 * keys, writes its mark position from the letter's new box. RelayoutFinalKeepingCentre takes every
 * mark's centre, swaps in the new metrics around the old box centre, hangs the earlier letters
 * from the new exit point with fresh metrics, and then moves the marks. The mark placers overwrite
 * the mark outright from the position and metrics the re-layout just set, so they must run after
 * it, or the centre shift would be added on top of their placement.
 */
#include "variants/pen10_layout.h"

#include <algorithm>
#include <span>

#include "shaper/pen10_marks.h"

namespace variants {
namespace {

constexpr float kHalf = 0.5f;
constexpr double kKafMarkAlong = 0.84;   // a final kaf's mark sits this far along its box, in double
constexpr float kKafMarkRise = 0.0625f;  // and this part of the box width above the mark's height
constexpr float kLongNoonMarkRise = 2.0f;
constexpr int kNoonFirst = 3270;      // enoon_01
constexpr int kNoonLast = 3282;       // enoon_13
constexpr int kLongNoonFirst = 3283;  // enoon_long_01
constexpr int kLongNoonLast = 3288;   // enoon_long_06
constexpr char16_t kKafCodes[] = {0x0643, 0x06A9, 0x06AF};
constexpr char16_t kNoonCode = 0x0646;

constexpr float kIsolatedKafRise = 1.2f;
constexpr float kIsolatedKafNarrowRise = 1.3f;
constexpr float kIsolatedKafNarrowInset = 10.0f;
constexpr float kIsolatedNoonDrop = 4.2f;
constexpr float kIsolatedFehRise = 3.2f;
constexpr float kIsolatedFehInset = 2.0f;
constexpr int kIsolatedKafFirst = 3068;  // akaf_01
constexpr int kIsolatedKafLast = 3074;   // akaf_07
constexpr int kIsolatedKafNarrow = 3072;  // akaf_05
constexpr int kIsolatedFehFirst = 3036;  // afe_01
constexpr int kIsolatedFehLast = 3043;   // afe_08
// Isolated noons whose mark sits below the box's top, and those whose mark sits above it.
constexpr int kNoonMarkBelow[] = {3102, 3103, 3104, 3107, 3108, 3111, 3113, 3115, 3117, 3119};
constexpr int kNoonMarkAbove[] = {3105, 3106, 3109, 3110, 3112, 3114, 3116, 3118, 3120};

bool Holds(std::span<const int> keys, int key) { return std::ranges::find(keys, key) != keys.end(); }

// The mark glyph's metrics at the letter's own scale.
GlyphMetrics MarkMetrics(const Letters& letter, const LayoutSource& source) {
    return source(letter.m_markKey, letter.m_scale);
}

// A plain final noon's mark goes where typing puts it, so that walking the
// ring round brings it back; a long noon's sits above its box.
void PlaceNoonMark(Letters& letter, const LayoutSource& source) {
    const float width = letter.m_metrics.boxWidth;
    const int key = letter.m_glyphKey;
    // A plain noon's mark comes from the shaper's last-position row for its key; with no row, the
    // mark stays where the re-layout moved it. The plain and long key ranges do not overlap, so at
    // most one branch writes.
    if (key >= kNoonFirst && key <= kNoonLast) {
        const GlyphMetrics mark = MarkMetrics(letter, source);
        if (const auto* row = shaper::FindMarkRowPen10(shaper::Placement::Last, kNoonCode, key)) {
            letter.m_markX = shaper::EvaluateMarkFormula(row->x, letter.m_x, letter.m_metrics, mark);
            letter.m_markY = shaper::EvaluateMarkFormula(row->y, letter.m_y, letter.m_metrics, mark);
        }
    }
    if (key >= kLongNoonFirst && key <= kLongNoonLast) {
        const GlyphMetrics mark = MarkMetrics(letter, source);
        // Example: box width 40 at x 100 and y 50, mark 6 wide and 5 high: markX = 20 + 100 - 6 =
        // 114, markY = 50 - 10 = 40.
        letter.m_markX = width * kHalf + letter.m_x - mark.boxWidth;
        letter.m_markY = letter.m_y - mark.boxHeight * kLongNoonMarkRise;
    }
}

void PlaceKafMark(Letters& letter, const LayoutSource& source) {
    // Tested by character, not by key: a letter whose code is in kKafCodes is placed whatever its
    // key.
    if (std::ranges::find(kKafCodes, static_cast<char16_t>(letter.m_code)) == std::end(kKafCodes)) return;
    const GlyphMetrics mark = MarkMetrics(letter, source);
    const float width = letter.m_metrics.boxWidth;
    // Only this product is taken in double, then rounded once to float. Example: width 40, x 100,
    // y 50, mark 5 high: markX = 133.6, markY = 50 - 5 - 2.5 = 42.5.
    letter.m_markX = static_cast<float>(static_cast<double>(width) * kKafMarkAlong + letter.m_x);
    letter.m_markY = letter.m_y - mark.boxHeight - width * kKafMarkRise;
}

}  // namespace

void RelayoutFinalKeepingCentre(Word& piece, int i, const LayoutSource& source) {
    RememberMarkCentres(piece);
    Letters& letter = *piece.m_letters[i];
    // The centre comes from the old metrics, before the refresh. Example: width 40 at x 100 gives
    // 120, and a new width of 30 puts x at 105.
    const float cx = letter.m_metrics.boxWidth * kHalf + letter.m_x;
    const float cy = letter.m_metrics.boxHeight * kHalf + letter.m_y;
    RefreshLetterMetrics(letter, source);
    letter.m_x = cx - letter.m_metrics.boxWidth * kHalf;
    letter.m_y = cy - letter.m_metrics.boxHeight * kHalf;
    // The earlier letters fetch their metrics again, since the family-change step may have
    // rewritten the previous letter's key.
    ChainEarlierLetters(piece, i - 1, letter.m_metrics.exitX + letter.m_x, letter.m_metrics.exitY + letter.m_y, true,
                        source);
    MoveMarksWithLetters(piece);
}

void PlaceFinalMarkPen10(Letters& letter, const LayoutSource& source) {
    PlaceNoonMark(letter, source);
    PlaceKafMark(letter, source);
}

void PlaceIsolatedMarkPen10(Letters& letter, const LayoutSource& source) {
    const int key = letter.m_glyphKey;
    const float x = letter.m_x;
    const float y = letter.m_y;
    const float width = letter.m_metrics.boxWidth;
    const GlyphMetrics mark = MarkMetrics(letter, source);
    // The narrow key lies inside the kaf range, so it must be tested first or the plain kaf rule
    // would take it.
    if (key == kIsolatedKafNarrow) {
        letter.m_markX = x + width - width / kIsolatedKafNarrowInset;
        letter.m_markY = y - mark.boxHeight * kIsolatedKafNarrowRise;
    } else if (key >= kIsolatedKafFirst && key <= kIsolatedKafLast) {
        letter.m_markX = x + width;
        letter.m_markY = y - mark.boxHeight * kIsolatedKafRise;
    } else if (Holds(kNoonMarkBelow, key) || Holds(kNoonMarkAbove, key)) {
        letter.m_markX = width * kHalf + x - mark.boxWidth * kHalf;
        const float drop = mark.boxHeight * kIsolatedNoonDrop;
        // The keys in the below list add the drop to y and the rest subtract it; a mark 5 high
        // drops by 21.
        letter.m_markY = Holds(kNoonMarkBelow, key) ? y + drop : y - drop;
    } else if (key >= kIsolatedFehFirst && key <= kIsolatedFehLast) {
        letter.m_markX = x + width - mark.boxWidth * kIsolatedFehInset;
        letter.m_markY = y - mark.boxHeight * kIsolatedFehRise;
    }
}

}  // namespace variants
