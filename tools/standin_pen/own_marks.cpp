/*
 * Finds, once, which letter glyph keys must draw their letter's mark themselves. Survey walks
 * every letter the program's rules produce and asks each letter's pen where its separate mark
 * would stand. It then sorts every key into drawn, separate or shared, and GlyphsWithOwnMarks
 * keeps the result.
 */
#include "tools/standin_pen/own_marks.h"

#include <cstdint>

#include "document/letters.h"
#include "metrics/glyph_metrics.h"
#include "shaper/pen01_marks.h"
#include "shaper/pen10_marks.h"
#include "shaper/pens.h"
#include "tools/standin_pen/letter_survey.h"

namespace standin_pen {

namespace {

// Metrics at this scale are the glyphs' own units.
constexpr float kUnscaled = 1.0f;

shaper::Placement PlacementOf(int32_t positionCode) {
    switch (positionCode) {
        case kInitial: return shaper::Placement::First;
        case kMedial: return shaper::Placement::Middle;
        case kFinal: return shaper::Placement::Last;
        default: return shaper::Placement::Isolated;
    }
}

// Where the letter's pen places its mark beside a box at (0, 0) of the
// glyph's own size: the separate mark's place and size in the glyph.
MarkInk SeparateMarkOf(const Letters& letter) {
    // Only the code, the key and the unscaled metrics are copied, so the pen places the mark
    // against the glyph's own box.
    Letters placed;
    placed.m_code = letter.m_code;
    placed.m_glyphKey = letter.m_glyphKey;
    placed.m_metrics = GetGlyphMetrics(letter.m_glyphKey, kUnscaled);
    if (shaper::TakesPen10Rules(letter.m_penNumber))
        shaper::PlaceMarkPen10(placed, PlacementOf(letter.m_positionCode), kUnscaled);
    else
        shaper::PlaceMarkPen01(placed, PlacementOf(letter.m_positionCode), kUnscaled);
    // A letter its pen gives no mark yields a default MarkInk with key -1.
    if (!placed.m_hasMark) return {};
    const GlyphMetrics mark = GetGlyphMetrics(placed.m_markKey, kUnscaled);
    return {placed.m_markKey, placed.m_markX, placed.m_markY, mark.boxWidth, mark.boxHeight};
}

bool NeedsOwnMark(const Letters& letter) { return letter.m_hasMark && letter.m_noSeparateMark; }

OwnMarks Survey() {
    std::map<int, std::set<MarkInk>> needed;
    OwnMarks marks;
    VisitProgramLetters([&](const Letters& letter) {
        if (letter.m_glyphKey < 0) return;
        // Indexing with [] creates the key's entry even when nothing is inserted, so any key seen
        // on a letter without the need lands in separate and cannot become drawn.
        auto& seen = NeedsOwnMark(letter) ? needed[letter.m_glyphKey] : marks.separate[letter.m_glyphKey];
        if (NeedsOwnMark(letter) || letter.m_hasMark) seen.insert(SeparateMarkOf(letter));
    });
    for (auto& [key, inks] : needed) {
        // A key is drawn only when all its needing letters share one ink and no other letter uses
        // it; otherwise it is shared.
        if (inks.size() == 1 && !marks.separate.contains(key))
            marks.drawn[key] = *inks.begin();
        else
            marks.shared.insert(key);
    }
    for (int key : marks.shared) marks.separate.erase(key);
    return marks;
}

}  // namespace

const OwnMarks& GlyphsWithOwnMarks() {
    // Survey runs on the first call only; later calls return the same object.
    static const OwnMarks marks = Survey();
    return marks;
}

}  // namespace standin_pen
