#include "platform/gfx/emf/player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/gfx/emf/arc_figures.h"
#include "platform/gfx/emf/bitmap_play.h"
#include "platform/gfx/emf/clip_records.h"
#include "platform/gfx/emf/poly_draw.h"
#include "platform/gfx/emf/region_frame.h"

namespace platform::gfx::emf {

namespace {

constexpr double kDefaultPixelsPerMm = 96 / 25.4;
constexpr double kEllipseKappa = 0.5522847498307936;  // control arm of a quarter circle
constexpr size_t kMaxSavedStates = 4096;               // deeper saves are ignored
// A context's miter limit at first, and the most a stroke is drawn with:
// miters reach half the limit in pen widths from their corner, no further
// than Qt's own default lets a pen's joins.
constexpr double kDefaultMiterLimit = 10;
constexpr double kMostMiterLimit = 4;
// The box that stands for everywhere when a clip is worked out: the frame
// grown by this many frames each way holds the drawn margin of two frames
// and the reach of the widest pens.
constexpr double kEverywhereInFrames = 16;

// Millimetres per logical unit of the fixed-scale mapping modes.
double MillimetresPerUnit(uint32_t mode) {
    switch (mode) {
    case kMapLoMetric: return 0.1;
    case kMapHiMetric: return 0.01;
    case kMapLoEnglish: return 0.254;
    case kMapHiEnglish: return 0.0254;
    case kMapTwips: return 25.4 / 1440;
    default: return 0;
    }
}

Color ColorOf(uint32_t colorRef) {
    return {static_cast<uint8_t>(colorRef & 0xFF), static_cast<uint8_t>((colorRef >> 8) & 0xFF),
            static_cast<uint8_t>((colorRef >> 16) & 0xFF)};
}

struct PenObject {
    bool null = false;
    double width = 0;  // logical units
    Stroke stroke;     // colour, cap, join, dashes, cosmetic flag
};

struct BrushObject {
    bool null = false;
    Color color;
};

using GdiObject = std::variant<std::monostate, PenObject, BrushObject>;

// Dash patterns of the pen styles, in multiples of the pen's width.
DashPattern DashesOf(uint32_t style) {
    switch (style & pen::kStyleMask) {
    case pen::kDash: return {18, 6};
    case pen::kDot: return {3, 3};
    case pen::kDashDot: return {9, 6, 3, 6};
    case pen::kDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

// A pen's own style entries in multiples of `unit`; a pattern longer than any
// drawing uses is kept as solid, so that no pen holds more than it draws.
DashPattern UserDashes(const std::vector<uint32_t>& entries, double unit) {
    if (entries.size() > kMaxDashEntries) return {};
    std::vector<double> dashes;
    for (uint32_t e : entries) dashes.push_back(double(e) / unit);
    return DashPattern(std::move(dashes));
}

PenObject MakePen(uint32_t style, double width, bool cosmetic, uint32_t color) {
    PenObject p;
    p.null = (style & pen::kStyleMask) == pen::kNull;
    p.width = width;
    p.stroke.color = ColorOf(color);
    p.stroke.cosmetic = cosmetic;
    p.stroke.dashes = DashesOf(style);
    const uint32_t cap = style & pen::kEndCapMask;
    p.stroke.cap = cap == pen::kEndCapSquare ? LineCap::Square : cap == pen::kEndCapFlat ? LineCap::Flat : LineCap::Round;
    const uint32_t join = style & pen::kJoinMask;
    p.stroke.join = join == pen::kJoinBevel ? LineJoin::Bevel : join == pen::kJoinMiter ? LineJoin::Miter : LineJoin::Round;
    return p;
}

// Stock objects by their number.
GdiObject StockObject(uint32_t n) {
    switch (n) {
    case 0: case 18: return BrushObject{false, {255, 255, 255}};
    case 1: return BrushObject{false, {192, 192, 192}};
    case 2: return BrushObject{false, {128, 128, 128}};
    case 3: return BrushObject{false, {64, 64, 64}};
    case 4: return BrushObject{false, {0, 0, 0}};
    case 5: return BrushObject{true, {}};
    case 6: return MakePen(pen::kSolid, 0, true, 0xFFFFFF);
    case 7: case 19: return MakePen(pen::kSolid, 0, true, 0);
    case 8: return MakePen(pen::kNull, 0, true, 0);
    default: return std::monostate{};
    }
}

Affine ToAffine(const Xform& x) { return {x.m11, x.m12, x.m21, x.m22, x.dx, x.dy}; }

bool Finite(const Xform& x) {
    return std::isfinite(x.m11) && std::isfinite(x.m12) && std::isfinite(x.m21) && std::isfinite(x.m22) &&
           std::isfinite(x.dx) && std::isfinite(x.dy);
}

// The part of a device context's state that saving and restoring keeps.
struct DcState {
    uint32_t mapMode = kMapText;
    PointL windowOrg, viewportOrg;
    SizeL windowExt{1, 1}, viewportExt{1, 1};
    Affine world;
    PenObject pen = std::get<PenObject>(StockObject(7));
    BrushObject brush = std::get<BrushObject>(StockObject(0));
    FillRule fillRule = FillRule::EvenOdd;
    uint32_t bkMode = kBkOpaque;
    PointD current;  // logical
    uint32_t arcDirection = kArcCounterClockwise;
    double miterLimit = kDefaultMiterLimit;
    Clip clip;
};

RectD Grown(const RectD& r, double frames) {
    const double dx = frames * std::abs(r.Width()), dy = frames * std::abs(r.Height());
    return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy};
}

// An extent times a ScaleExtent record's factors; nothing when a
// denominator or the result is zero or past the 32-bit range.
template <RecordType T>
std::optional<SizeL> Scaled(SizeL extent, const ScaleExtent<T>& r) {
    if (r.xDenom == 0 || r.yDenom == 0) return std::nullopt;
    const int64_t cx = int64_t{extent.cx} * r.xNum / r.xDenom, cy = int64_t{extent.cy} * r.yNum / r.yDenom;
    constexpr int64_t kMost = std::numeric_limits<int32_t>::max(), kLeast = std::numeric_limits<int32_t>::min();
    if (cx == 0 || cy == 0 || cx > kMost || cy > kMost || cx < kLeast || cy < kLeast) return std::nullopt;
    return SizeL{int32_t(cx), int32_t(cy)};
}

}  // namespace

struct Player::State {
    double pxPerMmX = kDefaultPixelsPerMm, pxPerMmY = kDefaultPixelsPerMm;
    DcState dc;
    std::vector<DcState> saved;
    std::vector<GdiObject> objects;
    uint32_t handleLimit = 1;
    bool inPath = false;
    bool figureOpen = false;
    Path path;  // device units
    std::vector<Shape> shapes;
    std::optional<RectD> recordBounds;
    RectD everywhere;  // device units

