#pragma once
// A drawing surface that records into a metafile writer: mapping and
// background calls, pens, brushes, lines and rectangles become the matching
// records, and a picture becomes its shapes as filled and stroked paths and
// its bitmaps as 32-bit bitmap records in logical units, so the metafile's
// own mapping places them as it would place any drawing.

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/surface_base.h"

namespace platform::gfx::emf {

class WriterSurface : public SurfaceBase {
public:
    // The writer must outlive the surface.
    explicit WriterSurface(Writer& writer);
    ~WriterSurface() override;
    WriterSurface(const WriterSurface&) = delete;
    WriterSurface& operator=(const WriterSurface&) = delete;

    void SetMapMode(MapMode mode) override;
    void SetWindowOrg(Point p) override;
    void SetWindowExt(Size s) override;
    void SetViewportOrg(Point p) override;
    void SetViewportExt(Size s) override;
    void SaveDC() override;
    void RestoreDC() override;
    void SetBkMode(BkMode mode) override;
    void SelectPen(const Pen& pen) override;
    void SelectHollowBrush() override;
    void SelectSolidBrush(Color color) override;
    void MoveTo(Point p) override;
    void LineTo(Point p) override;
    void Rectangle(const Rect& r) override;
    void DrawImage(const Image& image, const RectF& logical) override;

private:
    // Selects a new pen or brush object and deletes the one it replaces.
    void Replace(uint32_t& selected, uint32_t object);

    Writer& writer_;
    uint32_t pen_ = kStockBlackPen;
    uint32_t brush_ = kStockWhiteBrush;
};

}  // namespace platform::gfx::emf
