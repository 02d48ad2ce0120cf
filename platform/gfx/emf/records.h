#pragma once
// Typed enhanced-metafile records: what the reader decodes, the player plays
// and the writer serialises. Coordinates are kept as the file holds them;
// 16-bit point records are widened to 32 bits on reading.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::gfx::emf {

// Record type numbers of the enhanced-metafile format.
enum class RecordType : uint32_t {
    Header = 1,
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    Eof = 14,
    SetMapMode = 17,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    SetRop2 = 20,
    OffsetClipRgn = 26,
    MoveToEx = 27,
    SetMetaRgn = 28,
    ExcludeClipRect = 29,
    IntersectClipRect = 30,
    ScaleViewportExtEx = 31,
    ScaleWindowExtEx = 32,
    SaveDC = 33,
    RestoreDC = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    AngleArc = 41,
    Ellipse = 42,
    Rectangle = 43,
    RoundRect = 44,
    Arc = 45,
    Chord = 46,
    Pie = 47,
    LineTo = 54,
    ArcTo = 55,
    PolyDraw = 56,
    SetArcDirection = 57,
    SetMiterLimit = 58,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    SelectClipPath = 67,
    AbortPath = 68,
    Comment = 70,
    FillRgn = 71,
    FrameRgn = 72,
    PaintRgn = 74,
    ExtSelectClipRgn = 75,
    PolyBezier16 = 85,
    Polygon16 = 86,
    Polyline16 = 87,
    PolyBezierTo16 = 88,
    PolylineTo16 = 89,
    PolyPolyline16 = 90,
    PolyPolygon16 = 91,
    PolyDraw16 = 92,
    ExtCreatePen = 95,
    BitBlt = 76,
    StretchBlt = 77,
    SetDIBitsToDevice = 80,
    StretchDIBits = 81,
};

// The record's name as the format names it ("EMR_POLYGON16"), or
// "EMR_<number>" for a type this program does not know.
std::string RecordTypeName(uint32_t type);
// Whether the player draws or keeps anything of records of the type: false
// for the types read as Unknown (text, records this program does not
// decode, anything it does not know) and for comments, EMF+ records among
// them. One table (record_codec.cpp) says both.
bool IsPlayed(uint32_t type);

struct PointL {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const PointL&, const PointL&) = default;
};

struct SizeL {
    int32_t cx = 0;
    int32_t cy = 0;
    friend bool operator==(const SizeL&, const SizeL&) = default;
};

// Edges as the format stores them (inclusive in the header's bounds).
struct RectL {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const RectL&, const RectL&) = default;
};

// Affine transform: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Xform {
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    friend bool operator==(const Xform&, const Xform&) = default;
};

// The header record; the description is UTF-16 as stored, without its
// terminating zeros.
struct Header {
    RectL bounds;  // device units, inclusive
    RectL frame;   // 0.01 mm, inclusive
    uint32_t version = 0x10000;
    uint32_t bytes = 0;
    uint32_t records = 0;
    uint16_t handles = 1;
    std::u16string description;
    SizeL device;       // reference device in pixels
    SizeL millimeters;  // reference device in millimetres
    friend bool operator==(const Header&, const Header&) = default;
};

struct Eof {
    friend bool operator==(const Eof&, const Eof&) = default;
};

// Records with no parameters.
template <RecordType T>
struct Bare {
    friend bool operator==(const Bare&, const Bare&) = default;
};

// Records with one 32-bit value (a mode, an object index, a level).
template <RecordType T>
struct Value {
    uint32_t value = 0;
    friend bool operator==(const Value&, const Value&) = default;
};

// Mapping modes of the SetMapMode record: the size of a logical unit.
inline constexpr uint32_t kMapText = 1;         // a device pixel
inline constexpr uint32_t kMapLoMetric = 2;     // 0.1 mm
inline constexpr uint32_t kMapHiMetric = 3;     // 0.01 mm
inline constexpr uint32_t kMapLoEnglish = 4;    // 0.01 inch
inline constexpr uint32_t kMapHiEnglish = 5;    // 0.001 inch
inline constexpr uint32_t kMapTwips = 6;        // 1/1440 inch
inline constexpr uint32_t kMapIsotropic = 7;    // window to viewport, one scale for both axes
inline constexpr uint32_t kMapAnisotropic = 8;  // window to viewport

