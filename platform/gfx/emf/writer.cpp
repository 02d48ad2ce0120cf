/*
 * Builds an enhanced metafile in memory, one record per call. Each record is played on a Player so
 * that its device bounds can be written into the record and merged into the picture's bounds.
 * Object indices come from a use table, and the lowest freed slot is reused first. Finish appends
 * the end record and fills in the header's bounds, handle count and frame. It encodes the header
 * twice so that the byte and record counts include the header itself, then returns the header
 * followed by the body.
 */
#include "platform/gfx/emf/writer.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/record_codec.h"
#include "platform/gfx/emf/saturated.h"

namespace platform::gfx::emf {

namespace {

// Red goes in the low byte and blue in the third: {255,128,0} gives 0x0080FF.
uint32_t ColorRef(Color c) { return c.r | (c.g << 8) | (c.b << 16); }

// Inclusive device pixels that a box of device coordinates touches.
RectL PixelBounds(const RectD& r) {
    // Floor and ceil minus one give inclusive pixels: a box from 1.2 to 3.0 covers pixels 1 to 2.
    // The max keeps at least one pixel for a degenerate box: 2.0 to 2.0 gives 2 to 2.
    const int32_t left = Saturated(std::floor(r.left));
    const int32_t top = Saturated(std::floor(r.top));
    return {left, top, std::max(left, Saturated(std::ceil(r.right) - 1)),
            std::max(top, Saturated(std::ceil(r.bottom) - 1))};
}

void Unite(RectL& into, const RectL& r, bool& any) {
    // The first rectangle replaces the empty {0,0,-1,-1}. Uniting with that empty rectangle would
    // pull the bounds toward the origin.
    if (!any) {
        into = r;
        any = true;
        return;
    }
    into = {std::min(into.left, r.left), std::min(into.top, r.top), std::max(into.right, r.right),
            std::max(into.bottom, r.bottom)};
}

// Sets the bounds field of records that carry one.
template <class R>
void SetBounds(R& r, const RectL& b) {
    // Records with a bounds field get it. The three path-drawing records keep theirs in box. Every
    // other record is left as it is.
    if constexpr (requires { r.bounds; })
        r.bounds = b;
    else if constexpr (std::is_same_v<R, FillPath> || std::is_same_v<R, StrokePath> ||
                       std::is_same_v<R, StrokeAndFillPath>)
        r.box = b;
}

// Computed in double so v * num cannot overflow, then rounded and clamped. For example, 1920 *
// 50800 / 1920 gives 50800.
int32_t Scaled(int64_t v, int32_t num, int32_t den) { return Saturated(std::round(double(v) * num / den)); }

}  // namespace

struct Writer::State {
    WriterSetup setup;
    Header header;
    Player player;
    std::vector<Record> records;
    std::vector<bool> objectUsed{true};  // index 0 is never handed out
    RectL bounds{0, 0, -1, -1};
    bool anyBounds = false;

    // The player is built from the header, so header must be declared and initialized before
    // player.
    explicit State(WriterSetup s) : setup(std::move(s)), header(MakeHeader(setup)), player(header) {}

