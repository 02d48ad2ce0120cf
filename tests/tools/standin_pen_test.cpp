// The stand-in pens: every file written and readable, the art filling each
// box and meeting its join points, and the path text found by the exporters'
// search.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "glyphs/glyph_name_table.h"
#include "glyphs/lett_info.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/image.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/qt/qpainter_canvas.h"
#include "tests/support/run_command.h"
#include "tests/support/standin_pens.h"
#include "tests/tools/ink_thickness.h"
#include "tools/standin_pen/art_files.h"
#include "tools/standin_pen/font_letters.h"
#include "tools/standin_pen/glyph_art.h"
#include "tools/standin_pen/glyph_class.h"
#include "tools/standin_pen/mark_clearance.h"
#include "tools/standin_pen/own_marks.h"
#include "tools/standin_pen/pen_folder.h"

namespace {

using namespace standin_pen;
namespace gfx = platform::gfx;

// One pen set for all tests, written by the tool itself.
class StandInPens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new StandInPenFolder;
        result_ = folder_->made();
    }
    static void TearDownTestSuite() { delete folder_; }

    static std::filesystem::path GlyphFile(int key) { return StandInGlyphFile(folder_->path(), key); }

    // The share of a mark's ink that its letter's glyph file covers.
    static double MarkInkOnItsLetter(int key, const MarkInk& mark);

    static StandInPenFolder* folder_;
    static CommandResult result_;
};

StandInPenFolder* StandInPens::folder_ = nullptr;
CommandResult StandInPens::result_;

size_t FilesIn(const std::filesystem::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST_F(StandInPens, WritesEveryGlyphAsAMetafileTheProgramLoads) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    EXPECT_EQ(FilesIn(folder_->path() / kPen01Folder), size_t(kPen01GlyphCount + 1));  // and lett_info.dat
    EXPECT_EQ(FilesIn(folder_->path() / kPen10Folder), size_t(kPen10GlyphCount));
    for (const GlyphNameRow& row : kGlyphNameTable) {
        const gfx::Image image(GlyphFile(row.key));
        EXPECT_TRUE(image.HasContent()) << row.key << " " << row.name << ": " << image.Error();
    }
}

// The glyph drawn by its metafile into a bitmap of its box's proportions; any
// coverage counts as ink, so hairlines count too.
struct Rendered {
    std::unique_ptr<gfx::Bitmap> bitmap;
    double pixelsPerUnit = 0;

    bool Ink(int x, int y) const {
        return x >= 0 && y >= 0 && x < bitmap->Width() && y < bitmap->Height() && bitmap->PixelArgb(x, y) >> 24;
    }
    bool InkInRect(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Ink(x, y)) return true;
        return false;
    }
};

constexpr double kRenderedLongSide = 500;
constexpr int kEdgeBand = 2;     // pixels
constexpr int kJoinRadius = 2;   // pixels

Rendered RenderAt(const std::filesystem::path& file, const GlyphBox& box, double pixelsPerUnit) {
    const gfx::Image image(file);
    Rendered r;
    r.pixelsPerUnit = pixelsPerUnit;
    const int w = std::max(1, int(std::lround(box.width * r.pixelsPerUnit)));
    const int h = std::max(1, int(std::lround(box.height * r.pixelsPerUnit)));
    r.bitmap = gfx::Bitmap::Create(w, h);
    image.Draw(*r.bitmap->CreateSurface(), {0, 0, float(w), float(h)});
    return r;
}

Rendered Render(const std::filesystem::path& file, const GlyphBox& box) {
    return RenderAt(file, box, kRenderedLongSide / std::max(box.width, box.height));
}

void ExpectInkAtJoinPoints(const Rendered& r, int key) {
    for (const PointD& join : JoinPointsOf(key)) {
        const int x = int(join.x * r.pixelsPerUnit), y = int(join.y * r.pixelsPerUnit);
        EXPECT_TRUE(r.InkInRect(x - kJoinRadius, y - kJoinRadius, x + kJoinRadius + 1, y + kJoinRadius + 1))
            << "join point " << join.x << ", " << join.y;
    }
}