    // ---- coordinates -------------------------------------------------------

    Affine PageToDevice() const {
        double sx = 1, sy = 1;
        if (double mm = MillimetresPerUnit(dc.mapMode); mm > 0) {
            sx = mm * pxPerMmX;
            sy = -mm * pxPerMmY;
        } else if (dc.mapMode == kMapAnisotropic || dc.mapMode == kMapIsotropic) {
            sx = double(dc.viewportExt.cx) / dc.windowExt.cx;
            sy = double(dc.viewportExt.cy) / dc.windowExt.cy;
            if (dc.mapMode == kMapIsotropic) {
                const double m = std::min(std::abs(sx), std::abs(sy));
                sx = std::copysign(m, sx);
                sy = std::copysign(m, sy);
            }
        }
        return {sx, 0, 0, sy, dc.viewportOrg.x - dc.windowOrg.x * sx, dc.viewportOrg.y - dc.windowOrg.y * sy};
    }
    Affine LogicalToDevice() const { return PageToDevice().After(dc.world); }

    void Touch(PointD p) {
        if (!recordBounds) {
            recordBounds = RectD{p.x, p.y, p.x, p.y};
            return;
        }
        recordBounds->left = std::min(recordBounds->left, p.x);
        recordBounds->top = std::min(recordBounds->top, p.y);
        recordBounds->right = std::max(recordBounds->right, p.x);
        recordBounds->bottom = std::max(recordBounds->bottom, p.y);
    }
    void TouchPath(const Path& p) {
        for (const auto& pt : p.Points()) Touch(pt);
    }

