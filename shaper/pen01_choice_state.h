#pragma once
// The state the pen-01 glyph choice carries from letter to letter and from
// piece to piece within one shaping run.

#include "shaper/piece_choice.h"

namespace shaper {

class Pen01ChoiceState {
public:
    explicit Pen01ChoiceState(float glyphScale) : m_glyphScale(glyphScale) {}

    float GlyphScale() const { return m_glyphScale; }

    // Called as piece `pieceOrdinal` of the run starts and before each letter
    // is chosen.
    void StartPiece(int pieceOrdinal);
    void StartLetter();

    // The lone-dal mark: set by a piece of a single dal, it holds for the
    // next piece and is gone when the piece after that starts, even when the
    // next piece set it again.
    bool LoneDalMark() const { return m_loneDalSet; }
    void SetLoneDalMark();

    // The Allah marks: set while one letter is chosen, seen only while the
    // letter chosen right after it is.
    bool AllahMark1() const { return m_allahMark1Seen; }
    bool AllahMark2() const { return m_allahMark2Seen; }
    void SetAllahMark1() { m_allahMark1Set = true; }
    void SetAllahMark2() { m_allahMark2Set = true; }

private:
    float m_glyphScale;
    int m_piece = 0;
    bool m_loneDalSet = false;
    int m_loneDalPiece = 0;
    bool m_allahMark1Set = false;
    bool m_allahMark2Set = false;
    bool m_allahMark1Seen = false;
    bool m_allahMark2Seen = false;
};

}  // namespace shaper