// Pixels at least half covered count as ink.
InkMask InkOf(const Rendered& r) {
    constexpr uint32_t kHalfCovered = 128;
    InkMask mask{r.bitmap->Width(), r.bitmap->Height(), {}};
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x) mask.ink.push_back(r.bitmap->PixelArgb(x, y) >> 24 >= kHalfCovered);
    return mask;
}

// Signs fill their boxes; letters keep their own proportions and fill their
// boxes along one axis at least.
TEST_F(StandInPens, InkFitsTheBoxAndMeetsTheJoinPoints) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    // Isolated, final, medial and initial forms, stretched joins, symbols,
    // marks, digits and punctuation of both pens, and a key without metrics.
    const int keys[] = {1,    5,    48,   85,   106,  136,  181,  241,  256,  316,  331,  361,  406,  556,
                        646,  841,  1021, 1126, 1156, 1201, 1261, 1426, 1471, 1500, 1560, 1606, 1638, 1650,
                        1680, 1692, 1704, 1710, 1720, 1726, 1731, 1741, 3000, 3009, 3140, 3200, 3260, 3365,
                        3395, 3485, 3560, 3710, 3785, 3830, 3980, 4025, 4160, 4229, 4243, 4266, 4276, 4280,
                        4298, 4305, 4329, 4333};
    for (int key : keys) {
        SCOPED_TRACE(std::to_string(key) + " " + GlyphName(key));
        const GlyphBox box = BoxOf(key);
        const Rendered r = Render(GlyphFile(key), box);
        const int w = r.bitmap->Width(), h = r.bitmap->Height();
        const bool across = r.InkInRect(0, 0, kEdgeBand, h) && r.InkInRect(w - kEdgeBand, 0, w, h);
        const bool down = r.InkInRect(0, 0, w, kEdgeBand) && r.InkInRect(0, h - kEdgeBand, w, h);
        if (ClassifyGlyph(GlyphName(key)).form == Form::Sign)
            EXPECT_TRUE(across && down);
        else
            EXPECT_TRUE(across || down);
        ExpectInkAtJoinPoints(r, key);
    }
}

// The thinnest stroke a letter may have is a quarter of its pen's nib; the
// glyphs are drawn so that it is this many pixels, and checked with some room
// for the edges' anti-aliasing.
constexpr double kThinnestStrokePixels = 4;
constexpr double kCheckedThinnestPixels = 3;
// Small wedges where a stroke's end is cut by the box or turns at a join may
// be thinner; a hairline stroke gives many times more.
constexpr int kMostThinPixels = 100;

// Every glyph of both pens: its file loads with its box, in whole metafile
// units, as its frame; its ink meets its join points; and no stroke of a
// letter's body is thinner than a quarter of its nib.
// Every glyph is checked, in shards that CTest runs side by side.
constexpr int kGeometryShards = 3;
class EveryGlyphShard : public StandInPens, public ::testing::WithParamInterface<int> {};

TEST_P(EveryGlyphShard, KeepsTheGeometricPromises) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    for (size_t i = size_t(GetParam()); i < std::size(kGlyphNameTable); i += kGeometryShards) {
        const GlyphNameRow& row = kGlyphNameTable[i];
        SCOPED_TRACE(std::to_string(row.key) + " " + row.name);
        const GlyphBox box = BoxOf(row.key);
        const gfx::Image image(GlyphFile(row.key));
        ASSERT_TRUE(image.HasContent()) << image.Error();
        const auto side = [](double units) { return std::max(1.0, std::round(units * kMetafileUnitsPerBoxUnit)); };
        EXPECT_EQ(image.GetPicture()->frame, (gfx::RectD{0, 0, side(box.width), side(box.height)}));
        const Rendered r = RenderAt(GlyphFile(row.key), box, kThinnestStrokePixels / (NibOf(row.key).width / 4));
        ExpectInkAtJoinPoints(r, row.key);
        if (ClassifyGlyph(row.name).form != Form::Sign) {
            EXPECT_LE(ThinInkPixels(InkOf(r), kCheckedThinnestPixels), kMostThinPixels);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphs, EveryGlyphShard, ::testing::Range(0, kGeometryShards));

// The leftmost and rightmost columns with ink in the rows above `bottom`.
std::pair<int, int> InkColumnsAbove(const Rendered& r, int bottom) {
    int left = r.bitmap->Width(), right = -1;
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < r.bitmap->Width(); ++x)
            if (r.Ink(x, y)) left = std::min(left, x), right = std::max(right, x);
    return {left, right};
}

