/*
 * Maps the nine letter-size selector entries to glyph scales and back, and reconciles a run's
 * current scale with the selector's choice.
 */
#include "shaper/letter_size.h"

#include <array>
#include <cmath>

namespace shaper {

namespace {

constexpr std::array<float, kLetterSizeEntries> kScales = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f,
                                                           0.06f, 0.07f, 0.08f, 0.09f};
constexpr int kLargestEntry = kLetterSizeEntries - 1;
constexpr double kKeepTolerance = 0.01;

}  // namespace

float LetterSizeScale(int index) {
    return (index >= 0 && index < kLetterSizeEntries) ? kScales[static_cast<size_t>(index)] : kScales[0];
}

int LetterSizeItem(float scale) {
    int item = 0;
    while (item < kLargestEntry && scale >= kScales[static_cast<size_t>(item + 1)]) ++item;
    return item;
}

void ReadLetterSize(const LetterSizeSelector* selector, float& glyphScale) {
    if (!selector) return;
    int index = selector->SelectedIndex();
    float scale = LetterSizeScale(index);
    float difference = std::fabs(glyphScale - scale);
    bool largestKeepsLarger = index == kLargestEntry && glyphScale > scale;
    // With no entry selected (-1), the selected scale reads as 0.01, so the run's scale drops to
    // 0.01 unless it is already within tolerance. For example, 0.045 against entry 4 (0.05) stays,
    // and 0.12 against entry 8 stays too.
    if (static_cast<double>(difference) > kKeepTolerance && !largestKeepsLarger) glyphScale = scale;
}

}  // namespace shaper
