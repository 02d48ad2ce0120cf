#pragma once
// Draws picture shapes with a QPainter (Qt back end).

#include "platform/gfx/shapes.h"

class QPainter;

namespace platform::gfx {

class QPainterCanvas : public ShapeCanvas {
public:
    explicit QPainterCanvas(QPainter& painter) : painter_(painter) {}
    void DrawShape(const Shape& shape, const Affine& toCanvas) override;

private:
    QPainter& painter_;
};

}  // namespace platform::gfx