// A final alef is an upright stem whatever its box: above the join at its
// foot, the ink stays within a column narrower than the box, instead of
// slanting across it.
TEST_F(StandInPens, FinalAlefIsAnUprightStem) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    constexpr double kWidestStemShare = 0.7;  // of the box's width
    constexpr double kAboveTheJoin = 0.8;     // of the box's height, above every join of these keys
    for (int key : {116, 117, 118, 119, 120, 122, 123, 125, 126, 127, 128, 3192, 3195}) {
        SCOPED_TRACE(std::to_string(key) + " " + GlyphName(key));
        const GlyphBox box = BoxOf(key);
        const Rendered r = Render(GlyphFile(key), box);
        const auto [left, right] = InkColumnsAbove(r, int(r.bitmap->Height() * kAboveTheJoin));
        ASSERT_LE(left, right) << "no ink above the join";
        EXPECT_LE((right - left + 1) / r.pixelsPerUnit, kWidestStemShare * box.width);
    }
}

TEST(StandInPenJoins, FollowTheFormOfTheGlyph) {
    EXPECT_TRUE(JoinPointsOf(1).empty());     // aain_1, isolated
    EXPECT_TRUE(JoinPointsOf(1710).empty());  // z_dot_1, a mark
    EXPECT_TRUE(JoinPointsOf(85).empty());    // are_deh_1, no metrics
    EXPECT_EQ(JoinPointsOf(136).size(), 1u);  // ebe_he_1, final: its exit
    EXPECT_EQ(JoinPointsOf(406).size(), 2u);  // mbe_alef_he_4, medial: both
    EXPECT_EQ(JoinPointsOf(1126).size(), 1u); // sain_ain_3, initial: its entry
    const GlyphBox box = BoxOf(406);
    EXPECT_EQ(JoinPointsOf(406)[0], box.exit);
    EXPECT_EQ(JoinPointsOf(406)[1], box.entry);
}

// The exporters' search: the first quoted name, then " d=\"" after it, then
// "z \"" after that.
std::optional<std::string> FindPathPiece(const std::string& text, const std::string& quotedName, size_t* at) {
    // memmem: the same first match as std::string::find, much faster on this long text.
    const void* hit = ::memmem(text.data(), text.size(), quotedName.data(), quotedName.size());
    if (!hit) return std::nullopt;
    const size_t name = size_t(static_cast<const char*>(hit) - text.data());
    const size_t open = text.find(" d=\"", name);
    if (open == std::string::npos) return std::nullopt;
    const size_t close = text.find("z \"", open);
    if (close == std::string::npos) return std::nullopt;
    *at = name;
    return text.substr(open, close + 3 - open);
}

TEST_F(StandInPens, PathTextGivesEveryGlyphItsOwnOutline) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    const std::string text = ReadLettInfo(folder_->path() / kPen01Folder / kPathTextFile);
    for (const GlyphNameRow& row : kGlyphNameTable) {
        const std::string quoted = std::string("\"") + row.name;
        size_t at = 0;
        const auto piece = FindPathPiece(text, quoted, &at);
        ASSERT_TRUE(piece) << row.name;
        // The match is the whole name, not the start of a longer one.
        EXPECT_EQ(text[at + quoted.size()], '"') << row.name;
        if (row.key % 97 == 0) {
            EXPECT_EQ(*piece, ArtToPathAttribute(DrawGlyph(row.key))) << row.name;
        }
    }
}

