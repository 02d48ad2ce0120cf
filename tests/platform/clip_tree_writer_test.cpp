// Pictures whose clips grow, branch and move, written on the metafile
// writer's surface: played back they draw what the picture draws, and each
// link of their clips is written once.

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gfx/emf/clip_tree_writer.h"
#include "platform/gfx/emf/player.h"
#include "platform/gfx/emf/reader.h"
#include "platform/gfx/image.h"
#include "tests/platform/drawn_pictures.h"
#include "tests/support/hostile_clips.h"

using namespace platform::gfx;

namespace {

constexpr int kSide = 100;          // pixels the pictures are compared on
constexpr int kUnitsPerPixel = 16;  // of the metafile written: its rounding stays within a sixteenth of a pixel
constexpr int kFarChannel = 64;     // a colour channel this far off is another colour

// The metafile read as the program reads its own exports (no glyph's
// limits) and played.
Picture Played(const std::vector<uint8_t>& bytes) {
    const auto read = emf::Read(bytes);
    EXPECT_TRUE(read.ok()) << read.error().message;
    if (!read.ok()) return {};
    auto picture = emf::PlayToPicture(*read);
    return picture ? std::move(*picture) : Picture{};
}


bool Far(int a, int b) { return std::abs(a - b) > kFarChannel; }

// Pixels whose colour or ink differs: more than antialiasing along an edge.
int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            n += Far(qAlpha(p), qAlpha(q)) || Far(qRed(p), qRed(q)) || Far(qGreen(p), qGreen(q)) ||
                 Far(qBlue(p), qBlue(q));
        }
    return n;
}

int Inked(const QImage& image) {
    int n = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) n += qAlpha(image.pixel(x, y)) > 127;
    return n;
}

struct ClipRecords {
    size_t clipPaths = 0, metas = 0, offsets = 0, saves = 0, restores = 0;
};

ClipRecords CountClipRecords(const std::vector<uint8_t>& bytes) {
    ClipRecords count;
    const auto read = emf::Read(bytes);
    EXPECT_TRUE(read.ok()) << read.error().message;
    if (!read.ok()) return count;
    for (const auto& record : read->records) {
        count.clipPaths += std::holds_alternative<emf::SelectClipPath>(record);
        count.metas += std::holds_alternative<emf::SetMetaRgn>(record);
        count.offsets += std::holds_alternative<emf::OffsetClipRgn>(record);
        count.saves += std::holds_alternative<emf::SaveDC>(record);
        count.restores += std::holds_alternative<emf::RestoreDC>(record);
    }
    return count;
}

// Clips that branch, each fill in a colour of its own: an outer box, and
// under it an ellipse saved and restored round a moved copy of itself, then
// a meta step, a box and a move; back to the outer box, an xor'd star.
hostile_clips::Glyph BranchingClips() {
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = emf::RectL{0, 0, 100, 100};
    emf::Writer w(setup);
    w.SelectObject(emf::kStockNullPen);
    const auto fill = [&](Color color) {
        const uint32_t brush = w.CreateSolidBrush(color);
        w.SelectObject(brush);
        w.Rectangle({0, 0, 100, 100});
        w.SelectObject(emf::kStockNullBrush);
        w.DeleteObject(brush);
    };
    w.Add(emf::IntersectClipRect{{5, 5, 95, 95}});
    w.SaveDC();
    w.BeginPath();
    w.Ellipse({10, 10, 70, 60});
    w.EndPath();
    w.Add(emf::SelectClipPath{emf::kRgnAnd});
    fill({200, 0, 0});
    w.SaveDC();
    w.Add(emf::OffsetClipRgn{{20, 30}});
    fill({0, 200, 0});
    w.RestoreDC(-1);
    fill({0, 0, 200});  // the ellipse again, where it was
    w.Add(emf::SetMetaRgn{});
    w.Add(emf::IntersectClipRect{{30, 0, 100, 40}});
    fill({200, 200, 0});
    w.Add(emf::OffsetClipRgn{{-25, 10}});
    fill({0, 200, 200});
    w.RestoreDC(-1);
    w.BeginPath();
    w.Polygon({{50, 0}, {80, 100}, {0, 35}, {100, 35}, {20, 100}});
    w.EndPath();
    w.Add(emf::SelectClipPath{emf::kRgnXor});
    fill({120, 0, 120});
    return {"branching clips", w.Finish()};
}

}  // namespace

TEST(ClipTreeWriter, WrittenClipsPlayBackAsThePictureDrawsThem) {
    const std::vector<hostile_clips::Glyph> escaped = hostile_clips::Escaped();
    const hostile_clips::Glyph glyphs[] = {
        BranchingClips(),
        escaped[3],                             // a star moved far there and back
        escaped[4],                             // 817 ellipses intersected
        escaped[5],                             // 680 meta boxes
        hostile_clips::MovedStar(21, 100, 7),   // moved before each fill by less than a unit written
    };
    for (const auto& g : glyphs) {
        const Image image = Image::FromBytes(g.bytes, g.name);
        ASSERT_TRUE(image.HasContent()) << g.name << ": " << image.Error();
        const QImage direct = DrawnThroughItsClipPlan(*image.GetPicture(), kSide);
        const QImage back = DrawnThroughItsClipPlan(Played(RedrawnOnAMetafile(image, kSide * kUnitsPerPixel)), kSide);
        EXPECT_GT(Inked(direct), kSide * kSide / 50) << g.name;
        EXPECT_LE(Differing(direct, back), kSide / 2) << g.name;
    }
}

