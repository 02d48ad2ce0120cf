#include "platform/gfx/emf/writer_surface.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/gfx/emf/clip_tree_writer.h"
#include "platform/gfx/emf/dib.h"
#include "platform/gfx/emf/saturated.h"
#include "platform/gfx/image.h"
#include "platform/gfx/emf/path_records.h"

namespace platform::gfx::emf {

namespace {

constexpr int32_t kRestoreLast = -1;
constexpr uint32_t kNoMiterLimit = 0;  // the limit last written, while none is known

bool IsStock(uint32_t object) { return (object & kStockObject) != 0; }

uint32_t PenStyleOf(const Stroke& stroke) {
    const uint32_t cap = stroke.cap == LineCap::Flat     ? pen::kEndCapFlat
                         : stroke.cap == LineCap::Square ? pen::kEndCapSquare
                                                         : 0;
    const uint32_t join = stroke.join == LineJoin::Miter   ? pen::kJoinMiter
                          : stroke.join == LineJoin::Bevel ? pen::kJoinBevel
                                                           : 0;
    return pen::kGeometric | pen::kSolid | cap | join;
}

// The raster operation that blends a bitmap as asked, and the colour that
// stands for its transparent pixels there: one that leaves what is below.
struct BitmapOp {
    uint32_t rop;
    Color clear;
};

BitmapOp OpOf(BitmapBlend blend) {
    constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0};
    switch (blend) {
    case BitmapBlend::Multiply: return {rop::kSrcAnd, kWhite};
    case BitmapBlend::Screen: return {rop::kSrcPaint, kBlack};
    case BitmapBlend::Difference: return {rop::kSrcInvert, kBlack};
    case BitmapBlend::Over: break;
    }
    return {rop::kSrcCopy, kWhite};
}

Xform XformOf(const Affine& t) {
    return {float(t.m11), float(t.m12), float(t.m21), float(t.m22), float(t.dx), float(t.dy)};
}

// The shapes a picture draws and the placement of each, taken to be
// written once all are known.
class ShapesTaken : public ShapeCanvas {
public:
    struct Placed {
        Shape shape;
        Affine toCanvas;
    };
    void DrawShape(const Shape& shape, const Affine& toCanvas) override {
        if (shape.fill || shape.stroke || shape.bitmap) shapes.push_back({shape, toCanvas});
    }
    std::vector<Placed> shapes;
};

// Shapes as path brackets with the shape's own brush and pen and bitmaps as
// bitmap records; the clips they are drawn under are written around them.
class ShapeRecords {
public:
    explicit ShapeRecords(Writer& writer) : writer_(writer) {}

    void Draw(const Shape& shape, const Affine& toCanvas) {
        if (shape.fill || shape.stroke) DrawPath(shape, toCanvas);
        if (shape.bitmap) DrawBitmap(*shape.bitmap, toCanvas);
    }
    // A restore brings back the saved miter limit, which may not be the one
    // last written: the next is written whatever it is.
    void ForgetMiterLimit() { miterLimit_ = kNoMiterLimit; }

private:
    void DrawPath(const Shape& shape, const Affine& toCanvas) {
        const uint32_t brush = shape.fill ? writer_.CreateSolidBrush(shape.fill->color) : kStockNullBrush;
        const uint32_t pen = shape.stroke ? MakePen(*shape.stroke, toCanvas) : kStockNullPen;
        writer_.SelectObject(brush);
        writer_.SelectObject(pen);
        if (shape.fill) writer_.SetPolyFillMode(FillModeOf(shape.fill->rule));
        if (shape.stroke && shape.stroke->join == LineJoin::Miter) SetMiterLimit(shape.stroke->miterLimit);
        WritePath(writer_, shape.path, toCanvas);
        if (shape.fill && shape.stroke)
            writer_.StrokeAndFillPath();
        else if (shape.fill)
            writer_.FillPath();
        else
            writer_.StrokePath();
        writer_.SelectObject(kStockNullBrush);
        writer_.SelectObject(kStockNullPen);
        for (uint32_t object : {brush, pen})
            if (!IsStock(object)) writer_.DeleteObject(object);
    }

    // A 32-bit bitmap stretched onto its place; placed with a rotation or a
    // shear, through the world transform.
    void DrawBitmap(const PlacedBitmap& bitmap, const Affine& toCanvas) {
        const Affine t = toCanvas.After(bitmap.toPicture);
        const BitmapOp op = OpOf(bitmap.blend);
        const SizeL size{bitmap.pixels->width, bitmap.pixels->height};
        Dib dib = EncodeDib(*bitmap.pixels, op.clear);
        if (t.m12 == 0 && t.m21 == 0) {
            const PointL a = Rounded(t.Map({0, 0})), b = Rounded(t.Map({double(size.cx), double(size.cy)}));
            const SizeL placed{Saturated(double(b.x) - a.x), Saturated(double(b.y) - a.y)};
            writer_.Add(StretchDIBits{{}, a, {0, 0}, size, op.rop, placed, std::move(dib)});
            return;
        }
        writer_.SaveDC();
        writer_.ModifyWorldTransform(XformOf(t), ModifyMode::LeftMultiply);
        writer_.Add(StretchDIBits{{}, {0, 0}, {0, 0}, size, op.rop, size, std::move(dib)});
        writer_.RestoreDC(kRestoreLast);
    }