    // ---- emitting figures --------------------------------------------------

    // Builds figures in logical units, then maps them to device units.
    struct Builder {
        State& s;
        Affine toDevice;
        Path out;
        explicit Builder(State& st) : s(st), toDevice(st.LogicalToDevice()) {}
        // A point of a figure; one in an open path draws nothing yet (the
        // path is touched when it is painted), so it bounds nothing.
        PointD Dev(PointD p) {
            PointD d = toDevice.Map(p);
            if (!s.inPath) s.Touch(d);
            return d;
        }
        void MoveTo(PointD p) { out.MoveTo(Dev(p)); }
        void LineTo(PointD p) { out.LineTo(Dev(p)); }
        void CubicTo(PointD a, PointD b, PointD c) { out.CubicTo(Dev(a), Dev(b), Dev(c)); }
        void Close() { out.Close(); }
        // Appends figures given in logical units.
        void Add(const Path& logical) { ReplayPath(logical, *this); }
    };

    // Outside a path bracket the figures are drawn; inside they join the path.
    void Emit(Builder& b, bool filled, bool stroked, bool leavesFigureOpen) {
        if (inPath) {
            path.Append(b.out);
            figureOpen = leavesFigureOpen;
            return;
        }
        Shape shape;
        shape.path = std::move(b.out);
        if (filled && !dc.brush.null) shape.fill = Fill{dc.brush.color, dc.fillRule};
        if (stroked) shape.stroke = DeviceStroke();
        Push(std::move(shape));
    }

    std::optional<Stroke> DeviceStroke() const {
        if (dc.pen.null) return std::nullopt;
        Stroke s = dc.pen.stroke;
        s.width = s.cosmetic ? 0 : dc.pen.width * LogicalToDevice().LengthScale();
        s.miterLimit = std::min(dc.miterLimit, kMostMiterLimit);
        return s;
    }

    void PushBitmap(PlacedBitmap bitmap) {
        if (!bitmap.AllFinite()) return;
        const RectD box = bitmap.Box();
        Touch({box.left, box.top}), Touch({box.right, box.bottom});
        shapes.push_back({{}, {}, {}, dc.clip, std::make_shared<const PlacedBitmap>(std::move(bitmap))});
    }

    // Keeps the shape under the context's clip.
    void Push(Shape shape) {
        shape.clip = dc.clip;
        Keep(std::move(shape));
    }
    void Keep(Shape shape) {
        if (shape.path.Empty() || !shape.path.AllFinite() || (!shape.fill && !shape.stroke)) return;
        shapes.push_back(std::move(shape));
    }

    // Whether figures drawn from the current position start one of their own:
    // they do unless one is open in the path.
    bool StartsFigure() const { return !inPath || !figureOpen; }
    void StartAtCurrent(Builder& b) {
        if (StartsFigure()) b.MoveTo(dc.current);
    }

    static PointD D(PointL p) { return {double(p.x), double(p.y)}; }

    // ---- records -------------------------------------------------------------

    void On(const Header&) {}
    void On(const Eof&) {}
    void On(const Unknown&) {}
    void On(const Comment&) {}  // EMF+ records among them are not played
    void On(const SetRop2&) {}  // shapes are always painted over what is below