TEST(StandInPenPathText, OutlinesStayInsideTheBox) {
    for (int key : {1, 331, 1650, 1726, 3395, 4329}) {
        const GlyphArt art = DrawGlyph(key);
        ASSERT_FALSE(art.polygons.empty()) << key;
        for (const Polygon& polygon : art.polygons)
            for (const PointD& p : polygon) {
                EXPECT_GE(p.x, 0) << key;
                EXPECT_LE(p.x, art.width) << key;
                EXPECT_GE(p.y, 0) << key;
                EXPECT_LE(p.y, art.height) << key;
            }
        const std::string d = ArtToPathAttribute(art);
        EXPECT_TRUE(d.starts_with(" d=\"M")) << d.substr(0, 10);
        EXPECT_TRUE(d.ends_with("z \"")) << key;
        EXPECT_EQ(d.find("z \""), d.size() - 3) << "only the last figure ends the piece";
    }
}

TEST(StandInPenMetafile, FrameIsTheBoxInWholeUnits) {
    const GlyphArt art = DrawGlyph(132);  // ebe_febe_1: 1114.961 by 404.409
    const gfx::Image image = gfx::Image::FromBytes(ArtToMetafile(art), "ebe_febe_1");
    ASSERT_TRUE(image.HasContent()) << image.Error();
    const gfx::RectD frame = image.GetPicture()->frame;
    EXPECT_EQ(frame, (gfx::RectD{0, 0, 11150, 4044}));
}

