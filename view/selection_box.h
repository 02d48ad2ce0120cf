#pragma once
// Boxes around letters: in logical units, and in client pixels. Both keep
// their sides in the same order; build them with designated initializers.

#include "document/float_to_int.h"
#include "platform/base/geometry.h"

// A box in logical units.
struct LogicalBox {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    friend bool operator==(const LogicalBox&, const LogicalBox&) = default;
};

// A box in client pixels.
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