    void On(const SetMapMode& r) {
        if (r.value >= kMapText && r.value <= kMapAnisotropic) dc.mapMode = r.value;
    }
    void On(const SetBkMode& r) { dc.bkMode = r.value; }
    void On(const SetPolyFillMode& r) {
        if (r.value == kFillAlternate) dc.fillRule = FillRule::EvenOdd;
        if (r.value == kFillWinding) dc.fillRule = FillRule::NonZero;
    }
    void On(const SetWindowOrgEx& r) { dc.windowOrg = r.point; }
    void On(const SetViewportOrgEx& r) { dc.viewportOrg = r.point; }
    // Extents matter only in the scalable modes, and zero extents are refused.
    void On(const SetWindowExtEx& r) {
        if (r.size.cx != 0 && r.size.cy != 0 && IsScalable()) dc.windowExt = r.size;
    }
    void On(const SetViewportExtEx& r) {
        if (r.size.cx != 0 && r.size.cy != 0 && IsScalable()) dc.viewportExt = r.size;
    }
    bool IsScalable() const { return dc.mapMode == kMapIsotropic || dc.mapMode == kMapAnisotropic; }

    void On(const SetWorldTransform& r) {
        if (Finite(r.xform)) dc.world = ToAffine(r.xform);
    }
    void On(const ModifyWorldTransform& r) {
        if (!Finite(r.xform)) return;
        const Affine x = ToAffine(r.xform);
        switch (static_cast<ModifyMode>(r.mode)) {
        case ModifyMode::Identity: dc.world = Affine{}; break;
        case ModifyMode::LeftMultiply: dc.world = dc.world.After(x); break;
        case ModifyMode::RightMultiply: dc.world = x.After(dc.world); break;
        case ModifyMode::Set: dc.world = x; break;
        }
    }

    void On(const SaveDC&) {
        if (saved.size() < kMaxSavedStates) saved.push_back(dc);
    }
    void On(const RestoreDC& r) {
        const auto level = static_cast<int32_t>(r.value);
        const auto depth = static_cast<int64_t>(saved.size());
        const int64_t keep = level < 0 ? depth + level : int64_t(level) - 1;  // states left after restoring
        if (level == 0 || keep < 0 || keep >= depth) return;
        dc = saved[static_cast<size_t>(keep)];
        saved.resize(static_cast<size_t>(keep));
    }

    // The object table grows on demand up to the header's handle count.
    GdiObject* Slot(uint32_t index) {
        if (index == 0 || index >= handleLimit) return nullptr;
        if (index >= objects.size()) objects.resize(index + 1);
        return &objects[index];
    }
    void On(const CreatePen& r) {
        if (auto* slot = Slot(r.index)) *slot = MakePen(r.style, std::abs(double(r.width)), r.width == 0, r.color);
    }
    void On(const ExtCreatePen& r) {
        auto* slot = Slot(r.index);
        if (!slot) return;
        const bool geometric = r.style & pen::kGeometric;
        PenObject p = MakePen(r.style, r.width, !geometric, r.color);
        if (r.brushStyle == kBrushNull) p.null = true;
        if (!r.styleEntries.empty() && r.width > 0) p.stroke.dashes = UserDashes(r.styleEntries, geometric ? r.width : 1);
        *slot = p;
    }
    // A hatched brush paints nothing, rather than its colour solid, and the
    // tools say so (not_drawn.h).
    void On(const CreateBrushIndirect& r) {
        if (auto* slot = Slot(r.index))
            *slot = BrushObject{r.style == kBrushNull || r.style == kBrushHatched, ColorOf(r.color)};
    }
    // A stock object or one of the table; nothing for an empty index.
    GdiObject ObjectAt(uint32_t index) {
        if (index & kStockObject) return StockObject(index & ~kStockObject);
        const GdiObject* slot = Slot(index);
        return slot ? *slot : GdiObject{};
    }
    void On(const SelectObject& r) {
        const GdiObject obj = ObjectAt(r.value);
        if (auto* p = std::get_if<PenObject>(&obj)) dc.pen = *p;
        if (auto* b = std::get_if<BrushObject>(&obj)) dc.brush = *b;
    }
    void On(const DeleteObject& r) {
        if (auto* slot = Slot(r.value)) *slot = std::monostate{};
    }

