#pragma once
// What a shaping run works on: the view's composition, pen, baseline, glyph
// scale and word gap, and the view's hooks for undo, redraw and the
// letter-size selector. The canvas view implements it over its own members.

#include <cstdint>

#include "document/word.h"
#include "shaper/letter_size.h"

namespace shaper {

class ShapingTarget {
public:
    virtual ~ShapingTarget() = default;

    virtual WordList& Words() = 0;      // m_words
    virtual float& PenX() = 0;          // m_penX
    virtual float& BaselineY() = 0;     // m_baselineY
    virtual float& GlyphScale() = 0;    // m_glyphScale
    virtual float& WordGap() = 0;       // m_wordGap
    virtual int32_t Initialised() = 0;  // m_initialised: 1 once the view is set up

    virtual void PushUndoSnapshot() = 0;
    // Redraws the whole view, erasing it first.
    virtual void InvalidateView() = 0;
    // The letter-size selector, or null when there is none.
    virtual const LetterSizeSelector* FindLetterSizeCombo() = 0;
};

// The word gap at a glyph scale: scale × 100 / 3 in single precision.
inline float WordGapAt(float glyphScale) { return (glyphScale * 100.0f) / 3.0f; }

}  // namespace shaper