// Background modes of the SetBkMode record.
inline constexpr uint32_t kBkTransparent = 1;
inline constexpr uint32_t kBkOpaque = 2;

// Fill modes of the SetPolyFillMode record.
inline constexpr uint32_t kFillAlternate = 1;
inline constexpr uint32_t kFillWinding = 2;

template <RecordType T>
struct PointRecord {
    PointL point;
    friend bool operator==(const PointRecord&, const PointRecord&) = default;
};

template <RecordType T>
struct SizeRecord {
    SizeL size;
    friend bool operator==(const SizeRecord&, const SizeRecord&) = default;
};

// Records carrying one rectangle: a shape's box or a path operation's bounds.
template <RecordType T>
struct BoxRecord {
    RectL box;
    friend bool operator==(const BoxRecord&, const BoxRecord&) = default;
};

// One run of points, in the 32-bit or the 16-bit form.
template <RecordType T>
struct Poly {
    RectL bounds;
    std::vector<PointL> points;
    friend bool operator==(const Poly&, const Poly&) = default;
};

// Several runs of points: `counts` gives each run's length.
template <RecordType T>
struct PolyPoly {
    RectL bounds;
    std::vector<uint32_t> counts;
    std::vector<PointL> points;
    friend bool operator==(const PolyPoly&, const PolyPoly&) = default;
};

// Arc directions of the SetArcDirection record.
inline constexpr uint32_t kArcCounterClockwise = 1;
inline constexpr uint32_t kArcClockwise = 2;

// Arc, ArcTo, Chord and Pie: the ellipse inscribed in the box, from where the
// radial of its centre through `start` meets it to where the radial through
// `end` does.
template <RecordType T>
struct ArcRecord {
    RectL box;
    PointL start, end;
    friend bool operator==(const ArcRecord&, const ArcRecord&) = default;
};

// A line from the current position, then an arc of the circle round `center`
// from `startAngle` turning `sweepAngle` degrees, counterclockwise when positive.
struct AngleArc {
    PointL center;
    uint32_t radius = 0;
    float startAngle = 0, sweepAngle = 0;
    friend bool operator==(const AngleArc&, const AngleArc&) = default;
};

// A rectangle whose corners are quarters of an ellipse `corner` wide and high.
struct RoundRect {
    RectL box;
    SizeL corner;
    friend bool operator==(const RoundRect&, const RoundRect&) = default;
};

// ScaleViewportExtEx and ScaleWindowExtEx: each extent times its numerator
// over its denominator.
template <RecordType T>
struct ScaleExtent {
    int32_t xNum = 1, xDenom = 1, yNum = 1, yDenom = 1;
    friend bool operator==(const ScaleExtent&, const ScaleExtent&) = default;
};

// What each point of a PolyDraw record is; CloseFigure may be added to a
// LineTo or a BezierTo.
namespace polydraw {
inline constexpr uint8_t kCloseFigure = 0x01;
inline constexpr uint8_t kLineTo = 0x02;
inline constexpr uint8_t kBezierTo = 0x04;
inline constexpr uint8_t kMoveTo = 0x06;
}  // namespace polydraw

// Points, each with its kind, in the 32-bit or the 16-bit form.
template <RecordType T>
struct PolyDrawRecord {
    RectL bounds;
    std::vector<PointL> points;
    std::vector<uint8_t> kinds;  // one per point
    friend bool operator==(const PolyDrawRecord&, const PolyDrawRecord&) = default;
};

// How a region or a path combines with the clipping region.
inline constexpr uint32_t kRgnAnd = 1;
inline constexpr uint32_t kRgnOr = 2;
inline constexpr uint32_t kRgnXor = 3;
inline constexpr uint32_t kRgnDiff = 4;
inline constexpr uint32_t kRgnCopy = 5;

// Regions are kept as their rectangles, in device units, edges right and
// bottom excluded.
struct FillRgn {
    RectL bounds;
    uint32_t brush = 0;
    std::vector<RectL> rects;
    friend bool operator==(const FillRgn&, const FillRgn&) = default;
};