    void On(const BeginPath&) {
        path.Clear();
        inPath = true;
        figureOpen = false;
    }
    void On(const EndPath&) { inPath = false; }
    void On(const AbortPath&) {
        path.Clear();
        inPath = false;
    }
    void On(const CloseFigure&) {
        if (inPath && figureOpen) path.Close();
        figureOpen = false;
    }
    void PaintPath(bool filled, bool stroked) {
        if (inPath) return;  // a path is painted only after its bracket is closed
        Shape shape;
        shape.path = std::move(path);
        path.Clear();
        TouchPath(shape.path);
        if (filled && !dc.brush.null) shape.fill = Fill{dc.brush.color, dc.fillRule};
        if (stroked) shape.stroke = DeviceStroke();
        Push(std::move(shape));
    }
    void On(const FillPath&) { PaintPath(true, false); }
    void On(const StrokePath&) { PaintPath(false, true); }
    void On(const StrokeAndFillPath&) { PaintPath(true, true); }

    void On(const MoveToEx& r) {
        dc.current = D(r.point);
        if (!inPath) return;
        Builder b(*this);
        b.MoveTo(dc.current);
        path.Append(b.out);
        figureOpen = true;
    }
    void On(const LineTo& r) {
        Builder b(*this);
        StartAtCurrent(b);
        b.LineTo(D(r.point));
        dc.current = D(r.point);
        Emit(b, false, true, true);
    }

