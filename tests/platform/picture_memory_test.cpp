// The heap a loaded picture holds and takes while it loads, against its
// file's length: a pen's long dash pattern is kept once, cut to what is drawn.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/gfx/emf/writer.h"
#include "platform/gfx/image.h"
#include "tests/support/heap_peak.h"

using namespace platform::gfx;
namespace pen = emf::pen;

namespace {

// At most this many bytes of heap per byte of the file, plus kSlackBytes.
// Every shape carries its clip and a bitmap's pointer, every saved state its
// clip, arc direction and miter limit.
constexpr double kMostBytesPerFileByte = 20;
constexpr size_t kSlackBytes = 256 << 10;

// A pen of 16,300 style entries selected, then `records` records of the
// kind, then a line.
std::vector<uint8_t> LongPatternPen(const std::function<void(emf::Writer&)>& record, int records) {
    emf::Writer w;
    w.SelectObject(w.ExtCreatePen(pen::kGeometric | pen::kUserStyle, 1, {0, 0, 0}, std::vector<uint32_t>(16300, 3)));
    w.MoveTo({0, 0});
    for (int i = 0; i < records; ++i) record(w);
    w.LineTo({20, 10});
    return w.Finish();
}

}  // namespace

TEST(PictureMemory, APenWithALongPatternCostsAFewTimesItsFile) {
    // The pattern is longer than any drawing uses, so it is kept as solid;
    // before, every saved state and every stroked shape held its 16,300
    // entries (about 130 KB each).
    const struct {
        const char* name;
        std::function<void(emf::Writer&)> record;
    } cases[] = {
        {"LineTo", [](emf::Writer& w) { w.LineTo({10, 10}); }},
        {"SaveDC", [](emf::Writer& w) { w.SaveDC(); }},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes = LongPatternPen(c.record, 4090);
        const size_t most = size_t(kMostBytesPerFileByte * double(bytes.size())) + kSlackBytes;
        const size_t before = heap_peak::Held();
        heap_peak::ResetPeak();
        {
            const Image image = Image::FromBytes(bytes, c.name);
            ASSERT_TRUE(image.HasContent()) << image.Error();
            EXPECT_LE(heap_peak::Held() - before, most) << c.name << ": held by the loaded image";
        }
        EXPECT_LE(heap_peak::Peak() - before, most) << c.name << ": while loading";
    }
}

TEST(PictureMemory, StrokesCopiedFromOnePenShareItsPattern) {
    emf::Writer w;
    w.SelectObject(w.ExtCreatePen(pen::kGeometric | pen::kUserStyle, 2, {0, 0, 0}, {6, 2, 2, 2}));
    w.SaveDC();
    w.Polyline({{0, 0}, {50, 50}});
    w.RestoreDC(-1);
    w.Polyline({{0, 50}, {50, 0}});
    const Image image = Image::FromBytes(w.Finish(), "two strokes");
    const Picture& picture = *image.GetPicture();
    ASSERT_EQ(picture.shapes.size(), 2u);
    const DashPattern& first = picture.shapes[0].stroke->dashes;
    EXPECT_EQ(first, (DashPattern{3, 1, 1, 1}));
    EXPECT_TRUE(first.SharesEntriesWith(picture.shapes[1].stroke->dashes));
}
