#pragma once
// The selection box: the box around the selected pieces and their marks,
// kept in logical units and in client pixels while one exists.

#include <cstdint>

#include "document/float_to_int.h"
#include "platform/base/geometry.h"

// A box in logical units, kept as right, left, top, bottom.
struct LogicalBox {
    float right = 0;
    float left = 0;
    float top = 0;
    float bottom = 0;
    friend bool operator==(const LogicalBox&, const LogicalBox&) = default;
};

// A box in client pixels, kept as left, top, right, bottom.
struct DeviceBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const DeviceBox&, const DeviceBox&) = default;

    // Whether a client point lies strictly inside.
    bool Contains(platform::Point point) const {
        const float x = float(point.x);
        const float y = float(point.y);
        return left < x && x < right && top < y && y < bottom;
    }
    void Offset(float dx, float dy) {
        left += dx;
        top += dy;
        right += dx;
        bottom += dy;
    }
    // The box's sides truncated to whole pixels.
    platform::Rect Truncated() const {
        return {TruncToInt(left), TruncToInt(top), TruncToInt(right), TruncToInt(bottom)};
    }
};

struct SelectionBox {
    bool Exists() const { return m_hasSelBox != 0; }

    int32_t m_hasSelBox = 0;
    LogicalBox m_selBoxLogical;
    DeviceBox m_selBoxDevice;
};
