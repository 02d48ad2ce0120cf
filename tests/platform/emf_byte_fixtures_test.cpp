// Records written here field by field in the order the metafile format lays
// them out, little-endian, without the program's writer: what the reader and
// the player make of them. Each fixture names two of its fields whose swap
// must change the outcome, so that a reader taking them in the wrong order
// fails, and the test shows that it does.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/reader.h"
#include "tests/platform/pixel_checks.h"

using namespace platform::gfx;

namespace {

// ---- writing fields ------------------------------------------------------------

struct Field {
    uint32_t value;
    uint8_t width;  // bytes
};
Field L(int64_t v) { return {uint32_t(v), 4}; }  // 32 bits, signed or unsigned
Field W(int32_t v) { return {uint32_t(v), 2}; }  // 16 bits
Field F(float v) { return {std::bit_cast<uint32_t>(v), 4}; }
using Fields = std::vector<Field>;

Fields operator+(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bytes as they are stored, one field each.
Fields Raw(std::initializer_list<uint8_t> bytes) {
    Fields out;
    for (uint8_t b : bytes) out.push_back({b, 1});
    return out;
}

std::vector<uint8_t> Bytes(const Fields& fields) {
    std::vector<uint8_t> out;
    for (const Field& f : fields)
        for (int i = 0; i < f.width; ++i) out.push_back(uint8_t(f.value >> (8 * i)));
    return out;
}

uint32_t SizeOf(const Fields& fields) { return uint32_t(Bytes(fields).size()); }

constexpr uint16_t kHandles = 4;

// The header of a frame 100 pixels square (1,000 hundredths of a millimetre
// on a reference device of 10 pixels a millimetre), the records, the end
// record. Each record's size field must match its bytes.
std::vector<uint8_t> File(const std::vector<Fields>& records) {
    const Fields eof = {L(14), L(20), L(0), L(16), L(20)};  // no palette entries, their offset, the size again
    uint32_t total = 88 + SizeOf(eof);
    for (const Fields& r : records) {
        EXPECT_EQ(r.at(1).value, SizeOf(r)) << "record of type " << r.at(0).value;
        total += SizeOf(r);
    }
    const Fields header = {L(1), L(88), L(0), L(0), L(99), L(99),  // type, size, bounds
                           L(0), L(0), L(1000), L(1000),             // frame
                           L(0x464D4520), L(0x10000), L(total), L(records.size() + 2), W(kHandles), W(0),
                           L(0), L(0), L(0),                         // no description, no palette
                           L(1000), L(1000), L(100), L(100)};        // device in pixels and millimetres
    std::vector<uint8_t> out = Bytes(header);
    for (const Fields& r : records) {
        const auto bytes = Bytes(r);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    const auto end = Bytes(eof);
    out.insert(out.end(), end.begin(), end.end());
    return out;
}

// Two fields of one record, by their places (the type is field 0).
struct Swap {
    size_t record, a, b;
};

std::vector<Fields> Swapped(std::vector<Fields> records, const Swap& s) {
    std::swap(records.at(s.record).at(s.a), records.at(s.record).at(s.b));
    return records;
}

// ---- records used by many fixtures -----------------------------------------------

constexpr uint32_t kBlackBrush = 0x80000004, kNullPen = 0x80000008;

Fields Select(uint32_t index) { return {L(37), L(12), L(index)}; }
Fields MoveTo(int32_t x, int32_t y) { return {L(27), L(16), L(x), L(y)}; }
Fields LineTo(int32_t x, int32_t y) { return {L(54), L(16), L(x), L(y)}; }
Fields Intersect(int32_t l, int32_t t, int32_t r, int32_t b) { return {L(30), L(24), L(l), L(t), L(r), L(b)}; }
const Fields kBeginPath = {L(59), L(8)}, kEndPath = {L(60), L(8)}, kCloseFigure = {L(61), L(8)};
const Fields kSaveDC = {L(33), L(8)};
// A POLYLINE16 of three points: two strokes and a join.
const Fields kPolyline16 = {L(87), L(40), L(10), L(20), L(90), L(90), L(3), W(10), W(90), W(50), W(20), W(90), W(90)};

struct Box {
    int32_t left, top, right, bottom;
};

// Region data: a 32-byte header (its size, type 1 for rectangles, their
// count, their bytes, their bounds), then the rectangles.
Fields Region(const std::vector<Box>& boxes) {
    Box bounds = boxes.front();
    for (const Box& b : boxes)
        bounds = {std::min(bounds.left, b.left), std::min(bounds.top, b.top), std::max(bounds.right, b.right),
                  std::max(bounds.bottom, b.bottom)};
    Fields out = {L(32), L(1), L(boxes.size()), L(16 * boxes.size()),
                  L(bounds.left), L(bounds.top), L(bounds.right), L(bounds.bottom)};
    for (const Box& b : boxes) out = out + Fields{L(b.left), L(b.top), L(b.right), L(b.bottom)};
    return out;
}

// The black brush, no pen and a rectangle over the whole frame.
const std::vector<Fields> kFillFrame = {Select(kBlackBrush), Select(kNullPen), {L(43), L(24), L(0), L(0), L(100), L(100)}};

std::vector<Fields> operator+(std::vector<Fields> a, const std::vector<Fields>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- what the player made ----------------------------------------------------------

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(v * 100) / 100 + 0.0);
    return text;
}

std::string Hex(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// "M 10 10 L 50 10 C ... Z fill 000000 evenodd stroke ff0000 w6 flat miter m2 dash 2 1",
// coordinates to a hundredth.
std::string Describe(const Shape& shape) {
    std::string out;
    ForEachSegment(shape.path, [&](Path::Verb verb, const PointD* p) {
        out += "MLCZ"[int(verb)];
        for (size_t i = 0; i < PointsPerSegment(verb); ++i) out += " " + Num(p[i].x) + " " + Num(p[i].y);
        out += " ";
    });
    if (shape.fill) out += "fill " + Hex(shape.fill->color) + (shape.fill->rule == FillRule::EvenOdd ? " evenodd " : " nonzero ");
    if (const auto& s = shape.stroke) {
        out += "stroke " + Hex(s->color);
        if (s->cosmetic) {
            out += " cosmetic";
        } else {
            const char* caps[] = {"round", "square", "flat"};
            const char* joins[] = {"round", "bevel", "miter"};
            out += " w" + Num(s->width) + " " + caps[int(s->cap)] + " " + joins[int(s->join)] + " m" + Num(s->miterLimit);
        }
        if (!s->dashes.empty()) out += " dash";
        for (double d : s->dashes) out += " " + Num(d);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Every shape played from the file, " | " between them.
std::string Played(const std::vector<Fields>& records) {
    const auto read = emf::Read(File(records));
    if (!read.ok()) return "unread: " + read.error().message;
    const auto picture = emf::PlayToPicture(*read);
    std::string out;
    for (const Shape& s : picture->shapes) out += (out.empty() ? "" : " | ") + Describe(s);
    return out;
}

std::unique_ptr<Bitmap> Drawn(const std::vector<Fields>& records) {
    const Image image = Image::FromBytes(File(records), "fixture");
    return image.HasContent() ? Render(image, 100, 100) : nullptr;
}

// "" when exactly the pixels of the boxes are inked, else how many differ.
std::string InkMismatch(const std::vector<Fields>& records, const std::vector<Box>& ink) {
    const auto bitmap = Drawn(records);
    if (!bitmap) return "not drawn";
    int differ = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            bool want = false;
            for (const Box& b : ink) want = want || (x >= b.left && x < b.right && y >= b.top && y < b.bottom);
            differ += Inked(*bitmap, x, y) != want;
        }
    return differ ? std::to_string(differ) + " pixels differ" : "";
}

}  // namespace

TEST(EmfByteFixtures, FiguresPathsAndPensPlayAsTheirFieldsSay) {
    // Arcs are of the circle of radius 20 round (30, 30); a quarter turn is a
    // cubic whose control arms are 20 * 0.5523 = 11.05 long.
    const Fields arcBox = {L(10), L(10), L(50), L(50)};
    const Fields quarterArc = Fields{L(45), L(40)} + arcBox + Fields{L(50), L(30), L(30), L(10)};
    const std::string quarter = "C 50 18.95 41.05 10 30 10";
    const std::string pen = "stroke 000000 cosmetic";
    const Fields geometricPen = {L(95), L(52), L(1), L(0), L(0), L(0), L(0),  // no pattern bitmap
                                 L(0x10000 | 0x200 | 0x2000), L(6), L(0), L(0x0000FF), L(0), L(0)};
    const Fields styledPen = {L(95), L(60), L(2), L(0), L(0), L(0), L(0),
                              L(0x10000 | 0x100 | 0x1000 | 7), L(4), L(0), L(0x00FF00), L(0), L(2), L(8), L(4)};
    const struct {
        const char* name;
        std::vector<Fields> records;
        std::string shapes;
        Swap swap;
    } cases[] = {
        {"ARC, counterclockwise", {quarterArc}, "M 50 30 " + quarter + " " + pen, {0, 6, 7}},
        {"SETARCDIRECTION clockwise, ARC",
         {{L(57), L(12), L(2)}, quarterArc},
         "M 50 30 C 50 41.05 41.05 50 30 50 C 18.95 50 10 41.05 10 30 C 10 18.95 18.95 10 30 10 " + pen, {1, 8, 9}},
        {"ARCTO, then a line from its end",
         {MoveTo(10, 80), Fields{L(55), L(40)} + arcBox + Fields{L(50), L(30), L(30), L(10)}, LineTo(90, 90)},
         "M 10 80 L 50 30 " + quarter + " " + pen + " | M 30 10 L 90 90 " + pen, {1, 6, 7}},
        {"ANGLEARC, then a line from its end",
         {MoveTo(10, 80), {L(41), L(28), L(30), L(30), L(20), F(0), F(90)}, LineTo(90, 90)},
         "M 10 80 L 50 30 " + quarter + " " + pen + " | M 30 10 L 90 90 " + pen, {1, 5, 6}},
        {"CHORD", {Fields{L(46), L(40)} + arcBox + Fields{L(50), L(30), L(30), L(10)}},
         "M 50 30 " + quarter + " Z fill ffffff evenodd " + pen, {0, 8, 9}},
        {"PIE", {Fields{L(47), L(40)} + arcBox + Fields{L(50), L(30), L(30), L(10)}},
         "M 30 30 L 50 30 " + quarter + " Z fill ffffff evenodd " + pen, {0, 6, 7}},
        {"ROUNDRECT, corners 20 wide and 10 high",
         {{L(44), L(32), L(10), L(10), L(70), L(50), L(20), L(10)}},
         "M 70 15 C 70 12.24 65.52 10 60 10 L 20 10 C 14.48 10 10 12.24 10 15 L 10 45 C 10 47.76 14.48 50 20 50 "
         "L 60 50 C 65.52 50 70 47.76 70 45 Z fill ffffff evenodd " + pen,
         {0, 6, 7}},
        {"ELLIPSE", {{L(42), L(24), L(10), L(20), L(50), L(40)}},
         "M 50 30 C 50 35.52 41.05 40 30 40 C 18.95 40 10 35.52 10 30 C 10 24.48 18.95 20 30 20 "
         "C 41.05 20 50 24.48 50 30 Z fill ffffff evenodd " + pen,
         {0, 2, 3}},
        {"POLYBEZIER16",
         {{L(85), L(44), L(10), L(60), L(90), L(90), L(4), W(10), W(90), W(30), W(60), W(60), W(60), W(90), W(90)}},
         "M 10 90 C 30 60 60 60 90 90 " + pen, {0, 7, 8}},
        {"POLYBEZIERTO16 and POLYLINETO16 in a filled path",
         {Select(kBlackBrush), Select(kNullPen), kBeginPath, MoveTo(10, 10),
          {L(88), L(40), L(10), L(10), L(50), L(50), L(3), W(50), W(10), W(50), W(50), W(10), W(50)},
          {L(89), L(32), L(10), L(30), L(10), L(30), L(1), W(10), W(30)}, kCloseFigure, kEndPath,
          {L(62), L(24), L(10), L(10), L(50), L(50)}},
         "M 10 10 C 50 10 50 50 10 50 L 10 30 Z fill 000000 evenodd", {4, 7, 8}},
        {"POLYPOLYGON16 of three points and four",
         {{L(91), L(68), L(10), L(10), L(90), L(90), L(2), L(7), L(3), L(4), W(10), W(10), W(40), W(10), W(10),
           W(40), W(60), W(60), W(90), W(60), W(90), W(90), W(60), W(90)}},
         "M 10 10 L 40 10 L 10 40 Z M 60 60 L 90 60 L 90 90 L 60 90 Z fill ffffff evenodd " + pen, {0, 8, 9}},
        {"POLYDRAW: a move, a line, a closing Bezier",
         {Fields{L(56), L(76), L(10), L(10), L(50), L(50), L(5), L(10), L(10), L(50), L(10), L(50), L(30), L(30),
                 L(50), L(10), L(30)} + Raw({6, 2, 4, 4, 5, 0, 0, 0})},
         "M 10 10 L 50 10 C 50 30 30 50 10 30 Z " + pen, {0, 18, 19}},
        {"POLYDRAW16 going on with a path's open figure",
         {kBeginPath, MoveTo(10, 90),
          Fields{L(92), L(44), L(10), L(60), L(50), L(90), L(3), W(50), W(90), W(50), W(60), W(10), W(60)} +
              Raw({2, 2, 3, 0}),
          kEndPath, {L(64), L(24), L(10), L(60), L(50), L(90)}},
         "M 10 90 L 50 90 L 50 60 L 10 60 Z " + pen, {2, 7, 8}},
        {"EXTCREATEPEN geometric, flat caps, miter joins, SETMITERLIMIT 2",
         {geometricPen, Select(1), {L(58), L(12), L(2)}, kPolyline16},
         "M 10 90 L 50 20 L 90 90 stroke ff0000 w6 flat miter m2", {0, 7, 8}},
        {"EXTCREATEPEN of its own dashes, square caps, bevel joins",
         {styledPen, Select(2), kPolyline16}, "M 10 90 L 50 20 L 90 90 stroke 00ff00 w4 square bevel m4 dash 2 1",
         {0, 13, 14}},
        {"CREATEPEN dashed", {{L(38), L(28), L(3), L(1), L(0), L(0), L(0xFF0000)}, Select(3), kPolyline16},
         "M 10 90 L 50 20 L 90 90 stroke 0000ff cosmetic dash 18 6", {0, 3, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Played(c.records), c.shapes);
        EXPECT_NE(Played(Swapped(c.records, c.swap)), c.shapes) << "fields " << c.swap.a << " and " << c.swap.b;
    }
}

TEST(EmfByteFixtures, ClipsAndRegionsInkExactlyTheirPixels) {
    const Box frame{0, 0, 100, 100};
    const struct {
        const char* name;
        std::vector<Fields> records;
        std::vector<Box> ink;
        Swap swap;
    } cases[] = {
        {"INTERSECTCLIPRECT", std::vector<Fields>{Intersect(10, 20, 60, 50)} + kFillFrame, {{10, 20, 60, 50}}, {0, 2, 3}},
        {"EXCLUDECLIPRECT", std::vector<Fields>{{L(29), L(24), L(20), L(30), L(40), L(80)}} + kFillFrame,
         {{0, 0, 100, 30}, {0, 80, 100, 100}, {0, 30, 20, 80}, {40, 30, 100, 80}}, {0, 2, 3}},
        {"SAVEDC, RESTOREDC -1 to the state saved last",
         std::vector<Fields>{kSaveDC, Intersect(10, 20, 90, 80), kSaveDC, Intersect(0, 0, 20, 20), {L(34), L(12), L(-1)}} +
             kFillFrame,
         {{10, 20, 90, 80}}, {1, 2, 3}},
        {"OFFSETCLIPRGN", std::vector<Fields>{Intersect(10, 10, 30, 20), {L(26), L(16), L(5), L(40)}} + kFillFrame,
         {{15, 50, 35, 60}}, {1, 2, 3}},
        {"EXTSELECTCLIPRGN copying two rectangles",
         std::vector<Fields>{Fields{L(75), L(80), L(64), L(5)} + Region({{0, 0, 20, 10}, {50, 60, 70, 100}})} + kFillFrame,
         {{0, 0, 20, 10}, {50, 60, 70, 100}}, {0, 14, 15}},
        {"EXTSELECTCLIPRGN taking a rectangle away",
         std::vector<Fields>{Intersect(0, 0, 60, 60), Fields{L(75), L(64), L(48), L(4)} + Region({{10, 20, 40, 50}})} +
             kFillFrame,
         {{0, 0, 60, 20}, {0, 50, 60, 60}, {0, 20, 10, 50}, {40, 20, 60, 50}}, {1, 12, 13}},
        {"SELECTCLIPPATH copying the path",
         std::vector<Fields>{Intersect(0, 0, 20, 20), kBeginPath, MoveTo(10, 10), LineTo(50, 10), LineTo(50, 30),
                             LineTo(10, 30), kCloseFigure, kEndPath, {L(67), L(12), L(5)}} + kFillFrame,
         {{10, 10, 50, 30}}, {4, 2, 3}},
        {"SETMETARGN keeping a clip that a copy does not replace",
         std::vector<Fields>{Intersect(0, 10, 50, 100), {L(28), L(8)},
                             Fields{L(75), L(64), L(48), L(5)} + Region({{25, 0, 100, 100}})} + kFillFrame,
         {{25, 10, 50, 100}}, {0, 2, 3}},
        {"FILLRGN", {Fields{L(71), L(96), L(10), L(10), L(44), L(89), L(64), L(kBlackBrush)} +
                     Region({{10, 10, 30, 20}, {40, 50, 45, 90}})},
         {{10, 10, 30, 20}, {40, 50, 45, 90}}, {0, 22, 23}},
        {"FRAMERGN 2 wide and 3 high", {Fields{L(72), L(88), L(10), L(10), L(49), L(39), L(48), L(kBlackBrush), L(2), L(3)} +
                                        Region({{10, 10, 50, 40}})},
         {{10, 10, 50, 13}, {10, 37, 50, 40}, {10, 13, 12, 37}, {48, 13, 50, 37}}, {0, 8, 9}},
        {"PAINTRGN", {Select(kBlackBrush), Fields{L(74), L(76), L(20), L(30), L(69), L(59), L(48)} + Region({{20, 30, 70, 60}})},
         {{20, 30, 70, 60}}, {1, 15, 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InkMismatch(c.records, c.ink), "");
        EXPECT_NE(InkMismatch(Swapped(c.records, c.swap), c.ink), "") << "fields " << c.swap.a << " and " << c.swap.b;
    }
    EXPECT_EQ(InkMismatch(kFillFrame, {frame}), "");
}

namespace {

// ---- bitmaps ------------------------------------------------------------------------

// The bitmap header: its size, width, height (negative: rows from the top),
// planes, bits a pixel, compression, image size, resolution across and down,
// colours used and important.
Fields Info(int32_t width, int32_t height, int32_t bitCount, uint32_t compression = 0, uint32_t colorsUsed = 0) {
    return {L(40), L(width), L(height), W(1), W(bitCount), L(compression), L(0), L(0), L(0), L(colorsUsed), L(0)};
}

// A colour table entry: blue, green, red, zero.
Fields Quad(uint32_t rgb) { return Raw({uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16), 0}); }

struct DibFields {
    Fields info, bits;
    uint32_t usage = 0;  // colours in the table; 1: palette indexes
};

// Fields 6.. of SETDIBITSTODEVICE (76 bytes before the bitmap): destination,
// source corner and size, where the info block and bits lie, their usage,
// the first scan line and how many the bits hold.
Fields SetDIBits(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t cx, int32_t cy, uint32_t startScan,
                 uint32_t scans, const DibFields& dib) {
    const uint32_t cbInfo = SizeOf(dib.info), cbBits = SizeOf(dib.bits);
    return Fields{L(80), L(76 + cbInfo + cbBits), L(x), L(y), L(x + cx - 1), L(y + cy - 1), L(x), L(y), L(srcX),
                  L(srcY), L(cx), L(cy), L(76), L(cbInfo), L(76 + cbInfo), L(cbBits), L(dib.usage), L(startScan),
                  L(scans)} +
           dib.info + dib.bits;
}

// STRETCHDIBITS (80 bytes before the bitmap): destination, source corner and
// size, the bitmap's place and usage, the raster operation, the
// destination's size.
Fields StretchDIBits(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t srcCx, int32_t srcCy, const DibFields& dib) {
    const uint32_t cbInfo = SizeOf(dib.info), cbBits = SizeOf(dib.bits);
    return Fields{L(81), L(80 + cbInfo + cbBits), L(x), L(y), L(x + cx - 1), L(y + cy - 1), L(x), L(y), L(0), L(0),
                  L(srcCx), L(srcCy), L(80), L(cbInfo), L(80 + cbInfo), L(cbBits), L(dib.usage), L(0x00CC0020),
                  L(cx), L(cy)} +
           dib.info + dib.bits;
}

// BITBLT (100 bytes before the bitmap) and STRETCHBLT (108, the source's
// size last): destination and its size, the raster operation, the source's
// corner and transform (here the identity), its background colour, the
// bitmap's usage and place.
Fields Blt(int32_t x, int32_t y, int32_t cx, int32_t cy, const DibFields& dib, bool stretch, int32_t srcCx = 0,
           int32_t srcCy = 0) {
    const uint32_t fixed = stretch ? 108 : 100, cbInfo = SizeOf(dib.info), cbBits = SizeOf(dib.bits);
    const Fields head = {L(stretch ? 77 : 76), L(fixed + cbInfo + cbBits), L(x), L(y), L(x + cx - 1), L(y + cy - 1),
                         L(x), L(y), L(cx), L(cy), L(0x00CC0020), L(0), L(0), F(1), F(0), F(0), F(1), F(0), F(0),
                         L(0), L(dib.usage), L(fixed), L(cbInfo), L(fixed + cbInfo), L(cbBits)};
    return head + (stretch ? Fields{L(srcCx), L(srcCy)} : Fields{}) + dib.info + dib.bits;
}

constexpr uint32_t kR = 0xFF0000, kG = 0x00FF00, kB = 0x0000FF, kY = 0xFFFF00, kC = 0x00FFFF, kM = 0xFF00FF,
                   kW = 0xFFFFFF, kK = 0x000000;
constexpr uint32_t kNone = 0xFFFFFFFF;  // a pixel not drawn

// The bitmaps of 3 x 2 pixels, rows stored from the bottom, each row padded
// to 4 bytes; below each, its pixels from the top.
const DibFields kOneBit{Info(3, 2, 1, 0, 2) + Quad(kB) + Quad(kY), Raw({0x20, 0, 0, 0, 0xA0, 0, 0, 0})};
const std::vector<uint32_t> kOneBitPixels = {kY, kB, kY, kB, kB, kY};
const DibFields kFourBits{Info(3, 2, 4, 0, 3) + Quad(kR) + Quad(kG) + Quad(kB), Raw({0x21, 0, 0, 0, 0x01, 0x20, 0, 0})};
const std::vector<uint32_t> kFourBitsPixels = {kR, kG, kB, kB, kG, kR};
const DibFields kEightBits{Info(3, 2, 8, 0, 2) + Quad(kM) + Quad(kC), Raw({0, 0, 1, 0, 1, 0, 1, 0})};
const std::vector<uint32_t> kEightBitsPixels = {kC, kM, kC, kM, kM, kC};
const DibFields k555{Info(3, 2, 16), Raw({0xFF, 0x7F, 0, 0, 0, 0x7C, 0, 0, 0, 0x7C, 0xE0, 0x03, 0x1F, 0, 0, 0})};
const std::vector<uint32_t> k555Pixels = {kR, kG, kB, kW, kK, kR};
const DibFields k565{Info(3, 2, 16, 3) + Fields{L(0xF800), L(0x07E0), L(0x001F)},
                     Raw({0x1F, 0, 0xE0, 0x07, 0, 0xF8, 0, 0, 0xE0, 0xFF, 0, 0xF8, 0xE0, 0x07, 0, 0})};
const std::vector<uint32_t> k565Pixels = {kY, kR, kG, kB, kG, kR};
const std::initializer_list<uint8_t> kBgrRows = {0xFF, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0,  // C M Y
                                                 0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0};          // R G B
const DibFields k24{Info(3, 2, 24), Raw(kBgrRows)};
const std::vector<uint32_t> k24Pixels = {kR, kG, kB, kC, kM, kY};
const DibFields k32{Info(3, 2, 32), Raw({0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0,  //
                                         0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0})};
const std::vector<uint32_t> k32Pixels = {kG, kB, kR, kW, kK, kY};
// Masks that take red from the first byte and blue from the third.
const DibFields k32Fields{Info(3, 2, 32, 3) + Fields{L(0x0000FF), L(0x00FF00), L(0xFF0000)},
                          Raw({0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0, 0xFF, 0,  //
                               0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0})};
const std::vector<uint32_t> k32FieldsPixels = {kR, kG, kB, kY, kC, kM};

// "" when the pixels drawn from `at`, each `scale` pixels square, are the
// image's (rows from the top), and nothing else is drawn.
std::string PixelMismatch(const std::vector<Fields>& records, int32_t atX, int32_t atY, int32_t width, int scale,
                          const std::vector<uint32_t>& pixels) {
    const auto bitmap = Drawn(records);
    if (!bitmap) return "not drawn";
    int drawn = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const int x = atX + int(i % size_t(width)) * scale + scale / 2, y = atY + int(i / size_t(width)) * scale + scale / 2;
        const uint32_t want = pixels[i] == kNone ? 0 : 0xFF000000 | pixels[i];
        if (bitmap->PixelArgb(x, y) != want) return "pixel " + std::to_string(i) + " is " + Num(bitmap->PixelArgb(x, y));
        drawn += pixels[i] != kNone;
    }
    const int opaque = CountOpaque(*bitmap);
    return opaque == drawn * scale * scale ? "" : std::to_string(opaque) + " pixels drawn";
}

}  // namespace

TEST(EmfByteFixtures, BitmapsOfEveryDepthPaintTheirPixels) {
    const DibFields topDown{Info(3, -2, 24), Raw({0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0,  // R G B
                                                   0xFF, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0})};
    const DibFields paletteIndexes{Info(3, 2, 8, 0, 2) + Raw({0, 0, 1, 0}), kEightBits.bits, 1};
    const struct {
        const char* name;
        Fields record;
        int32_t x, y, scale;
        std::vector<uint32_t> pixels;
        Swap swap;
    } cases[] = {
        {"SETDIBITSTODEVICE, 1 bit", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, kOneBit), 10, 20, 1, kOneBitPixels, {0, 6, 7}},
        {"SETDIBITSTODEVICE, 4 bits", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, kFourBits), 10, 20, 1, kFourBitsPixels, {0, 10, 11}},
        {"SETDIBITSTODEVICE, 8 bits", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, kEightBits), 10, 20, 1, kEightBitsPixels, {0, 6, 7}},
        {"SETDIBITSTODEVICE, 16 bits 5-5-5", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, k555), 10, 20, 1, k555Pixels, {0, 6, 7}},
        {"SETDIBITSTODEVICE, 16 bits of bit fields 5-6-5", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, k565), 10, 20, 1,
         k565Pixels, {0, 6, 7}},
        {"SETDIBITSTODEVICE, 24 bits", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, k24), 10, 20, 1, k24Pixels, {0, 6, 7}},
        {"SETDIBITSTODEVICE, 24 bits from the top", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, topDown), 10, 20, 1, k24Pixels,
         {0, 6, 7}},
        {"SETDIBITSTODEVICE, 32 bits", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, k32), 10, 20, 1, k32Pixels, {0, 6, 7}},
        {"SETDIBITSTODEVICE, 32 bits of bit fields", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, k32Fields), 10, 20, 1,
         k32FieldsPixels, {0, 6, 7}},
        {"SETDIBITSTODEVICE, a part", SetDIBits(10, 20, 1, 0, 2, 1, 0, 2, k24), 10, 20, 1, {kM, kY}, {0, 8, 9}},
        {"SETDIBITSTODEVICE, palette indexes: not drawn", SetDIBits(10, 20, 0, 0, 3, 2, 0, 2, paletteIndexes), 10, 20,
         1, {kNone}, {0, 16, 17}},
        {"STRETCHDIBITS, 8 bits, ten times", StretchDIBits(10, 20, 30, 20, 3, 2, kEightBits), 10, 20, 10,
         kEightBitsPixels, {0, 18, 19}},
        {"BITBLT, 4 bits", Blt(10, 20, 3, 2, kFourBits, false), 10, 20, 1, kFourBitsPixels, {0, 6, 7}},
        {"STRETCHBLT, 32 bits of bit fields, ten times", Blt(10, 20, 30, 20, k32Fields, true, 3, 2), 10, 20, 10,
         k32FieldsPixels, {0, 25, 26}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PixelMismatch({c.record}, c.x, c.y, 3, c.scale, c.pixels), "");
        EXPECT_NE(PixelMismatch(Swapped({c.record}, c.swap), c.x, c.y, 3, c.scale, c.pixels), "")
            << "fields " << c.swap.a << " and " << c.swap.b;
    }
}