Polygon Rect(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// A mark that touches its letter's ink moves the shortest way until it stands
// clear, lifted where that is as short, and never further out of its box.
TEST(StandInPenMarkClearance, MovesTheMarkTheShortestWayOffTheInk) {
    constexpr double kSide = 100;  // the box
    const Clearance clearance{2.5, 30, 1};
    const Polygon bar = Rect(0, 50, kSide, 60), wall = Rect(60, 0, 70, kSide), topBar = Rect(0, 10, kSide, 20);
    struct Case {
        const char* what;
        Polygon letter, mark;
        std::optional<PointD> move;
    };
    const Case cases[] = {
        {"already clear", bar, Rect(40, 30, 50, 40), PointD{0, 0}},
        {"sitting on a stroke: lifted", bar, Rect(40, 45, 50, 55), PointD{0, -8}},
        {"inside a stroke: lifted out", bar, Rect(40, 52, 50, 58), PointD{0, -11}},
        {"against a stem as tall as the box: moved aside", wall, Rect(52, 40, 62, 50), PointD{-5, 0}},
        {"at the box's top: moved down, not out", topBar, Rect(40, 0, 50, 12), PointD{0, 23}},
        {"no white within reach", Rect(0, 0, kSide, kSide), Rect(40, 40, 50, 50), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClearingMove({c.letter}, {c.mark}, kSide, kSide, clearance), c.move);
    }
}

TEST(StandInPenOutline, SweptNibTurnsEveryPolygonTheSameWay) {
    const Nib nib{10, std::numbers::pi / 3};
    // Right, then back left: two runs crossing the nib from opposite sides.
    const auto polygons = SweepNib({{0, 0}, {100, 0}, {0, 20}}, nib);
    ASSERT_EQ(polygons.size(), 2u);
    for (const Polygon& p : polygons) EXPECT_GT(TwiceArea(p), 0);
    // A horizontal stroke is as thick as the nib's height.
    const auto flat = SweepNib({{0, 0}, {100, 0}}, nib);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_NEAR(TwiceArea(flat[0]) / 2, 100 * 10 * std::sin(std::numbers::pi / 3), 1e-9);
}

TEST(StandInPenOutline, ClippingKeepsThePartInsideTheBox) {
    const Polygon square{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    const Polygon clipped = ClipToBox(square, 5, 5);
    EXPECT_NEAR(TwiceArea(clipped), 2 * 25, 1e-9);
    EXPECT_TRUE(ClipToBox({{20, 20}, {30, 20}, {30, 30}}, 5, 5).empty());
}

}  // namespace

// Every letter class in every position has a shape from the font, joined on
// the sides its position joins, at points on the letter's own ink box.
TEST(StandInPenFontLetters, EveryLetterHasItsShapeAndJoins) {
    ASSERT_FALSE(NastaliqFontProblem().has_value()) << *NastaliqFontProblem();
    for (int l = int(Letter::Ain); l <= int(Letter::YaLong); ++l) {
        for (Form form : {Form::Isolated, Form::Final, Form::Medial, Form::Initial}) {
            SCOPED_TRACE(std::to_string(l) + " form " + std::to_string(int(form)));
            const std::optional<LetterOutline> outline = FontLetter({Letter(l), form});
            ASSERT_TRUE(outline.has_value());
            EXPECT_LT(outline->inkMin.x, outline->inkMax.x);
            EXPECT_LT(outline->inkMin.y, outline->inkMax.y);
            EXPECT_EQ(outline->rightJoin.has_value(), form == Form::Final || form == Form::Medial);
            EXPECT_EQ(outline->leftJoin.has_value(), form == Form::Initial || form == Form::Medial);
            for (const auto& join : {outline->rightJoin, outline->leftJoin}) {
                if (!join) continue;
                const double slackX = (outline->inkMax.x - outline->inkMin.x) / 2;
                const double slackY = (outline->inkMax.y - outline->inkMin.y) / 2;
                EXPECT_GE(join->x, outline->inkMin.x - slackX);
                EXPECT_LE(join->x, outline->inkMax.x + slackX);
                EXPECT_GE(join->y, outline->inkMin.y - slackY);
                EXPECT_LE(join->y, outline->inkMax.y + slackY);
            }
        }
    }
}

// A name's context parts give the neighbours its letter was drawn for.
TEST(StandInPenGlyphClass, ReadsTheNeighboursANameGives) {
    struct Case {
        const char* name;
        Form form;
        Letter letter, before, after;
    };
    const Case cases[] = {
        {"sbe_emim", Form::Initial, Letter::Be, Letter::None, Letter::Mim},
        {"mbe_ain_he_3", Form::Medial, Letter::Be, Letter::Hah, Letter::Ain},
        {"main_mmim_tasin", Form::Medial, Letter::Ain, Letter::Tah, Letter::Mim},
        {"ealef_ka_1", Form::Final, Letter::Alef, Letter::Kaf, Letter::None},
        {"ebe_he_1", Form::Final, Letter::Be, Letter::Hah, Letter::None},
        {"mh1_yalong", Form::Medial, Letter::Heh, Letter::None, Letter::YaLong},
        {"sbe_ksh_2", Form::Initial, Letter::Be, Letter::None, Letter::None},
        {"eya_long_1", Form::Final, Letter::YaLong, Letter::None, Letter::None},
        {"f10_sain_alef_1", Form::Initial, Letter::Ain, Letter::None, Letter::Alef},
        {"aain_1", Form::Isolated, Letter::Ain, Letter::None, Letter::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GlyphClass glyph = ClassifyGlyph(c.name);
        EXPECT_EQ(glyph.form, c.form);
        EXPECT_EQ(glyph.letter, c.letter);
        EXPECT_EQ(glyph.before, c.before);
        EXPECT_EQ(glyph.after, c.after);
    }
}

// The isolated and final noon the shaper sets without a separate dot carry
// it in their own glyph, one outline more than the same noon set with one.
TEST(StandInPenGlyphArt, NoonWithoutASeparateDotDrawsItsOwn) {
    for (const auto& [ownDot, separateDot] : {std::pair{69, 71}, std::pair{262, 265}}) {
        SCOPED_TRACE(GlyphName(ownDot));
        EXPECT_GT(DrawGlyph(ownDot).polygons.size(), DrawGlyph(separateDot).polygons.size());
    }
}

// The glyphs the program's rules show without a separate mark, found by
// laying out texts and stepping through the variants: every noon that a
// right-click leaves with its dot in the glyph, and none that it gives a
// separate dot. The glyphs of the medial and initial beh forms that yeh with
// hamza borrows, and those of the initial heh that teh marbuta borrows
// without a mark, serve letters both ways and stay as they are.
TEST(StandInPenOwnMarks, FollowTheShapersAndTheNoonSteps) {
    const OwnMarks& marks = GlyphsWithOwnMarks();
    constexpr int kZDot = 1710;
    for (int key : {69, 70, 262, 263, 264, 268, 269}) {  // anoon_1, anoon_2, enoon_1 to 3, enoon_ksh_1 and 2
        SCOPED_TRACE(GlyphName(key));
        ASSERT_TRUE(marks.drawn.contains(key));
        EXPECT_EQ(marks.drawn.at(key).markKey, kZDot);
    }
    for (int key : {71, 72, 265, 266, 267, 270, 271}) {  // anoon_3 and 4, enoon_4 to 6, enoon_ksh_3 and 4
        SCOPED_TRACE(GlyphName(key));
        EXPECT_FALSE(marks.drawn.contains(key));
        EXPECT_TRUE(marks.separate.contains(key));
    }
    for (int key : {399, 1183, 1295, 1299}) {  // mbe_ain_he_1, sbe_ain_1, sh1_ain, sh1_emim
        SCOPED_TRACE(GlyphName(key));
        EXPECT_TRUE(marks.shared.contains(key));
        EXPECT_FALSE(marks.drawn.contains(key));
        EXPECT_FALSE(marks.separate.contains(key));
    }
}

// A mark's glyph file drawn alone into its box inside a letter's glyph, at
// the letter's size.
std::unique_ptr<gfx::Bitmap> MarkAlone(const Rendered& letter, const std::filesystem::path& markFile,
                                       const MarkInk& mark) {
    const double ppu = letter.pixelsPerUnit;
    auto markOnly = gfx::Bitmap::Create(letter.bitmap->Width(), letter.bitmap->Height());
    gfx::Image(markFile).Draw(*markOnly->CreateSurface(), {float(mark.left * ppu), float(mark.top * ppu),
                                                           float(mark.width * ppu), float(mark.height * ppu)});
    return markOnly;
}

// The share of a mark's ink, drawn alone into its box inside a letter's
// glyph, that the letter's glyph file covers.
double MarkInkCovered(const Rendered& letter, const std::filesystem::path& markFile, const MarkInk& mark) {
    constexpr uint32_t kHalfCovered = 128;
    const auto markOnly = MarkAlone(letter, markFile, mark);
    int markPixels = 0, covered = 0;
    for (int y = 0; y < markOnly->Height(); ++y)
        for (int x = 0; x < markOnly->Width(); ++x) {
            if (markOnly->PixelArgb(x, y) >> 24 < kHalfCovered) continue;
            ++markPixels;
            covered += letter.bitmap->PixelArgb(x, y) >> 24 >= kHalfCovered;
        }
    return markPixels ? double(covered) / markPixels : 0;
}

double StandInPens::MarkInkOnItsLetter(int key, const MarkInk& mark) {
    // Marks are a fifth of their letter's box or more: still 30 pixels.
    constexpr double kLongSide = 150;
    const GlyphBox box = BoxOf(key);
    return MarkInkCovered(RenderAt(GlyphFile(key), box, kLongSide / std::max(box.width, box.height)),
                          GlyphFile(mark.markKey), mark);
}

// Every glyph that carries its letter's mark holds the mark's ink where the
// glyph draws it: where the separate mark would stand, or moved from there by
// less than the mark's size; a glyph whose letters get a separate mark holds
// no mark there (its letter's strokes may cross part of that place), so no
// letter shows its mark twice.
TEST_F(StandInPens, GlyphsCarryTheirMarkWhereTheSeparateMarkWouldStand) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    constexpr double kWholeMark = 0.95;
    const OwnMarks& marks = GlyphsWithOwnMarks();
    ASSERT_FALSE(marks.drawn.empty());
    for (const auto& [key, mark] : marks.drawn) {
        SCOPED_TRACE(std::to_string(key) + " " + GlyphName(key));
        const std::optional<MarkInk> drawn = OwnMarkOf(key);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->markKey, mark.markKey);
        EXPECT_EQ(drawn->width, mark.width);
        EXPECT_EQ(drawn->height, mark.height);
        EXPECT_LE(std::hypot(drawn->left - mark.left, drawn->top - mark.top), std::max(mark.width, mark.height));
        EXPECT_GE(MarkInkOnItsLetter(key, *drawn), kWholeMark);
    }
    for (const auto& [key, separateMarks] : marks.separate)
        for (const MarkInk& mark : separateMarks)
            EXPECT_LT(MarkInkOnItsLetter(key, mark), kWholeMark) << key << " " << GlyphName(key);
}

