#include "view/blank_units.h"

#include <algorithm>
#include <limits>

#include "document/float_to_int.h"
#include "shaper/segmentation.h"
#include "shaper/shaping_run.h"

namespace {

int64_t OwnUnits(const Letters& letter) { return shaper::SegmentationOf(letter.m_penNumber).blankUnitsPerLetter; }

// The units that one typed blank adds at `scale`; at least one, so that the
// blanks a resize carries down to a scale where a typed blank adds none still
// count, and units no blank gave still count as one.
int64_t UnitsPerBlank(const Letters& letter, float scale) {
    const int64_t own = OwnUnits(letter);
    const int64_t added = int64_t{TruncToInt(static_cast<float>(own) + shaper::WordGapAt(scale))} - own;
    return std::max<int64_t>(added, 1);
}

}  // namespace

int64_t BlanksRecorded(const Letters& letter) {
    const int64_t beyondOwn = int64_t{letter.m_blanksBefore} - OwnUnits(letter);
    if (beyondOwn <= 0) return 0;
    const int64_t perBlank = UnitsPerBlank(letter, letter.m_scale);
    return (beyondOwn + perBlank - 1) / perBlank;
}

void KeepBlanksAtScale(Letters& letter, float scale) {
    const int64_t blanks = std::min(BlanksRecorded(letter), kMostBlanks);
    if (blanks == 0) return;
    const int64_t units = OwnUnits(letter) + blanks * UnitsPerBlank(letter, scale);
    if (units > std::numeric_limits<int32_t>::max()) return;
    letter.m_blanksBefore = static_cast<int32_t>(units);
}