// The bits hold `scans` scan lines from `startScan` on, counted from the
// bottom of a bottom-up bitmap and from the top of a top-down one; the
// source's rows among them are drawn in their places, the others not.
TEST(EmfByteFixtures, SetDIBitsToDeviceDrawsTheScanLinesItsBitsHoldInTheirPlaces) {
    const DibFields rowsTwoAndOne{Info(3, 4, 24), Raw(kBgrRows)};  // from the bottom: C M Y, R G B
    const DibFields rowsOneAndTwo{Info(3, -4, 24), Raw({0, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0,  // R G B
                                                        0xFF, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0})};
    const std::vector<uint32_t> middleRows = {kNone, kNone, kNone, kR, kG, kB, kC, kM, kY, kNone, kNone, kNone};
    const struct {
        const char* name;
        Fields record;
        std::vector<uint32_t> pixels;
        Swap swap;
    } cases[] = {
        {"scan lines 1 and 2 of 4 from the bottom", SetDIBits(10, 20, 0, 0, 3, 4, 1, 2, rowsTwoAndOne), middleRows,
         {0, 17, 18}},
        {"scan lines 1 and 2 of 4 from the top", SetDIBits(10, 20, 0, 0, 3, 4, 1, 2, rowsOneAndTwo), middleRows,
         {0, 17, 18}},
        {"a source of scan lines 1 and 2 where the bits hold 2 and 3",
         SetDIBits(10, 20, 0, 1, 3, 2, 2, 2, rowsTwoAndOne), {kC, kM, kY, kNone, kNone, kNone}, {0, 8, 9}},
        {"scan lines past the bitmap", SetDIBits(10, 20, 0, 0, 3, 4, 4, 2, rowsTwoAndOne), {kNone}, {0, 17, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PixelMismatch({c.record}, 10, 20, 3, 1, c.pixels), "");
        EXPECT_NE(PixelMismatch(Swapped({c.record}, c.swap), 10, 20, 3, 1, c.pixels), "")
            << "fields " << c.swap.a << " and " << c.swap.b;
    }
    // Bits shorter than the scan lines they are said to hold.
    const auto read = emf::Read(File({SetDIBits(10, 20, 0, 0, 3, 4, 0, 3, rowsTwoAndOne)}));
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("rows longer than its bits"), std::string::npos) << read.error().message;
}