struct FrameRgn {
    RectL bounds;
    uint32_t brush = 0;
    SizeL size;  // of the frame's vertical and horizontal strokes, logical units
    std::vector<RectL> rects;
    friend bool operator==(const FrameRgn&, const FrameRgn&) = default;
};

struct PaintRgn {
    RectL bounds;
    std::vector<RectL> rects;
    friend bool operator==(const PaintRgn&, const PaintRgn&) = default;
};

// Without a region only the copy mode is valid: it removes the clip.
struct ExtSelectClipRgn {
    uint32_t mode = kRgnCopy;
    bool hasRegion = false;
    std::vector<RectL> rects;
    friend bool operator==(const ExtSelectClipRgn&, const ExtSelectClipRgn&) = default;
};

// A comment; only its identifier is kept, to tell EMF+ records apart.
inline constexpr uint32_t kEmfPlusIdentifier = 0x2B464D45;  // "EMF+"
struct Comment {
    uint32_t identifier = 0;
    friend bool operator==(const Comment&, const Comment&) = default;
};

struct SetWorldTransform {
    Xform xform;
    friend bool operator==(const SetWorldTransform&, const SetWorldTransform&) = default;
};

enum class ModifyMode : uint32_t { Identity = 1, LeftMultiply = 2, RightMultiply = 3, Set = 4 };

struct ModifyWorldTransform {
    Xform xform;
    uint32_t mode = 1;
    friend bool operator==(const ModifyWorldTransform&, const ModifyWorldTransform&) = default;
};

// Pen style bits of the format.
namespace pen {
inline constexpr uint32_t kStyleMask = 0x0F;
inline constexpr uint32_t kSolid = 0;
inline constexpr uint32_t kDash = 1;
inline constexpr uint32_t kDot = 2;
inline constexpr uint32_t kDashDot = 3;
inline constexpr uint32_t kDashDotDot = 4;
inline constexpr uint32_t kNull = 5;
inline constexpr uint32_t kInsideFrame = 6;
inline constexpr uint32_t kUserStyle = 7;  // dashes from the pen's style entries
inline constexpr uint32_t kEndCapMask = 0xF00;
inline constexpr uint32_t kEndCapSquare = 0x100;
inline constexpr uint32_t kEndCapFlat = 0x200;
inline constexpr uint32_t kJoinMask = 0xF000;
inline constexpr uint32_t kJoinBevel = 0x1000;
inline constexpr uint32_t kJoinMiter = 0x2000;
inline constexpr uint32_t kGeometric = 0x10000;
}  // namespace pen

// Brush styles.
inline constexpr uint32_t kBrushSolid = 0;
inline constexpr uint32_t kBrushNull = 1;
inline constexpr uint32_t kBrushHatched = 2;

// Object indexes with this bit set name stock objects.
inline constexpr uint32_t kStockObject = 0x80000000u;

struct CreatePen {
    uint32_t index = 0;
    uint32_t style = 0;
    int32_t width = 0;  // logical units; 0 is one device pixel
    uint32_t color = 0; // 0x00BBGGRR
    friend bool operator==(const CreatePen&, const CreatePen&) = default;
};

// An extended pen; a pattern bitmap, when the file has one, is not kept.
struct ExtCreatePen {
    uint32_t index = 0;
    uint32_t style = 0;
    uint32_t width = 0;
    uint32_t brushStyle = 0;
    uint32_t color = 0;
    uint32_t hatch = 0;
    std::vector<uint32_t> styleEntries;
    friend bool operator==(const ExtCreatePen&, const ExtCreatePen&) = default;
};

struct CreateBrushIndirect {
    uint32_t index = 0;
    uint32_t style = 0;
    uint32_t color = 0;
    uint32_t hatch = 0;
    friend bool operator==(const CreateBrushIndirect&, const CreateBrushIndirect&) = default;
};

// A bitmap as a bitmap record holds it: the device-independent bitmap's
// info block (its header, colour masks and colour table) and its pixel
// bits, as stored. The reader has checked the one against the other
// (dib.h); an empty info block means the record has no bitmap.
struct Dib {
    uint32_t usage = 0;  // kDibRgbColors: the colour table holds colours
    std::vector<uint8_t> info;
    std::vector<uint8_t> bits;
    friend bool operator==(const Dib&, const Dib&) = default;
};
inline constexpr uint32_t kDibRgbColors = 0;
inline constexpr uint32_t kDibPalColors = 1;  // palette indexes, which need a palette

