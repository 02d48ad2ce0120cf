// glyph-sheet: every glyph file of a pen folder in a labelled grid, in key
// order, each drawn in its box with its entry point (green) and exit point
// (red) marked; a file that does not load is crossed out.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "document/float_to_int.h"
#include "glyphs/glyph_name_table.h"
#include "metrics/glyph_metrics.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/image.h"
#include "tools/kelvtool/commands.h"
#include "tools/kelvtool/digit_label.h"

namespace {

namespace gfx = platform::gfx;

// The sheet is at most this many cells wide. RunGlyphSheet derives the rows from it, so 95 glyphs
// make 40 columns and 3 rows.
constexpr int kColumns = 40;
constexpr int kCellSize = 96;          // pixels, square
// The glyph area of a cell starts this far down, below the digit label. With 9-pixel digits that
// is 13 pixels.
constexpr int kLabelHeight = kDigitHeight + 4;
constexpr int kCellMargin = 6;         // around the glyph's box inside its cell
// A marker is a filled square spanning from two pixels before the rounded point to three after it
// on each axis.
constexpr int kMarkerRadius = 2;

constexpr gfx::Color kWhite{255, 255, 255};
constexpr gfx::Color kBlack{0, 0, 0};
constexpr gfx::Color kBoxGrey{190, 190, 190};
constexpr gfx::Color kEntryGreen{0, 170, 0};
constexpr gfx::Color kExitRed{220, 0, 0};

// An inclusive range of glyph keys for one pen.
struct PenKeys {
    int first, last;
};

// The glyph file of a key is its base name from the name table with ".emf", inside the pen folder.
std::filesystem::path GlyphFile(const std::filesystem::path& folder, int key) {
    return folder / (std::string(GlyphFileBaseName(key)) + ".emf");
}

// Keys come out in ascending order. The error_code overload means a path that cannot be checked
// counts as missing instead of throwing.
std::vector<int> KeysWithFiles(const std::filesystem::path& folder, PenKeys pen) {
    std::vector<int> keys;
    std::error_code ec;
    for (int key = pen.first; key <= pen.last; ++key)
        if (std::filesystem::exists(GlyphFile(folder, key), ec)) keys.push_back(key);
    return keys;
}

// The keys of the pen whose file names the folder holds more of.
std::vector<int> GlyphKeysOfFolder(const std::filesystem::path& folder) {
    std::vector<int> pen01 = KeysWithFiles(folder, {kPen01FirstKey, kPen01LastKey});
    std::vector<int> pen10 = KeysWithFiles(folder, {kPen10FirstKey, kPen10LastKey});
    // A tie, including both being empty, picks pen 01, since pen 10 must have strictly more files.
    return pen10.size() > pen01.size() ? pen10 : pen01;
}

void Marker(gfx::Surface& s, gfx::PointD p, gfx::Color color) {
    // The join point is rounded to the nearest whole pixel before the square is laid around it.
    const int x = TruncToInt(std::round(p.x)), y = TruncToInt(std::round(p.y));
    s.SelectPen({gfx::PenStyle::Solid, 1, color});
    s.SelectSolidBrush(color);
    s.Rectangle({x - kMarkerRadius, y - kMarkerRadius, x + kMarkerRadius + 1, y + kMarkerRadius + 1});
}

// Both diagonals of the glyph area are drawn in red. This marks a file that loaded without
// content.
void Cross(gfx::Surface& s, const platform::Rect& r) {
    s.SelectPen({gfx::PenStyle::Solid, 1, kExitRed});
    s.MoveTo({r.left, r.top}), s.LineTo({r.right, r.bottom});
    s.MoveTo({r.right, r.top}), s.LineTo({r.left, r.bottom});
}

// One glyph in its cell: the box scaled to fit, its outline, the picture and
// the join points. A key without metrics takes its picture's proportions; a
// glyph without content is crossed out.
void DrawCell(gfx::Surface& s, int key, const gfx::Image& image, platform::Point cell) {
    s.SelectPen({gfx::PenStyle::Solid, 1, kBlack});
    // The black pen is selected first because DrawDigits strokes with whatever pen is current.
    DrawDigits(s, {cell.x + kCellMargin, cell.y + 2}, std::to_string(key));
    // For a 96-pixel cell with a 6-pixel margin and a 13-pixel label, the area runs 84 pixels
    // across and 77 down.
    const platform::Rect area{cell.x + kCellMargin, cell.y + kLabelHeight, cell.x + kCellSize - kCellMargin,
                              cell.y + kCellSize - kCellMargin};
    // A crossed-out cell gets no box outline and no markers.
    if (!image.HasContent()) return Cross(s, area);
    GlyphMetrics m = GetGlyphMetrics(key, 1.0f);
    // A missing or degenerate metrics box falls back to the picture frame's size. The other metric
    // fields are zeroed.
    if (m.boxWidth <= 0 || m.boxHeight <= 0) {
        m = {};
        m.boxWidth = float(image.GetPicture()->frame.Width());
        m.boxHeight = float(image.GetPicture()->frame.Height());
    }
    // The uniform scale fits the whole box inside the area. For a 40×20 box it is min(84/40,
    // 77/20) = 2.1, giving 84×42 centred with 17.5 pixels above.
    const double scale = std::min((area.right - area.left) / double(m.boxWidth),
                                  (area.bottom - area.top) / double(m.boxHeight));
    const double left = area.left + ((area.right - area.left) - m.boxWidth * scale) / 2;
    const double top = area.top + ((area.bottom - area.top) - m.boxHeight * scale) / 2;
    const platform::RectF box{float(left), float(top), float(m.boxWidth * scale), float(m.boxHeight * scale)};
    s.SelectPen({gfx::PenStyle::Solid, 1, kBoxGrey});
    s.SelectHollowBrush();
    // The grey outline is rounded outward and pushed one more pixel out, so it surrounds the
    // picture rather than covering its edge pixels.
    s.Rectangle({TruncToInt(std::floor(left)) - 1, TruncToInt(std::floor(top)) - 1,
                 TruncToInt(std::ceil(left + box.width)) + 1, TruncToInt(std::ceil(top + box.height)) + 1});
    image.Draw(s, box);
    // Metrics are fetched again because `m` may be the frame fallback. A key whose metrics equal
    // the default has no join points to mark.
    if (GetGlyphMetrics(key, 1.0f) == GlyphMetrics{}) return;
    // The entry point sits entryDx and entryDy before the box's top-left corner. The exit point
    // sits exitX and exitY after it. Both are scaled like the box.
    Marker(s, {left - m.entryDx * scale, top - m.entryDy * scale}, kEntryGreen);
    Marker(s, {left + m.exitX * scale, top + m.exitY * scale}, kExitRed);
}

}  // namespace

