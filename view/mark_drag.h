#pragma once
// A mark dragged away from its letter: its box at the press, and the
// inverting frame that follows the pointer until the release moves the mark.

#include "platform/base/geometry.h"
#include "view/selection_box.h"

struct MarkDrag {
    LogicalBox m_markBoxLogical;
    DeviceBox m_markBoxDevice;
    platform::Point m_lastMarkDragPoint;  // client pixels
};
