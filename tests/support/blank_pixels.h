#pragma once
// Where a glyph shown in its drawing's stead leaves the page blank.

#include <QImage>

// How many pixels well inside the ink of `exact` (dark, and so are their
// four neighbours) `shown` leaves blank (near white).
inline int BlankWhereInked(const QImage& shown, const QImage& exact) {
    const auto dark = [&](int x, int y) { return qGray(exact.pixel(x, y)) < 64; };
    int blank = 0;
    for (int y = 1; y + 1 < exact.height(); ++y)
        for (int x = 1; x + 1 < exact.width(); ++x)
            if (dark(x, y) && dark(x - 1, y) && dark(x + 1, y) && dark(x, y - 1) && dark(x, y + 1))
                blank += qGray(shown.pixel(x, y)) > 224;
    return blank;
}
