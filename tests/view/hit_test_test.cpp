/*
 * Checks the view's two hit tests: HitLetter finds a letter under a point, and HitMark finds a
 * letter whose mark is under it. Build turns rows into a word list, and BuildMarks reuses it,
 * moving every letter to (1000, 1000) and giving it a mark at the row's x and y. Each case names
 * the rule it holds: which edges count as inside, which letters are passed over and how ties are
 * broken.
 */
#include "view/hit_test.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "metrics/glyph_metrics.h"

namespace {

using platform::Point;

constexpr int kMarkKey = 1;  // a mark glyph with metrics
constexpr float kScale = 0.04f;

// One letter of a test list: its word, box and state.
struct LetterRow {
    size_t word;
    float x, y, width, height;
    // Keyless sets glyph key -1 in Build and mark key -1 in BuildMarks; OwnDots and MarkDeleted
    // are read only by BuildMarks.
    enum State { Plain, Locked, Deleted, Keyless, OwnDots, MarkDeleted } state = Plain;
};

// The list the rows describe; every letter carries stale stored indices, so
// a result that used them would point elsewhere.
WordList Build(const std::vector<LetterRow>& rows) {
    WordList words;
    for (const LetterRow& row : rows) {
        while (words.size() <= row.word) words.push_back(std::make_unique<Word>());
        auto letter = std::make_unique<Letters>();
        letter->m_glyphKey = row.state == LetterRow::Keyless ? -1 : 7;
        letter->m_x = row.x;
        letter->m_y = row.y;
        letter->m_metrics.boxWidth = row.width;
        letter->m_metrics.boxHeight = row.height;
        letter->m_scale = kScale;
        letter->m_locked = row.state == LetterRow::Locked;
        letter->m_deleted = row.state == LetterRow::Deleted;
        letter->m_wordIndex = 9;
        letter->m_indexInWord = 9;
        words[row.word]->m_letters.push_back(std::move(letter));
    }
    return words;
}

struct LetterCase {
    std::string name;
    std::vector<LetterRow> letters;
    Point press;
    std::optional<LetterPlace> hit;
};

// Boxes are open on every side: for a letter at x 100, 40 wide and 50 high, x 100 and 140 and y 0
// and 50 all miss. A point 5000 or more from a centre never hits: a 20000-wide letter at x 0 has
// centre 10000, so x 5001 is 4999 away and hits while x 5000 misses.
TEST(HitLetter, FindsTheWordOfTheHorizontallyNearestLetterAndItsFirstLetterUnderThePoint) {
    // In the third case the 200-wide letter at 100 and the 20-wide one at 140 both have centres
    // near x 150, and the one at 140, centred on 150, is nearest; yet the result is letter 1, the
    // first letter of word 0 under the point, since letter 0 spans only 0 to 40.
    const LetterCase cases[] = {
        {"nearer centre wins", {{0, 100, 0, 40, 50}, {1, 120, 0, 40, 50}}, {135, 10}, LetterPlace{1, 0}},
        {"the earlier wins a tie of truncated distances 0.9 and 0",
         {{0, 110.9f, 0, 40, 50}, {1, 110, 0, 40, 50}},
         {130, 10},
         LetterPlace{0, 0}},
        {"the found letter is the first of the winning word under the point, not the winner",
         {{0, 0, 0, 40, 50}, {0, 100, 0, 200, 50}, {0, 140, 0, 20, 50}},
         {150, 10},
         LetterPlace{0, 1}},
        {"left edge is outside", {{0, 100, 0, 40, 50}}, {100, 10}, std::nullopt},
        {"right edge is outside", {{0, 100, 0, 40, 50}}, {140, 10}, std::nullopt},
        {"top edge is outside", {{0, 100, 0, 40, 50}}, {120, 0}, std::nullopt},
        {"bottom edge is outside", {{0, 100, 0, 40, 50}}, {120, 50}, std::nullopt},
        {"locked letter is passed over",
         {{0, 100, 0, 40, 50, LetterRow::Locked}, {1, 90, 0, 80, 50}},
         {120, 10},
         LetterPlace{1, 0}},
        {"deleted letter is passed over", {{0, 100, 0, 40, 50, LetterRow::Deleted}}, {120, 10}, std::nullopt},
        {"a letter without a glyph is hit in the square it is given, 20 units a side at its scale",
         {{0, 100, 0, 40, 50, LetterRow::Keyless}},
         {119, 19},
         LetterPlace{0, 0}},
        {"but not in the glyph box it has no glyph for",
         {{0, 100, 0, 40, 50, LetterRow::Keyless}},
         {125, 10},
         std::nullopt},
        {"a locked first letter is not the one found",
         {{0, 100, 0, 40, 50, LetterRow::Locked}, {0, 100, 0, 40, 50}},
         {120, 10},
         LetterPlace{0, 1}},
        {"within 5000 of the centre", {{0, 0, 0, 20000, 50}}, {5001, 10}, LetterPlace{0, 0}},
        {"5000 or more from the centre is never hit", {{0, 0, 0, 20000, 50}}, {5000, 10}, std::nullopt},
    };
    for (const LetterCase& c : cases) EXPECT_EQ(HitLetter(Build(c.letters), c.press), c.hit) << c.name;
}

// Each letter has a mark at (markX, 100) measured at the letter's scale.
struct MarkCase {
    std::string name;
    std::vector<LetterRow> letters;  // x and y here are the mark's
    Point press;
    std::optional<LetterPlace> hit;
};

WordList BuildMarks(const std::vector<LetterRow>& rows) {
    WordList words = Build(rows);
    size_t next = 0;
    for (auto& word : words)
        for (auto& letter : word->m_letters) {
            // Rows are matched to letters in list order, so the rows must be given in word order
            // for each state to land on its own letter.
            const LetterRow& row = rows[next++];
            letter->m_glyphKey = 7;
            letter->m_scale = kScale;
            // The mark scale is 100 times the letter's, so a HitMark that measured with it would
            // get a box of another size and fail the width cases.
            letter->m_markScale = kScale * 100.0f;  // a mark is measured at the letter's scale, not its own
            letter->m_markKey = row.state == LetterRow::Keyless ? -1 : kMarkKey;
            letter->m_markX = row.x;
            letter->m_markY = row.y;
            // Every letter sits at (1000, 1000), far from each press, so only a mark can be hit.
            letter->m_x = letter->m_y = 1000;
            letter->m_noSeparateMark = row.state == LetterRow::OwnDots;
            letter->m_markDeleted = row.state == LetterRow::MarkDeleted;
        }
    return words;
}

TEST(HitMark, FindsTheLetterWithTheHorizontallyNearestMarkUnderThePoint) {
    const GlyphMetrics mark = GetGlyphMetrics(kMarkKey, kScale);
    // A width above 6 keeps nearSecond, 102 + width / 2, inside the mark at 100 too, which ends at
    // 100 + width; a height above 2 makes int(100 + height / 2) at least 101, below the open top
    // edge and above the bottom.
    ASSERT_GT(mark.boxWidth, 6.0f);
    ASSERT_GT(mark.boxHeight, 2.0f);
    const int inside = int(100 + mark.boxHeight / 2);
    const int right = int(100 + mark.boxWidth);
    // At nearSecond the second mark's centre is 0 away and the first's is 2 away, so the second
    // wins.
    const int nearSecond = int(102 + mark.boxWidth / 2);  // inside both, nearer the second centre
    const std::vector<LetterRow> one = {{0, 100, 100, 0, 0}};
    const MarkCase cases[] = {
        {"inside", one, {101, inside}, LetterPlace{0, 0}},
        {"left edge is outside", one, {100, inside}, std::nullopt},
        {"beyond the width at the letter's scale", one, {right + 1, inside}, std::nullopt},
        {"nearer mark wins", {{0, 100, 100, 0, 0}, {0, 102, 100, 0, 0}}, {nearSecond, inside}, LetterPlace{0, 1}},
        {"the earlier wins a tie", {{0, 101, 100, 0, 0}, {1, 101, 100, 0, 0}}, {102, inside}, LetterPlace{0, 0}},
        {"locked letter's mark", {{0, 100, 100, 0, 0, LetterRow::Locked}}, {101, inside}, std::nullopt},
        {"deleted letter's mark", {{0, 100, 100, 0, 0, LetterRow::Deleted}}, {101, inside}, std::nullopt},
        {"dots in the glyph", {{0, 100, 100, 0, 0, LetterRow::OwnDots}}, {101, inside}, std::nullopt},
        {"deleted mark", {{0, 100, 100, 0, 0, LetterRow::MarkDeleted}}, {101, inside}, std::nullopt},
        {"no mark", {{0, 100, 100, 0, 0, LetterRow::Keyless}}, {101, inside}, std::nullopt},
        {"a passed-over mark leaves the next",
         {{0, 100, 100, 0, 0, LetterRow::Locked}, {1, 100, 100, 0, 0}},
         {101, inside},
         LetterPlace{1, 0}},
    };
    for (const MarkCase& c : cases) EXPECT_EQ(HitMark(BuildMarks(c.letters), c.press), c.hit) << c.name;
}

}  // namespace