    void On(const Rectangle& r) {
        Builder b(*this);
        b.MoveTo({double(r.box.left), double(r.box.top)});
        b.LineTo({double(r.box.right), double(r.box.top)});
        b.LineTo({double(r.box.right), double(r.box.bottom)});
        b.LineTo({double(r.box.left), double(r.box.bottom)});
        b.Close();
        Emit(b, true, true, false);
    }
    void On(const Ellipse& r) {
        const double cx = (r.box.left + double(r.box.right)) / 2, cy = (r.box.top + double(r.box.bottom)) / 2;
        const double rx = (r.box.right - double(r.box.left)) / 2, ry = (r.box.bottom - double(r.box.top)) / 2;
        const double kx = rx * kEllipseKappa, ky = ry * kEllipseKappa;
        Builder b(*this);
        b.MoveTo({cx + rx, cy});
        b.CubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry});
        b.CubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy});
        b.CubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry});
        b.CubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy});
        b.Close();
        Emit(b, true, true, false);
    }

    // ---- arcs, rounded rectangles, PolyDraw -----------------------------------

    void On(const SetArcDirection& r) {
        if (r.value == kArcCounterClockwise || r.value == kArcClockwise) dc.arcDirection = r.value;
    }
    void On(const SetMiterLimit& r) {
        if (r.value >= 1) dc.miterLimit = r.value;
    }
    template <RecordType T>
    EllipticArc ArcOf(const ArcRecord<T>& r) const {
        return ArcInBox(r.box, r.start, r.end, dc.arcDirection == kArcClockwise);
    }
    // The arc as a figure of its own, closed through `through` when given
    // (a pie's centre) or straight back (a chord).
    void EmitArcFigure(const EllipticArc& arc, bool closed, std::optional<PointD> through = {}) {
        Path logical;
        logical.MoveTo(through.value_or(arc.First()));
        if (through) logical.LineTo(arc.First());
        AppendArc(logical, arc);
        if (closed) logical.Close();
        Builder b(*this);
        b.Add(logical);
        Emit(b, closed, true, !closed);
    }
    // A line from the current position to the arc, the arc, and the current
    // position at its end.
    void EmitArcFromCurrent(const EllipticArc& arc) {
        Path logical;
        if (StartsFigure()) logical.MoveTo(dc.current);
        logical.LineTo(arc.First());
        AppendArc(logical, arc);
        dc.current = arc.Last();
        Builder b(*this);
        b.Add(logical);
        Emit(b, false, true, true);
    }
    void On(const Arc& r) { EmitArcFigure(ArcOf(r), false); }
    void On(const Chord& r) { EmitArcFigure(ArcOf(r), true); }
    void On(const Pie& r) {
        const EllipticArc arc = ArcOf(r);
        EmitArcFigure(arc, true, arc.center);
    }
    void On(const ArcTo& r) { EmitArcFromCurrent(ArcOf(r)); }
    void On(const AngleArc& r) { EmitArcFromCurrent(ArcOfAngles(r.center, r.radius, r.startAngle, r.sweepAngle)); }
    void On(const RoundRect& r) {
        Builder b(*this);
        b.Add(RoundRectFigure(r.box, r.corner));
        Emit(b, true, true, false);
    }
    template <RecordType T>
    void On(const PolyDrawRecord<T>& r) {
        const PolyDrawFigures figures = PolyDrawPath(r.points, r.kinds, dc.current, !StartsFigure());
        if (figures.path.Empty()) return;
        dc.current = figures.current;
        Builder b(*this);
        b.Add(figures.path);
        Emit(b, false, true, figures.figureOpen);
    }

    // ---- scaled extents ----------------------------------------------------

    void On(const ScaleViewportExtEx& r) { ScaleExtentBy(dc.viewportExt, r); }
    void On(const ScaleWindowExtEx& r) { ScaleExtentBy(dc.windowExt, r); }
    template <RecordType T>
    void ScaleExtentBy(SizeL& extent, const ScaleExtent<T>& r) {
        if (!IsScalable()) return;
        if (auto scaled = Scaled(extent, r)) extent = *scaled;
    }

    // ---- regions and clipping ---------------------------------------------

    // Fills the area, rectangles of a region, with the brush.
    void FillRegion(Path area, const BrushObject& brush) {
        if (brush.null) return;
        Shape shape;
        shape.path = std::move(area);
        TouchPath(shape.path);
        shape.fill = Fill{brush.color, FillRule::NonZero};
        Push(std::move(shape));
    }
    void On(const PaintRgn& r) { FillRegion(RegionPath(r.rects), dc.brush); }
    void On(const FillRgn& r) {
        const GdiObject brush = ObjectAt(r.brush);
        if (auto* b = std::get_if<BrushObject>(&brush)) FillRegion(RegionPath(r.rects), *b);
    }
    void On(const FrameRgn& r) {
        const GdiObject brush = ObjectAt(r.brush);
        const auto* b = std::get_if<BrushObject>(&brush);
        if (!b) return;
        const Affine t = LogicalToDevice();
        const PointD size{std::abs(r.size.cx * t.m11), std::abs(r.size.cy * t.m22)};
        if (std::isfinite(size.x) && std::isfinite(size.y)) FillRegion(RegionFrame(r.rects, size), *b);
    }

    ClipContext Clipping() const { return {LogicalToDevice(), everywhere}; }
    void On(const IntersectClipRect& r) { dc.clip = ClipAfter(dc.clip, r, Clipping()); }
    void On(const ExcludeClipRect& r) { dc.clip = ClipAfter(dc.clip, r, Clipping()); }
    void On(const ExtSelectClipRgn& r) { dc.clip = ClipAfter(dc.clip, r, Clipping()); }
    void On(const OffsetClipRgn& r) { dc.clip = ClipAfter(dc.clip, r, Clipping()); }
    void On(const SetMetaRgn&) { dc.clip = dc.clip.WithMeta(); }
    // The closed path becomes an area under the fill mode and is used up;
    // it draws nothing, so it bounds nothing.
    void On(const SelectClipPath& r) {
        if (inPath) return;
        dc.clip = CombinedByMode(dc.clip, r.value, std::exchange(path, {}), dc.fillRule, everywhere);
    }

    // Runs of points: how each kind starts, continues and ends.
    enum class Run { Bezier, Polygon, Polyline, BezierTo, PolylineTo };
    template <RecordType T>
    static constexpr Run RunOf() {
        switch (T) {
        case RecordType::PolyBezier: case RecordType::PolyBezier16: return Run::Bezier;
        case RecordType::Polygon: case RecordType::Polygon16: case RecordType::PolyPolygon:
        case RecordType::PolyPolygon16: return Run::Polygon;
        case RecordType::PolyBezierTo: case RecordType::PolyBezierTo16: return Run::BezierTo;
        case RecordType::PolylineTo: case RecordType::PolylineTo16: return Run::PolylineTo;
        default: return Run::Polyline;
        }
    }

    // Adds one run of points to the builder.
    void AddRun(Builder& b, Run kind, const PointL* pts, size_t n) {
        const bool continues = kind == Run::BezierTo || kind == Run::PolylineTo;
        size_t i = 0;
        if (continues) {
            StartAtCurrent(b);
        } else {
            if (n == 0) return;
            b.MoveTo(D(pts[i++]));
        }
        if (kind == Run::Bezier || kind == Run::BezierTo) {
            for (; i + 3 <= n; i += 3) b.CubicTo(D(pts[i]), D(pts[i + 1]), D(pts[i + 2]));
        } else {
            for (; i < n; ++i) b.LineTo(D(pts[i]));
        }
        if (kind == Run::Polygon) b.Close();
        if (continues && i > 0) dc.current = D(pts[i - 1]);
    }

    template <RecordType T>
    void On(const Poly<T>& r) {
        constexpr Run kind = RunOf<T>();
        Builder b(*this);
        b.out.Reserve(r.points.size() + 2, r.points.size() + 1);  // a move and a close besides the points
        AddRun(b, kind, r.points.data(), r.points.size());
        Emit(b, kind == Run::Polygon, true, kind != Run::Polygon);
    }
    // ---- bitmaps ---------------------------------------------------------------

    // The raster operations that paint the destination with the brush, or
    // black, or white, or invert it, reading no source; false for others.
    bool PaintWithoutSource(uint32_t rop, const RectD& dest) {
        if (!PaintsWithoutSource(rop)) return false;
        const Affine unitToDevice = LogicalToDevice().After({dest.Width(), 0, 0, dest.Height(), dest.left, dest.top});
        switch (rop) {
        case rop::kPatCopy: FillBox(dest, dc.brush); break;
        case rop::kBlackness: FillBox(dest, BrushObject{false, {0, 0, 0}}); break;
        case rop::kWhiteness: FillBox(dest, BrushObject{false, {255, 255, 255}}); break;
        case rop::kDstInvert: PushBitmap(InvertingPixel({255, 255, 255}, unitToDevice)); break;
        case rop::kPatInvert:
            if (!dc.brush.null) PushBitmap(InvertingPixel(dc.brush.color, unitToDevice));
            break;
        default: break;
        }
        return true;
    }
    void FillBox(const RectD& box, const BrushObject& brush) {
        if (brush.null) return;
        Builder b(*this);
        b.MoveTo({box.left, box.top}), b.LineTo({box.right, box.top}), b.LineTo({box.right, box.bottom});
        b.LineTo({box.left, box.bottom}), b.Close();
        Push({std::move(b.out), Fill{brush.color, FillRule::NonZero}, std::nullopt});
    }
    template <typename TransferFn>
    void PlayBitmap(const Dib& dib, ScanLines held, uint32_t rop, const RectD& dest, const Affine& toDevice,
                    TransferFn&& transfer) {
        if (PaintWithoutSource(rop, dest)) return;
        DibLayout layout;
        if (CheckDib(dib, layout, held)) return;  // the reader has refused it already
        if (auto placed = PlaceBitmap(dib, layout, transfer(layout), rop, toDevice)) PushBitmap(std::move(*placed));
    }
    static RectD DestOf(PointL at, SizeL size) { return {double(at.x), double(at.y), double(at.x) + size.cx, double(at.y) + size.cy}; }

    template <RecordType T>
    void On(const Blt<T>& r) {
        PlayBitmap(r.dib, HeldBy(r), r.rop, DestOf(r.dest, r.destSize), LogicalToDevice(),
                   [&](const DibLayout&) { return TransferOf(r); });
    }
    void On(const StretchDIBits& r) {
        PlayBitmap(r.dib, HeldBy(r), r.rop, DestOf(r.dest, r.destSize), LogicalToDevice(),
                   [&](const DibLayout& layout) { return TransferOf(r, layout); });
    }
    // Set pixel for pixel on the device, whatever the mapping.
    void On(const SetDIBitsToDevice& r) {
        const PointD at = LogicalToDevice().Map(D(r.dest));
        PlayBitmap(r.dib, HeldBy(r), rop::kSrcCopy, DestOf(r.dest, r.srcSize), Affine{},
                   [&](const DibLayout& layout) { return TransferOf(r, layout, at); });
    }

    template <RecordType T>
    void On(const PolyPoly<T>& r) {
        constexpr Run kind = RunOf<T>();
        Builder b(*this);
        size_t first = 0;
        for (uint32_t n : r.counts) {
            if (n > r.points.size() - first) break;  // runs longer than the points (a hand-made record)
            AddRun(b, kind, r.points.data() + first, n);
            first += n;
        }
        Emit(b, kind == Run::Polygon, true, kind != Run::Polygon);
    }
};