// Raster operations of the bitmap records: how source, brush and
// destination are combined.
namespace rop {
inline constexpr uint32_t kSrcCopy = 0x00CC0020;
inline constexpr uint32_t kSrcPaint = 0x00EE0086;    // source OR destination
inline constexpr uint32_t kSrcAnd = 0x008800C6;      // source AND destination
inline constexpr uint32_t kSrcInvert = 0x00660046;   // source XOR destination
inline constexpr uint32_t kNotSrcCopy = 0x00330008;
inline constexpr uint32_t kPatCopy = 0x00F00021;     // the brush
inline constexpr uint32_t kPatInvert = 0x005A0049;   // brush XOR destination
inline constexpr uint32_t kDstInvert = 0x00550009;
inline constexpr uint32_t kBlackness = 0x00000042;
inline constexpr uint32_t kWhiteness = 0x00FF0062;
}  // namespace rop

// BitBlt and StretchBlt: a destination rectangle in logical units, painted
// from the source rectangle of a bitmap (its size the destination's for
// BitBlt) placed by the source's transform, or from the brush alone.
template <RecordType T>
struct Blt {
    RectL bounds;
    PointL dest;
    SizeL destSize;
    uint32_t rop = rop::kSrcCopy;
    PointL src;
    Xform srcXform;
    uint32_t srcBkColor = 0;
    SizeL srcSize;  // StretchBlt only
    Dib dib;
    friend bool operator==(const Blt&, const Blt&) = default;
};

// A bitmap's source rectangle stretched onto a destination rectangle.
struct StretchDIBits {
    RectL bounds;
    PointL dest;
    PointL src;
    SizeL srcSize;
    uint32_t rop = rop::kSrcCopy;
    SizeL destSize;
    Dib dib;
    friend bool operator==(const StretchDIBits&, const StretchDIBits&) = default;
};

// A bitmap's source rectangle set pixel for pixel at a destination point.
struct SetDIBitsToDevice {
    RectL bounds;
    PointL dest;
    PointL src;
    SizeL srcSize;
    uint32_t startScan = 0;
    uint32_t scans = 0;
    Dib dib;
    friend bool operator==(const SetDIBitsToDevice&, const SetDIBitsToDevice&) = default;
};

// A record of a type this program does not play; kept only as its type.
struct Unknown {
    uint32_t type = 0;
    friend bool operator==(const Unknown&, const Unknown&) = default;
};

