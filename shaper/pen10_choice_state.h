#pragma once
// The state the pen-10 glyph choice carries from letter to letter within one
// shaping run: the two Allah counters.

namespace shaper {

class Pen10ChoiceState {
public:
    explicit Pen10ChoiceState(float glyphScale) : m_glyphScale(glyphScale) {}

    float GlyphScale() const { return m_glyphScale; }

    // Called before each letter is chosen: every counter that was set counts
    // one letter more.
    void StartLetter();

    // A counter is set at 0 and seen while it is 1, that is by the letter
    // chosen right after the one that set it.
    bool AllahMark1() const { return m_allah1 == kSeen; }
    bool AllahMark2() const { return m_allah2 == kSeen; }
    void SetAllahMark1() { m_allah1 = kSet; }
    void SetAllahMark2() { m_allah2 = kSet; }

private:
    static constexpr int kUnset = -1;
    static constexpr int kSet = 0;
    static constexpr int kSeen = 1;
    static constexpr int kPast = 2;  // counters stop here: a mark once past is never seen again

    static void Age(int& counter);

    float m_glyphScale;
    int m_allah1 = kUnset;
    int m_allah2 = kUnset;
};

}  // namespace shaper