// A separate mark shows on white: in every text of up to three letters of
// either pen, and in every alternate shape and stretched join its letters
// step to, no ink of a mark, where the rules place it, lies on its letter's
// ink, but for the dots of three of pen 10's hehs, which the letter cannot
// step away from within its box: 1 to 4 hundredths of their ink touch it.
TEST_F(StandInPens, SeparateMarksLieMostlyOffTheirLetters) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    const std::set<std::string> touching = {"f10_ehe_02", "f10_ehe_03", "f10_ehe_07"};
    constexpr double kMostOnTheLetter = 0.05;
    const auto& separate = GlyphsWithOwnMarks().separate;
    ASSERT_TRUE(separate.contains(3270));  // enoon_01, the joined final noon of pen 10
    std::set<std::string> touched;
    for (const auto& [key, marks] : separate)
        for (const MarkInk& mark : marks) {
            const double onTheLetter = MarkInkOnItsLetter(key, mark);
            if (onTheLetter > 0) touched.insert(GlyphName(key));
            EXPECT_LE(onTheLetter, touching.contains(GlyphName(key)) ? kMostOnTheLetter : 0.0)
                << key << " " << GlyphName(key) << ", mark " << mark.markKey << " at " << mark.left << ", " << mark.top;
        }
    EXPECT_EQ(touched, touching);
}

