#include "tools/kelvtool/digit_label.h"

#include <cstdint>

namespace {

// Segments: top, upper right, lower right, bottom, lower left, upper left,
// middle, as bits 0 to 6.
constexpr uint8_t kSegmentsOfDigit[10] = {
    0b0111111,  // 0
    0b0000110,  // 1
    0b1011011,  // 2
    0b1001111,  // 3
    0b1100110,  // 4
    0b1101101,  // 5
    0b1111101,  // 6
    0b0000111,  // 7
    0b1111111,  // 8
    0b1101111,  // 9
};

struct Segment {
    int x0, y0, x1, y1;  // in a digit of width w and height h, as fractions of 2
};

// Ends of each segment on a grid of 0..2 across and 0..2 down.
constexpr Segment kSegments[7] = {
    {0, 0, 2, 0}, {2, 0, 2, 1}, {2, 1, 2, 2}, {2, 2, 0, 2}, {0, 2, 0, 1}, {0, 1, 0, 0}, {0, 1, 2, 1},
};

platform::Point GridPoint(platform::Point topLeft, int gx, int gy) {
    return {topLeft.x + gx * (kDigitWidth - 1) / 2, topLeft.y + gy * (kDigitHeight - 1) / 2};
}

void DrawDigit(platform::gfx::Surface& surface, platform::Point topLeft, int digit) {
    for (int s = 0; s < 7; ++s) {
        if (!(kSegmentsOfDigit[digit] >> s & 1)) continue;
        const Segment& seg = kSegments[s];
        const platform::Point to = GridPoint(topLeft, seg.x1, seg.y1);
        surface.MoveTo(GridPoint(topLeft, seg.x0, seg.y0));
        surface.LineTo(to);
        // Lines leave out their end pixel; set it too.
        surface.LineTo({to.x + 1, to.y});
    }
}

}  // namespace

void DrawDigits(platform::gfx::Surface& surface, platform::Point topLeft, std::string_view text) {
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') DrawDigit(surface, topLeft, ch - '0');
        topLeft.x += kDigitAdvance;
    }
}
