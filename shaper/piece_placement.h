#pragma once
// Pass 4 of a shaping run as both pens walk it: the pieces in order, each
// from its last letter to its first, joined exit point to entry point, with
// the pen moving leftwards and line breaks starting new lines.

#include <cstddef>
#include <vector>

#include "document/word.h"
#include "shaper/shaping_run.h"

namespace shaper {

// Which placement rule placed a letter; it picks the mark table.
enum class Placement { Isolated, First, Middle, Last };

// The walk both pens share; a pen supplies where a single letter stands,
// where the pen goes after a longer piece, key-specific shifts and marks.
class PiecePlacer {
public:
    PiecePlacer(const ShapingInput& input, int lineBreakKey);
    virtual ~PiecePlacer() = default;

    // Places the pieces of `words` from `firstNew` on, in order.
    void PlacePieces(WordList& words, size_t firstNew);

    // Where the walk has left the pen and the baseline.
    ShapingResult Result() const { return {m_pen, m_baselineY, 0}; }

protected:
    // The x of a piece's single letter, from the pen and the blank units
    // typed before it.
    virtual float SingleX(const Letters& letter, int32_t blankUnits) const = 0;
    // The pen after a longer piece whose first letter stands at `x` and exits at `exitX`.
    virtual float PenPastPiece(float exitX, float x, const Letters& first) const = 0;
    // Gives a placed letter its mark.
    virtual void PlaceMark(Letters& letter, Placement placement) const = 0;
    // A letter that its key moves from where `placement` put it, at `x`.
    virtual float ShiftedX(const Letters&, Placement, float x) const { return x; }

    float Pen() const { return m_pen; }
    float Gap() const { return m_gap; }
    float GlyphScale() const { return m_glyphScale; }

private:
    // Places the letters of `word` from the last to the first, with their marks.
    void PlacePiece(Word& word);
    // Where the number that starts at piece `first` ends: past the digits
    // typed after it without a blank between them. `letter` counts the
    // run's letters before piece `first`.
    size_t NumberEnd(const WordList& words, size_t first, size_t letter) const;
    void PlaceNumber(WordList& words, size_t first, size_t end);
    void PlaceLetter(Letters& letter, size_t index, size_t count, const Letters& first);
    // The letter and its mark take the run's glyph scale.
    void TakeRunScale(Letters& letter) const;
    // The blank units typed before the piece whose first letter is `first`:
    // its own and those of the pieces without a glyph right before it.
    int32_t BlankUnitsBefore(const Letters& first) const;
    // A piece without a glyph takes no room: its letters stand at the pen,
    // and the blanks typed before it go to the next piece that has one.
    void PassOver(Word& word);
    void PlaceLineBreak(Letters& letter);
    void PlaceSingle(Letters& letter);
    void PlaceLast(Letters& letter, const Letters& first);
    void PlaceMiddle(Letters& letter);
    void PlaceFirst(Letters& letter);

    int m_lineBreakKey;
    std::vector<bool> m_continuesNumber;  // per letter of the run
    float m_pen;         // where the next letter attaches
    float m_runStart;    // where a line break sends the pen back to
    float m_gap;         // the word gap
    float m_glyphScale;  // every placed letter's and mark's scale
    float m_baselineY;   // the run's baseline, moved by line breaks
    float m_y = 0;       // where the next letter of the current piece attaches
    int32_t m_carriedUnits = 0;  // blank units of the pieces without a glyph since the last placed piece
};

// Places every piece from `firstNew` on and returns where the pen and the
// baseline end.
ShapingResult PlacePieces(PiecePlacer& placer, WordList& words, size_t firstNew);

}  // namespace shaper