// The clips of these files grow by a link before each fill: each link is
// written once, so the clip records are as many as the links and one state
// is saved; the file's own saves are mirrored where a clip goes back.
TEST(ClipTreeWriter, EachLinkOfTheClipsIsWrittenOnce) {
    const struct {
        hostile_clips::Glyph glyph;
        ClipRecords expected;
        size_t mostOffsets;  // moves smaller than a unit written add up before they are written
    } cases[] = {
        {hostile_clips::MovedStar(8'001, 2'000, 1), {.clipPaths = 1, .saves = 1, .restores = 1}, 2'000},
        {hostile_clips::IntersectedEllipses(817), {.clipPaths = 817, .saves = 1, .restores = 1}, 0},
        {hostile_clips::MetaBoxes(680), {.clipPaths = 680, .metas = 680, .saves = 1, .restores = 1}, 0},
        {hostile_clips::SkewedBoxes(2'040), {.clipPaths = 2'040, .saves = 1, .restores = 1}, 0},
        // the first state and the two gone back to; a restore to each, and one at the end
        {BranchingClips(), {.clipPaths = 4, .metas = 1, .offsets = 2, .saves = 3, .restores = 3}, 2},
    };
    for (const auto& c : cases) {
        const Image image = Image::FromBytes(c.glyph.bytes, c.glyph.name);
        ASSERT_TRUE(image.HasContent()) << c.glyph.name << ": " << image.Error();
        const ClipRecords found = CountClipRecords(RedrawnOnAMetafile(image, 1'000));
        EXPECT_EQ(found.clipPaths, c.expected.clipPaths) << c.glyph.name;
        EXPECT_EQ(found.metas, c.expected.metas) << c.glyph.name;
        EXPECT_LE(found.offsets, c.mostOffsets) << c.glyph.name;
        EXPECT_EQ(found.saves, c.expected.saves) << c.glyph.name;
        EXPECT_EQ(found.restores, c.expected.restores) << c.glyph.name;
    }
}

// Clips nested deeper than a placement may save states for, each drawn
// under, then gone back up one by one: the states saved stay within the
// bound, and every shape plays back under all its boxes.
TEST(ClipTreeWriter, SavesNoDeeperThanItsBoundWhenClipsGoBackUpFromFarDown) {
    constexpr int32_t kDepth = int32_t(emf::kMostClipSaves) + 50;
    constexpr int32_t kOuter = 10'000;
    const RectD everywhere{0, 0, kOuter, kOuter};
    std::vector<Clip> nested{Clip{}};
    for (int32_t i = 1; i <= kDepth; ++i)
        nested.push_back(nested.back().Combined(ClipOp::And, BoxPath({0, 0, double(kOuter - i), double(kOuter - i)}),
                                                FillRule::NonZero, everywhere));
    std::vector<emf::PlacedClip> order;
    std::vector<int32_t> depths;  // of each clip in order
    for (int32_t i = 1; i <= kDepth; ++i) order.push_back({nested[size_t(i)], {}}), depths.push_back(i);
    for (int32_t i = kDepth - 1; i >= 1; --i) order.push_back({nested[size_t(i)], {}}), depths.push_back(i);

    emf::Writer writer;
    {
        emf::ClipTreeWriter clips(writer, order);
        for (const auto& placed : order) {
            clips.Set(placed.clip, placed.toCanvas);
            writer.Rectangle({0, 0, kOuter, kOuter});
        }
        clips.Set({}, {});
    }
    const auto read = emf::Read(writer.Finish());
    ASSERT_TRUE(read.ok()) << read.error().message;
    size_t saved = 0, mostSaved = 0;
    for (const auto& record : read->records) {
        if (std::holds_alternative<emf::SaveDC>(record)) mostSaved = std::max(mostSaved, ++saved);
        if (const auto* restore = std::get_if<emf::RestoreDC>(&record)) saved -= size_t(-int32_t(restore->value));
    }
    EXPECT_EQ(saved, 0u);
    EXPECT_EQ(mostSaved, emf::kMostClipSaves);
    const auto played = emf::PlayToPicture(*read);
    ASSERT_TRUE(played.has_value());
    ASSERT_EQ(played->shapes.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const std::vector<ClipStep> steps = played->shapes[i].clip.Steps();
        ASSERT_EQ(steps.size(), size_t(depths[i])) << "shape " << i;
        const double side = kOuter - depths[i];
        EXPECT_EQ(BoxOf(*steps.back().area), (RectD{0, 0, side, side})) << "shape " << i;
    }
}