using SaveDC = Bare<RecordType::SaveDC>;
using SetMetaRgn = Bare<RecordType::SetMetaRgn>;
using BeginPath = Bare<RecordType::BeginPath>;
using EndPath = Bare<RecordType::EndPath>;
using CloseFigure = Bare<RecordType::CloseFigure>;
using AbortPath = Bare<RecordType::AbortPath>;
using SetMapMode = Value<RecordType::SetMapMode>;
using SetBkMode = Value<RecordType::SetBkMode>;
using SetPolyFillMode = Value<RecordType::SetPolyFillMode>;
using SetRop2 = Value<RecordType::SetRop2>;
using RestoreDC = Value<RecordType::RestoreDC>;  // a negative level, stored as its bits
using SelectObject = Value<RecordType::SelectObject>;
using DeleteObject = Value<RecordType::DeleteObject>;
using SetArcDirection = Value<RecordType::SetArcDirection>;
using SetMiterLimit = Value<RecordType::SetMiterLimit>;
using SelectClipPath = Value<RecordType::SelectClipPath>;  // a region mode
using SetWindowOrgEx = PointRecord<RecordType::SetWindowOrgEx>;
using SetViewportOrgEx = PointRecord<RecordType::SetViewportOrgEx>;
using MoveToEx = PointRecord<RecordType::MoveToEx>;
using LineTo = PointRecord<RecordType::LineTo>;
using OffsetClipRgn = PointRecord<RecordType::OffsetClipRgn>;
using SetWindowExtEx = SizeRecord<RecordType::SetWindowExtEx>;
using SetViewportExtEx = SizeRecord<RecordType::SetViewportExtEx>;
using Rectangle = BoxRecord<RecordType::Rectangle>;
using Ellipse = BoxRecord<RecordType::Ellipse>;
using FillPath = BoxRecord<RecordType::FillPath>;
using StrokePath = BoxRecord<RecordType::StrokePath>;
using StrokeAndFillPath = BoxRecord<RecordType::StrokeAndFillPath>;
using ExcludeClipRect = BoxRecord<RecordType::ExcludeClipRect>;
using IntersectClipRect = BoxRecord<RecordType::IntersectClipRect>;
using Arc = ArcRecord<RecordType::Arc>;
using ArcTo = ArcRecord<RecordType::ArcTo>;
using Chord = ArcRecord<RecordType::Chord>;
using Pie = ArcRecord<RecordType::Pie>;
using ScaleViewportExtEx = ScaleExtent<RecordType::ScaleViewportExtEx>;
using ScaleWindowExtEx = ScaleExtent<RecordType::ScaleWindowExtEx>;
using PolyDraw = PolyDrawRecord<RecordType::PolyDraw>;
using PolyDraw16 = PolyDrawRecord<RecordType::PolyDraw16>;
using PolyBezier = Poly<RecordType::PolyBezier>;
using Polygon = Poly<RecordType::Polygon>;
using Polyline = Poly<RecordType::Polyline>;
using PolyBezierTo = Poly<RecordType::PolyBezierTo>;
using PolylineTo = Poly<RecordType::PolylineTo>;
using PolyBezier16 = Poly<RecordType::PolyBezier16>;
using Polygon16 = Poly<RecordType::Polygon16>;
using Polyline16 = Poly<RecordType::Polyline16>;
using PolyBezierTo16 = Poly<RecordType::PolyBezierTo16>;
using PolylineTo16 = Poly<RecordType::PolylineTo16>;
using PolyPolyline = PolyPoly<RecordType::PolyPolyline>;
using PolyPolygon = PolyPoly<RecordType::PolyPolygon>;
using PolyPolyline16 = PolyPoly<RecordType::PolyPolyline16>;
using PolyPolygon16 = PolyPoly<RecordType::PolyPolygon16>;
using BitBlt = Blt<RecordType::BitBlt>;
using StretchBlt = Blt<RecordType::StretchBlt>;

using Record = std::variant<Header, Eof, Unknown, SaveDC, BeginPath, EndPath, CloseFigure, AbortPath, SetMapMode,
                            SetBkMode, SetPolyFillMode, SetRop2, RestoreDC, SelectObject, DeleteObject,
                            SetWindowOrgEx, SetViewportOrgEx, MoveToEx, LineTo, SetWindowExtEx, SetViewportExtEx,
                            Rectangle, Ellipse, FillPath, StrokePath, StrokeAndFillPath, PolyBezier, Polygon,
                            Polyline, PolyBezierTo, PolylineTo, PolyBezier16, Polygon16, Polyline16,
                            PolyBezierTo16, PolylineTo16, PolyPolyline, PolyPolygon, PolyPolyline16, PolyPolygon16,
                            SetWorldTransform, ModifyWorldTransform, CreatePen, ExtCreatePen, CreateBrushIndirect,
                            BitBlt, StretchBlt, StretchDIBits, SetDIBitsToDevice,
                            SetMetaRgn, SetArcDirection, SetMiterLimit, SelectClipPath, OffsetClipRgn,
                            ExcludeClipRect, IntersectClipRect, Arc, ArcTo, Chord, Pie, AngleArc, RoundRect,
                            ScaleViewportExtEx, ScaleWindowExtEx, PolyDraw, PolyDraw16, FillRgn, FrameRgn, PaintRgn,
                            ExtSelectClipRgn, Comment>;

// The type number a record is stored under.
uint32_t TypeOf(const Record& record);
// How many points a record holds, with the run lengths and dash entries that
// come with them and four for each region rectangle: what its playing and
// drawing cost grows with.
size_t PointCount(const Record& record);

// A parsed metafile: its header and every record after it up to and
// including the end record.
struct Metafile {
    Header header;
    std::vector<Record> records;
};

}  // namespace platform::gfx::emf
