#pragma once
// Writes an enhanced metafile: a header with bounds, frame, reference device
// sizes and description, then the records in their 32-bit forms, then the
// end record. Bounds of every drawing record and of the whole picture are
// worked out by playing the records as they are added.
//
//   Writer w({.description = u"Kelvasha3"});
//   w.SelectObject(w.CreateSolidBrush({0, 0, 0}));
//   w.BeginPath(); w.MoveTo({0, 0}); w.PolyBezierTo({...}); w.CloseFigure(); w.EndPath();
//   w.FillPath();
//   std::vector<uint8_t> bytes = w.Finish();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/emf/records.h"
#include "platform/gfx/shapes.h"

namespace platform::gfx::emf {

// Stock objects for SelectObject.
inline constexpr uint32_t kStockWhiteBrush = kStockObject | 0;
inline constexpr uint32_t kStockBlackBrush = kStockObject | 4;
inline constexpr uint32_t kStockNullBrush = kStockObject | 5;
inline constexpr uint32_t kStockBlackPen = kStockObject | 7;
inline constexpr uint32_t kStockNullPen = kStockObject | 8;

struct WriterSetup {
    SizeL device{1920, 1080};    // reference device, pixels
    SizeL millimeters{508, 286}; // the same at 96 dots per inch
    // "application\0title"; stored with its terminating zeros.
    std::u16string description;
    // In 0.01 mm; when absent, the frame follows the drawing's bounds.
    std::optional<RectL> frame;
};

class Writer {
public:
    explicit Writer(WriterSetup setup = {});
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Objects get the lowest free index; the index is what SelectObject and
    // DeleteObject take.
    uint32_t CreatePen(uint32_t style, int32_t width, Color color);
    // A pen with a solid brush; `styleEntries` are the dash lengths of a
    // user style (device pixels for a cosmetic pen, logical units for a
    // geometric one).
    uint32_t ExtCreatePen(uint32_t style, uint32_t width, Color color, std::vector<uint32_t> styleEntries = {});
    uint32_t CreateSolidBrush(Color color);
    void SelectObject(uint32_t indexOrStock);
    void DeleteObject(uint32_t index);

    void SetMapMode(uint32_t mode);
    void SetBkMode(uint32_t mode);
    void SetPolyFillMode(uint32_t mode);
    void SetWindowOrg(PointL p);
    void SetWindowExt(SizeL s);
    void SetViewportOrg(PointL p);
    void SetViewportExt(SizeL s);
    void SetWorldTransform(const Xform& x);
    void ModifyWorldTransform(const Xform& x, ModifyMode mode);
    void SaveDC();
    void RestoreDC(int32_t level);

    void BeginPath();
    void MoveTo(PointL p);
    void LineTo(PointL p);
    void PolylineTo(std::vector<PointL> points);
    void PolyBezierTo(std::vector<PointL> points);  // three points per segment
    void CloseFigure();
    void EndPath();
    void FillPath();
    void StrokePath();
    void StrokeAndFillPath();

    void Polygon(std::vector<PointL> points);
    void Polyline(std::vector<PointL> points);
    void PolyBezier(std::vector<PointL> points);
    void PolyPolygon(const std::vector<std::vector<PointL>>& polygons);
    void Rectangle(const RectL& box);
    void Ellipse(const RectL& box);

    // Any record; drawing records get their bounds filled in.
    void Add(Record record);

    // Appends the end record and returns the whole file. The writer is spent.
    std::vector<uint8_t> Finish();

private:
    uint32_t NewObjectIndex();

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::gfx::emf