// The pixels of the glyph's ink, outside the mark's, that lie within `gap`
// pixels of the mark's ink (any coverage counts for the mark).
int LetterInkNearTheMark(const Rendered& glyph, const gfx::Bitmap& markOnly, int gap) {
    constexpr uint32_t kHalfCovered = 128;
    const auto markAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < markOnly.Width() && y < markOnly.Height() && markOnly.PixelArgb(x, y) >> 24;
    };
    const auto nearTheMark = [&](int x, int y) {
        for (int dy = -gap; dy <= gap; ++dy)
            for (int dx = -gap; dx <= gap; ++dx)
                if (dx * dx + dy * dy <= gap * gap && markAt(x + dx, y + dy)) return true;
        return false;
    };
    int near = 0;
    for (int y = 0; y < glyph.bitmap->Height(); ++y)
        for (int x = 0; x < glyph.bitmap->Width(); ++x)
            if (glyph.bitmap->PixelArgb(x, y) >> 24 >= kHalfCovered && !markAt(x, y) && nearTheMark(x, y)) ++near;
    return near;
}

// The outlines of a path attribute (" d=\"M x y L x y ... z M ... z \""),
// each a list of points.
std::vector<Polygon> FiguresOf(const std::string& piece) {
    std::vector<Polygon> figures;
    std::istringstream in(piece.substr(piece.find('M')));
    std::string word;
    while (in >> word) {
        if (word.front() == 'M') {
            figures.emplace_back();
            word.erase(0, 1);
        }
        if (word == "L" || word == "z" || word == "\"") continue;
        PointD p{std::stod(word), 0};
        in >> p.y;
        figures.back().push_back(p);
    }
    return figures;
}