    void SetMiterLimit(double limit) {
        const auto value = static_cast<uint32_t>(std::clamp(std::round(limit), 1.0, double(UINT32_MAX)));
        if (value == miterLimit_) return;
        writer_.Add(emf::SetMiterLimit{value});
        miterLimit_ = value;
    }

    uint32_t MakePen(const Stroke& stroke, const Affine& toCanvas) {
        if (stroke.cosmetic) return writer_.CreatePen(pen::kSolid, 0, stroke.color);
        const double width = std::round(stroke.width * toCanvas.LengthScale());
        return writer_.ExtCreatePen(PenStyleOf(stroke), static_cast<uint32_t>(std::max(0, Saturated(width))),
                                    stroke.color);
    }

    Writer& writer_;
    uint32_t miterLimit_ = kNoMiterLimit;
};

// The shapes with their clips: each link of the clips written once.
void WriteShapes(Writer& writer, const std::vector<ShapesTaken::Placed>& shapes) {
    std::vector<PlacedClip> order;
    order.reserve(shapes.size());
    for (const auto& placed : shapes) order.push_back({placed.shape.clip, placed.toCanvas});
    ClipTreeWriter clips(writer, order);
    ShapeRecords records(writer);
    for (const auto& placed : shapes) {
        if (clips.Set(placed.shape.clip, placed.toCanvas)) records.ForgetMiterLimit();
        records.Draw(placed.shape, placed.toCanvas);
    }
    clips.Set({}, {});
}

uint32_t MapModeValue(MapMode mode) { return mode == MapMode::Text ? kMapText : kMapAnisotropic; }

}  // namespace

WriterSurface::WriterSurface(Writer& writer) : writer_(writer) {}

WriterSurface::~WriterSurface() {
    // Leaves no object of its own selected or undeleted.
    Replace(pen_, kStockBlackPen);
    Replace(brush_, kStockWhiteBrush);
}

void WriterSurface::SetMapMode(MapMode mode) {
    SurfaceBase::SetMapMode(mode);
    writer_.SetMapMode(MapModeValue(mode));
}

void WriterSurface::SetWindowOrg(Point p) {
    SurfaceBase::SetWindowOrg(p);
    writer_.SetWindowOrg({p.x, p.y});
}

void WriterSurface::SetWindowExt(Size s) {
    SurfaceBase::SetWindowExt(s);
    writer_.SetWindowExt({s.cx, s.cy});
}

void WriterSurface::SetViewportOrg(Point p) {
    SurfaceBase::SetViewportOrg(p);
    writer_.SetViewportOrg({p.x, p.y});
}

void WriterSurface::SetViewportExt(Size s) {
    SurfaceBase::SetViewportExt(s);
    writer_.SetViewportExt({s.cx, s.cy});
}

void WriterSurface::SaveDC() {
    SurfaceBase::SaveDC();
    writer_.SaveDC();
}

// The metafile's context brings back the objects selected when it was saved,
// which may have been deleted since: the restored pen and brush are made anew.
void WriterSurface::RestoreDC() {
    SurfaceBase::RestoreDC();
    writer_.RestoreDC(kRestoreLast);
    SelectPen(State().pen);
    if (State().hollowBrush)
        SelectHollowBrush();
    else
        SelectSolidBrush(State().brushColor);
}

void WriterSurface::SetBkMode(BkMode mode) {
    SurfaceBase::SetBkMode(mode);
    writer_.SetBkMode(mode == BkMode::Transparent ? kBkTransparent : kBkOpaque);
}

void WriterSurface::SelectPen(const Pen& pen) {
    SurfaceBase::SelectPen(pen);
    Replace(pen_, writer_.CreatePen(pen.style == PenStyle::Dot ? pen::kDot : pen::kSolid, pen.width, pen.color));
}

void WriterSurface::SelectHollowBrush() {
    SurfaceBase::SelectHollowBrush();
    Replace(brush_, kStockNullBrush);
}

void WriterSurface::SelectSolidBrush(Color color) {
    SurfaceBase::SelectSolidBrush(color);
    Replace(brush_, writer_.CreateSolidBrush(color));
}

void WriterSurface::MoveTo(Point p) {
    SurfaceBase::MoveTo(p);
    writer_.MoveTo({p.x, p.y});
}

void WriterSurface::LineTo(Point p) {
    SurfaceBase::MoveTo(p);
    writer_.LineTo({p.x, p.y});
}

void WriterSurface::Rectangle(const Rect& r) { writer_.Rectangle({r.left, r.top, r.right, r.bottom}); }

void WriterSurface::DrawImage(const Image& image, const RectF& logical) {
    const Picture* picture = image.GetPicture();
    if (!picture) return;
    ShapesTaken taken;
    picture->Draw(taken, logical);
    WriteShapes(writer_, taken.shapes);
    // The shapes leave null objects selected: the surface's own come back.
    writer_.SelectObject(pen_);
    writer_.SelectObject(brush_);
}

void WriterSurface::Replace(uint32_t& selected, uint32_t object) {
    writer_.SelectObject(object);
    if (!IsStock(selected) && selected != object) writer_.DeleteObject(selected);
    selected = object;
}

}  // namespace platform::gfx::emf
