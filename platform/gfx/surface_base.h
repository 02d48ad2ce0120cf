#pragma once
// The device-context state that every back end keeps the same way: mapping,
// selected pen and brush, raster and background modes, current position and
// saved states. Back ends add the drawing.

#include <vector>

#include "platform/gfx/surface.h"

namespace platform::gfx {

struct DcState {
    Mapping mapping;
    Pen pen;  // a fresh context has the black pen of width 0
    bool hollowBrush = false;
    Color brushColor{255, 255, 255};
    RasterOp rop = RasterOp::CopyPen;
    BkMode bkMode = BkMode::Opaque;
    Color bkColor{255, 255, 255};
    Point current;  // logical
};

class SurfaceBase : public Surface {
public:
    void SetMapMode(MapMode mode) override;
    void SetWindowOrg(Point p) override { dc_.mapping.windowOrg = p; }
    void SetWindowExt(Size s) override;
    void SetViewportOrg(Point p) override { dc_.mapping.viewportOrg = p; }
    void SetViewportExt(Size s) override;
    Point LPtoDP(Point p) const override { return dc_.mapping.LogicalToDevice(p); }
    Point DPtoLP(Point p) const override { return dc_.mapping.DeviceToLogical(p); }
    void SaveDC() override { saved_.push_back(dc_); }
    void RestoreDC() override;
    RasterOp SetROP2(RasterOp op) override;
    void SetBkMode(BkMode mode) override { dc_.bkMode = mode; }
    void SetBkColor(Color color) override { dc_.bkColor = color; }
    void SelectPen(const Pen& pen) override { dc_.pen = pen; }
    void SelectHollowBrush() override { dc_.hollowBrush = true; }
    void SelectSolidBrush(Color color) override;
    void MoveTo(Point p) override { dc_.current = p; }

    const DcState& State() const { return dc_; }

private:
    DcState dc_;
    std::vector<DcState> saved_;
};

}  // namespace platform::gfx
