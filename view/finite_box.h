#pragma once
// Whether a logical box has finite edges. A letter or mark loaded with a
// position, size or scale that is not a number, or whose far edge passes
// the float range, has none: it is neither drawn nor counted in an area.

#include <cmath>

inline bool HasFiniteEdges(float x, float y, float width, float height) {
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(x + width) && std::isfinite(y + height);
}
