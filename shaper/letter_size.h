#pragma once
// The glyph scale a shaping run takes from the letter-size selector.

namespace shaper {

// The letter-size selector of the application shell, as a run reads it.
class LetterSizeSelector {
public:
    virtual ~LetterSizeSelector() = default;
    // The selected entry's index; -1 when none is selected.
    virtual int SelectedIndex() const = 0;
};

inline constexpr int kLetterSizeEntries = 9;

// The glyph scale of selector entry `index`: 0.01 to 0.09 for the entries 0
// to 8, and 0.01 for any other index.
float LetterSizeScale(int index);

// The selector entry that shows glyph scale `scale`: the entry whose scale
// is the largest not above it, entry 0 below 0.02.
int LetterSizeItem(float scale);

// Brings `glyphScale` up to date from the selector. A scale within 0.01 of
// the selected entry's stays, and the last entry never lowers a larger
// scale. Without a selector the scale stays as it is.
void ReadLetterSize(const LetterSizeSelector* selector, float& glyphScale);

}  // namespace shaper