    static Header MakeHeader(const WriterSetup& s) {
        Header h;
        const WriterSetup defaults;
        // If any size is not positive, device and millimetres both fall back together, which keeps
        // their ratio consistent. This also keeps Finish from dividing by a zero device size.
        const bool usable = s.device.cx > 0 && s.device.cy > 0 && s.millimeters.cx > 0 && s.millimeters.cy > 0;
        h.device = usable ? s.device : defaults.device;
        h.millimeters = usable ? s.millimeters : defaults.millimeters;
        h.description = s.description;
        h.handles = UINT16_MAX;  // the player's object table; the real count is set at the end
        return h;
    }
};

Writer::Writer(WriterSetup setup) : state_(std::make_unique<State>(std::move(setup))) {}
Writer::~Writer() = default;

void Writer::Add(Record record) {
    // The record is played before it is stored, so the player's state follows every record,
    // including those with no bounds.
    state_->player.Play(record);
    state_->player.TakeShapes();  // only the bounds are wanted here
    // Only records the player reports bounds for get them written, and only those widen the
    // picture's bounds.
    if (auto b = state_->player.LastRecordBounds()) {
        const RectL pixels = PixelBounds(*b);
        std::visit([&pixels](auto& r) { SetBounds(r, pixels); }, record);
        Unite(state_->bounds, pixels, state_->anyBounds);
    }
    state_->records.push_back(std::move(record));
}

uint32_t Writer::NewObjectIndex() {
    auto& used = state_->objectUsed;
    // Lowest free slot first: after creating 1, 2 and 3 and deleting 2, the next object gets 2.
    auto it = std::find(used.begin(), used.end(), false);
    const auto index = static_cast<uint32_t>(it - used.begin());
    if (it == used.end())
        used.push_back(true);
    else
        *it = true;
    return index;
}

uint32_t Writer::CreatePen(uint32_t style, int32_t width, Color color) {
    const uint32_t index = NewObjectIndex();
    Add(emf::CreatePen{index, style, width, ColorRef(color)});
    return index;
}

uint32_t Writer::ExtCreatePen(uint32_t style, uint32_t width, Color color, std::vector<uint32_t> styleEntries) {
    const uint32_t index = NewObjectIndex();
    Add(emf::ExtCreatePen{index, style, width, kBrushSolid, ColorRef(color), 0, std::move(styleEntries)});
    return index;
}

uint32_t Writer::CreateSolidBrush(Color color) {
    const uint32_t index = NewObjectIndex();
    Add(CreateBrushIndirect{index, kBrushSolid, ColorRef(color), 0});
    return index;
}

void Writer::SelectObject(uint32_t indexOrStock) { Add(emf::SelectObject{indexOrStock}); }

void Writer::DeleteObject(uint32_t index) {
    // Slot 0, stock objects and unknown indices are not freed, but the record is still written.
    if (index < state_->objectUsed.size() && index != 0) state_->objectUsed[index] = false;
    Add(emf::DeleteObject{index});
}

void Writer::SetMapMode(uint32_t mode) { Add(emf::SetMapMode{mode}); }
void Writer::SetBkMode(uint32_t mode) { Add(emf::SetBkMode{mode}); }
void Writer::SetPolyFillMode(uint32_t mode) { Add(emf::SetPolyFillMode{mode}); }
void Writer::SetWindowOrg(PointL p) { Add(SetWindowOrgEx{p}); }
void Writer::SetWindowExt(SizeL s) { Add(SetWindowExtEx{s}); }
void Writer::SetViewportOrg(PointL p) { Add(SetViewportOrgEx{p}); }
void Writer::SetViewportExt(SizeL s) { Add(SetViewportExtEx{s}); }
void Writer::SetWorldTransform(const Xform& x) { Add(emf::SetWorldTransform{x}); }
void Writer::ModifyWorldTransform(const Xform& x, ModifyMode mode) {
    Add(emf::ModifyWorldTransform{x, static_cast<uint32_t>(mode)});
}
void Writer::SaveDC() { Add(emf::SaveDC{}); }
void Writer::RestoreDC(int32_t level) { Add(emf::RestoreDC{static_cast<uint32_t>(level)}); }

void Writer::BeginPath() { Add(emf::BeginPath{}); }
void Writer::MoveTo(PointL p) { Add(MoveToEx{p}); }
void Writer::LineTo(PointL p) { Add(emf::LineTo{p}); }
void Writer::PolylineTo(std::vector<PointL> points) { Add(emf::PolylineTo{{}, std::move(points)}); }
void Writer::PolyBezierTo(std::vector<PointL> points) { Add(emf::PolyBezierTo{{}, std::move(points)}); }
void Writer::CloseFigure() { Add(emf::CloseFigure{}); }
void Writer::EndPath() { Add(emf::EndPath{}); }
void Writer::FillPath() { Add(emf::FillPath{}); }
void Writer::StrokePath() { Add(emf::StrokePath{}); }
void Writer::StrokeAndFillPath() { Add(emf::StrokeAndFillPath{}); }

void Writer::Polygon(std::vector<PointL> points) { Add(emf::Polygon{{}, std::move(points)}); }
void Writer::Polyline(std::vector<PointL> points) { Add(emf::Polyline{{}, std::move(points)}); }
void Writer::PolyBezier(std::vector<PointL> points) { Add(emf::PolyBezier{{}, std::move(points)}); }
// Points are flattened and each polygon's count is kept: polygons of 3 and 4 points give counts
// {3,4} and 7 points.
void Writer::PolyPolygon(const std::vector<std::vector<PointL>>& polygons) {
    emf::PolyPolygon r;
    for (const auto& p : polygons) {
        r.counts.push_back(static_cast<uint32_t>(p.size()));
        r.points.insert(r.points.end(), p.begin(), p.end());
    }
    Add(std::move(r));
}
void Writer::Rectangle(const RectL& box) { Add(emf::Rectangle{box}); }
void Writer::Ellipse(const RectL& box) { Add(emf::Ellipse{box}); }

std::vector<uint8_t> Writer::Finish() {
    State& s = *state_;
    // The end record is counted and encoded with the body.
    s.records.push_back(Eof{});
    Header& h = s.header;
    h.bounds = s.bounds;
    // The handle count is the size of the object table, including the reserved slot 0, capped at
    // 65535.
    h.handles = static_cast<uint16_t>(std::min<size_t>(s.objectUsed.size(), UINT16_MAX));
    if (s.setup.frame) {
        h.frame = *s.setup.frame;
    } else if (s.anyBounds) {
        // Device pixels to 0.01 mm; the frame covers the last pixel whole.
        const int32_t mx = h.millimeters.cx * 100, my = h.millimeters.cy * 100;
        // Bounds are inclusive pixels, so right + 1 is used: with 1920 pixels over 508 mm, a right
        // edge of 1919 maps to 50800, the full width.
        h.frame = {Scaled(s.bounds.left, mx, h.device.cx), Scaled(s.bounds.top, my, h.device.cy),
                   Scaled(int64_t{s.bounds.right} + 1, mx, h.device.cx),
                   Scaled(int64_t{s.bounds.bottom} + 1, my, h.device.cy)};
    } else {
        // When nothing was drawn and no frame was given, the frame is empty.
        h.frame = {0, 0, -1, -1};
    }
    std::vector<uint8_t> body;
    for (const auto& r : s.records) EncodeRecord(r, body);
    std::vector<uint8_t> out;
    // The first encoding only measures the header, whose size depends on the description. The
    // counts are then set and the header is encoded again, with the header included in records.
    EncodeRecord(h, out);
    h.bytes = static_cast<uint32_t>(out.size() + body.size());
    h.records = static_cast<uint32_t>(s.records.size() + 1);
    out.clear();
    EncodeRecord(h, out);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

}  // namespace platform::gfx::emf
