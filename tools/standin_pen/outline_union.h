#pragma once
// The union of filled outlines as outlines that neither cross nor overlap:
// each outer edge runs clockwise on the screen and each hole's edge the other
// way, so the even-odd and the non-zero fill rules fill the same region.
// Readers that fill every path even-odd then show no holes where strokes
// overlap.

#include <QPainterPath>

#include <vector>

#include "tools/standin_pen/outline.h"

namespace standin_pen {

// The region the polygons fill with the non-zero rule.
std::vector<Polygon> UnionOf(const std::vector<Polygon>& polygons);

// The polygons as one path filled with the non-zero rule.
QPainterPath WindingPath(const std::vector<Polygon>& polygons);

}  // namespace standin_pen