// Every glyph that draws its own mark keeps white between the mark and its
// letter, in its metafile and in the path text: none of the letter's ink
// lies within a quarter of the pen's nib (its thinnest stroke) of the mark's,
// and the mark is a figure of the path text of its own.
TEST_F(StandInPens, OwnMarksStandClearOfTheirLetters) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    constexpr double kLongSide = 300;
    constexpr double kRounding = 0.1;  // the path text's box units are rounded to this
    const std::string text = ReadLettInfo(folder_->path() / kPen01Folder / kPathTextFile);
    ASSERT_FALSE(GlyphsWithOwnMarks().drawn.empty());
    for (const auto& [key, separate] : GlyphsWithOwnMarks().drawn) {
        SCOPED_TRACE(std::to_string(key) + " " + GlyphName(key));
        const MarkInk mark = OwnMarkOf(key).value();
        const GlyphBox box = BoxOf(key);
        const Rendered glyph = RenderAt(GlyphFile(key), box, kLongSide / std::max(box.width, box.height));
        const int gap = int(NibOf(key).width / 4 * glyph.pixelsPerUnit);
        EXPECT_EQ(LetterInkNearTheMark(glyph, *MarkAlone(glyph, GlyphFile(mark.markKey), mark), gap), 0);

        size_t at = 0;
        const auto piece = FindPathPiece(text, std::string("\"") + GlyphName(key) + "\"", &at);
        ASSERT_TRUE(piece);
        const auto insideTheMark = [&](PointD p) {
            return p.x >= mark.left - kRounding && p.x <= mark.left + mark.width + kRounding &&
                   p.y >= mark.top - kRounding && p.y <= mark.top + mark.height + kRounding;
        };
        const std::vector<Polygon> figures = FiguresOf(*piece);
        EXPECT_EQ(std::count_if(figures.begin(), figures.end(),
                                [&](const Polygon& f) { return std::all_of(f.begin(), f.end(), insideTheMark); }),
                  1);
    }
}

// Enough pixels to show a hole where two strokes of a join overlap.
constexpr double kFillCheckLongSide = 160;

// The pixels of a glyph file drawn with every path filled by `rule`, without
// smoothing.
QImage FilledWith(gfx::Picture picture, const GlyphBox& box, gfx::FillRule rule) {
    for (gfx::Shape& shape : picture.shapes)
        if (shape.fill) shape.fill->rule = rule;
    const double pixelsPerUnit = kFillCheckLongSide / std::max(box.width, box.height);
    QImage image(std::max(1, int(std::lround(box.width * pixelsPerUnit))),
                 std::max(1, int(std::lround(box.height * pixelsPerUnit))), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    gfx::QPainterCanvas canvas(painter);
    picture.Draw(canvas, {0, 0, float(image.width()), float(image.height())});
    return image;
}

// Readers that fill every path even-odd, whatever the file says, show the
// glyphs whole: letter bodies and the strokes that carry their joins are one
// outline, without overlaps that even-odd would leave as holes.
TEST_F(StandInPens, EvenOddAndNonZeroFillsDrawTheSameGlyphs) {
    ASSERT_EQ(result_.exitCode, 0) << result_.out;
    // The few pixels where neighbouring outlines' rounded corners touch.
    constexpr int kMostDifferentPixels = 4;
    for (const GlyphNameRow& row : kGlyphNameTable) {
        const GlyphBox box = BoxOf(row.key);
        const gfx::Image file(GlyphFile(row.key));
        const QImage evenOdd = FilledWith(*file.GetPicture(), box, gfx::FillRule::EvenOdd);
        const QImage nonZero = FilledWith(*file.GetPicture(), box, gfx::FillRule::NonZero);
        int different = 0;
        for (int y = 0; y < evenOdd.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(evenOdd.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(nonZero.constScanLine(y));
            for (int x = 0; x < evenOdd.width(); ++x) different += a[x] != b[x];
        }
        EXPECT_LE(different, kMostDifferentPixels) << row.key << " " << row.name;
    }
}
