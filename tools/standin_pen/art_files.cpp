/*
 * Turns a glyph drawing, given as polygons in box units with a box width and height, into the two
 * forms the program reads. The first is an enhanced metafile holding a single winding-filled path.
 * Its frame is the box scaled by kMetafileUnitsPerBoxUnit and rounded, and its points are rounded
 * to whole frame units. The second is an SVG path attribute, or a full glyph line, with
 * coordinates rounded to tenths.
 */
#include "tools/standin_pen/art_files.h"

#include <cmath>
#include <cstdio>

#include "platform/gfx/emf/writer.h"

namespace standin_pen {

namespace {

namespace emf = platform::gfx::emf;
using namespace std::string_view_literals;

// A reference device of 1000 pixels on 10 mm: one pixel is 0.01 mm, the unit
// of the frame.
constexpr emf::SizeL kDevicePixels{1000, 1000};
// 1000 pixels over 10 mm makes 100 pixels per millimetre, so one pixel is 0.01 mm.
constexpr emf::SizeL kDeviceMillimeters{10, 10};
constexpr std::u16string_view kDescription = u"Kelvasha\0stand-in glyph\0"sv;

// A box side of 12.34 gives 123.4, rounded to 123. A zero or negative side still gets a 1-unit
// frame.
int32_t MetafileSide(double boxSide) {
    return std::max<int32_t>(1, int32_t(std::lround(boxSide * kMetafileUnitsPerBoxUnit)));
}

// Box units rounded to a tenth, without a trailing ".0" or a negative zero.
std::string Number(double v) {
    // 2.46 becomes 24.6 tenths, rounded to 25, printed "2.5". 3.04 rounds to 30 and prints "3".
    // -0.04 rounds to -0, and adding 0.0 turns that into "0".
    const double tenths = std::round(v * 10);
    char text[32];
    if (std::fmod(tenths, 10) == 0)
        std::snprintf(text, sizeof text, "%.0f", tenths / 10 + 0.0);
    else
        std::snprintf(text, sizeof text, "%.1f", tenths / 10);
    return text;
}

}  // namespace

std::vector<uint8_t> ArtToMetafile(const GlyphArt& art) {
    const int32_t frameWidth = MetafileSide(art.width), frameHeight = MetafileSide(art.height);
    // Scaling by frame side over box side absorbs the rounding of the side. A 12.34 box in a 123
    // frame uses about 9.97, so the box's far edge lands on the frame's edge. A zero side scales
    // every coordinate to 0.
    const double sx = art.width > 0 ? frameWidth / art.width : 0;
    const double sy = art.height > 0 ? frameHeight / art.height : 0;
    emf::Writer writer({.device = kDevicePixels,
                        .millimeters = kDeviceMillimeters,
                        .description = std::u16string(kDescription),
                        .frame = emf::RectL{0, 0, frameWidth, frameHeight}});
    // The glyph is filled black with the null pen, so no outline stroke is drawn.
    writer.SetPolyFillMode(emf::kFillWinding);
    writer.SelectObject(emf::kStockBlackBrush);
    writer.SelectObject(emf::kStockNullPen);
    writer.BeginPath();
    // Every polygon becomes one closed figure of the same path, and FillPath fills them together
    // under the winding rule.
    for (const Polygon& polygon : art.polygons) {
        std::vector<emf::PointL> points;
        for (const PointD& p : polygon)
            points.push_back({int32_t(std::lround(p.x * sx)), int32_t(std::lround(p.y * sy))});
        writer.MoveTo(points.front());
        writer.PolylineTo({points.begin() + 1, points.end()});
        writer.CloseFigure();
    }
    writer.EndPath();
    writer.FillPath();
    return writer.Finish();
}

std::string ArtToPathAttribute(const GlyphArt& art) {
    // A triangle (0,0), (1,0), (0,1) gives ` d="M0 0 L 1 0 0 1 z "`.
    std::string d = " d=\"";
    for (const Polygon& polygon : art.polygons) {
        d += "M" + Number(polygon[0].x) + " " + Number(polygon[0].y) + " L";
        for (size_t i = 1; i < polygon.size(); ++i) d += " " + Number(polygon[i].x) + " " + Number(polygon[i].y);
        d += " z ";
    }
    return d + "\"";
}

std::string PathTextLine(std::string_view glyphName, const GlyphArt& art) {
    return "<glyph name=\"" + std::string(glyphName) + "\"" + ArtToPathAttribute(art) + "/>\n";
}

}  // namespace standin_pen
