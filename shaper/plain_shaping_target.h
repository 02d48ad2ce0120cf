#pragma once
// A shaping target that holds its own state, with the view's starting values:
// the stand-in for the canvas view in tools and tests.

#include "shaper/shaping_target.h"

namespace shaper {

class PlainShapingTarget : public ShapingTarget {
public:
    WordList& Words() override { return m_words; }
    float& PenX() override { return m_penX; }
    float& BaselineY() override { return m_baselineY; }
    float& GlyphScale() override { return m_glyphScale; }
    float& WordGap() override { return m_wordGap; }
    int32_t Initialised() override { return m_initialised; }
    void PushUndoSnapshot() override { ++m_undoSnapshots; }
    void InvalidateView() override { ++m_redraws; }
    const LetterSizeSelector* FindLetterSizeCombo() override { return m_letterSize; }

    WordList m_words;
    float m_penX = 500;
    float m_baselineY = 200;
    float m_glyphScale = 0.04f;
    float m_wordGap = 0;
    int32_t m_initialised = 1;
    const LetterSizeSelector* m_letterSize = nullptr;
    int m_undoSnapshots = 0;
    int m_redraws = 0;
};

}  // namespace shaper