// Exit code 2 means a usage error; 1 means no glyph files, no bitmap or a failed save.
int RunGlyphSheet(const Args& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kelvtool glyph-sheet PENFOLDER OUT.png\n");
        return 2;
    }
    const std::filesystem::path folder = args[0];
    const std::vector<int> keys = GlyphKeysOfFolder(folder);
    if (keys.empty()) {
        std::fprintf(stderr, "kelvtool: %s holds no glyph file of either pen\n", folder.string().c_str());
        return 1;
    }
    const int count = int(keys.size());
    // A short sheet is only as wide as its glyphs, and rows round up. Seven glyphs make one row of
    // 7 cells; 95 make 3 rows of 40.
    const int columns = std::min(count, kColumns), rows = (count + kColumns - 1) / kColumns;
    auto bitmap = gfx::Bitmap::Create(columns * kCellSize, rows * kCellSize);
    if (!bitmap) {
        std::fprintf(stderr, "kelvtool: cannot make the sheet's bitmap\n");
        return 1;
    }
    auto surface = bitmap->CreateSurface();
    surface->SelectPen({gfx::PenStyle::Solid, 1, kWhite});
    surface->SelectSolidBrush(kWhite);
    // The whole bitmap is painted white before any cell is drawn.
    surface->Rectangle({0, 0, bitmap->Width(), bitmap->Height()});
    // Each glyph file is loaded as its cell is drawn. One that fails to load has no content, so
    // DrawCell crosses it out.
    for (int i = 0; i < count; ++i)
        DrawCell(*surface, keys[i], gfx::Image(GlyphFile(folder, keys[i])),
                 {(i % kColumns) * kCellSize, (i / kColumns) * kCellSize});
    // SavePng yields a message only on failure.
    if (auto failure = bitmap->SavePng(args[1])) {
        std::fprintf(stderr, "kelvtool: %s\n", failure->c_str());
        return 1;
    }
    return 0;
}
