#pragma once
// A surface that draws nothing and writes every call as one line of text,
// with its arguments as given (logical units), so tests can compare what was
// drawn. It keeps the same state as a real surface, so conversions answer
// the same.

#include <string>
#include <vector>

#include "platform/gfx/surface_base.h"

namespace platform::gfx {

class RecordingSurface : public SurfaceBase {
public:
    void SetMapMode(MapMode mode) override;
    void SetWindowOrg(Point p) override;
    void SetWindowExt(Size s) override;
    void SetViewportOrg(Point p) override;
    void SetViewportExt(Size s) override;
    void SaveDC() override;
    void RestoreDC() override;
    RasterOp SetROP2(RasterOp op) override;
    void SetBkMode(BkMode mode) override;
    void SetBkColor(Color color) override;
    void SelectPen(const Pen& pen) override;
    void SelectHollowBrush() override;
    void SelectSolidBrush(Color color) override;
    void MoveTo(Point p) override;
    void LineTo(Point p) override;
    void Rectangle(const Rect& r) override;
    void DrawImage(const Image& image, const RectF& logical) override;

    // One line per call, e.g. "Rectangle 20 40 220 140" or
    // "SelectPen Dot 0 255 0 0".
    const std::vector<std::string>& Calls() const { return calls_; }
    std::string Text() const;  // the calls joined with newlines
    void Clear() { calls_.clear(); }

private:
    void Log(std::string line) { calls_.push_back(std::move(line)); }
    std::vector<std::string> calls_;
};

}  // namespace platform::gfx