Player::Player(const Header& header) : state_(std::make_unique<State>()) {
    if (header.millimeters.cx > 0 && header.device.cx > 0)
        state_->pxPerMmX = double(header.device.cx) / header.millimeters.cx;
    if (header.millimeters.cy > 0 && header.device.cy > 0)
        state_->pxPerMmY = double(header.device.cy) / header.millimeters.cy;
    state_->handleLimit = header.handles;
    state_->everywhere = Grown(FrameInDevice(header).value_or(RectD{0, 0, 1, 1}), kEverywhereInFrames);
}

Player::~Player() = default;

void Player::Play(const Record& record) {
    state_->recordBounds.reset();
    std::visit([this](const auto& r) { state_->On(r); }, record);
}

std::optional<RectD> Player::LastRecordBounds() const { return state_->recordBounds; }

std::vector<Shape> Player::TakeShapes() { return std::exchange(state_->shapes, {}); }

void PlayAll(const Metafile& metafile, RecordSink& sink) {
    for (const auto& record : metafile.records) sink.Play(record);
}

std::optional<RectD> FrameInDevice(const Header& h) {
    const RectL& f = h.frame;
    if (f.right > f.left && f.bottom > f.top && h.device.cx > 0 && h.device.cy > 0 && h.millimeters.cx > 0 &&
        h.millimeters.cy > 0) {
        const double sx = double(h.device.cx) / (h.millimeters.cx * 100.0);
        const double sy = double(h.device.cy) / (h.millimeters.cy * 100.0);
        return RectD{f.left * sx, f.top * sy, f.right * sx, f.bottom * sy};
    }
    const RectL& b = h.bounds;
    if (b.right >= b.left && b.bottom >= b.top)
        return RectD{double(b.left), double(b.top), b.right + 1.0, b.bottom + 1.0};
    return std::nullopt;
}

std::optional<Picture> PlayToPicture(const Metafile& metafile) {
    auto frame = FrameInDevice(metafile.header);
    if (!frame) return std::nullopt;
    Player player(metafile.header);
    PlayAll(metafile, player);
    return Picture{*frame, player.TakeShapes()};
}

}  // namespace platform::gfx::emf
