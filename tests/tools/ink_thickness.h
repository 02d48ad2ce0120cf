#pragma once
// Finds ink too thin to be a pen stroke: ink that lies farther than one and a
// half times the thinnest allowed stroke from every place where a disc of that
// diameter fits in the ink. The ends and sharp corners of a thick stroke stay
// near such a place; a hairline running on from it does not.

#include <cstdint>
#include <vector>

// Ink pixels, row by row; outside the picture counts as ink, so strokes cut
// off by its edges are not thin there.
struct InkMask {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;
};

// How many ink pixels are too far from every centre of a disc of `thinnest`
// pixels' diameter inside the ink.
int ThinInkPixels(const InkMask& mask, double thinnest);
