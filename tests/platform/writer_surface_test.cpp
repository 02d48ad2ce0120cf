// Pictures drawn on the metafile writer's surface come back, read and
// played, where and how they were drawn.

#include <gtest/gtest.h>

#include "platform/gfx/emf/reader.h"
#include "platform/gfx/emf/writer_surface.h"
#include "tests/platform/emf_samples.h"
#include "tests/platform/pixel_checks.h"

using namespace platform::gfx;

namespace {

// The picture drawn stretched onto `side` by `side` logical units of a new metafile of that size.
std::vector<uint8_t> Redrawn(const Image& picture, int side) {
    emf::WriterSetup setup;
    setup.frame = emf::RectL{0, 0, side * 2646 / 100, side * 2648 / 100};  // `side` pixels of the reference device
    emf::Writer writer(setup);
    {
        emf::WriterSurface surface(writer);
        surface.SetMapMode(MapMode::Text);
        surface.SetBkMode(BkMode::Transparent);
        picture.Draw(surface, {0, 0, float(side), float(side)});
    }
    return writer.Finish();
}

}  // namespace

TEST(WriterSurface, PicturesComeBackWhereTheyWereDrawnAtAnySize) {
    const Image squares = Image::FromBytes(samples::Squares(), "squares");
    const struct {
        int side;
        int scale;  // of the probes' positions
    } cases[] = {{100, 1}, {300, 3}};
    struct Probe {
        int x, y;
        uint32_t argb;
    };
    for (const auto& c : cases) {
        const auto bytes = Redrawn(squares, c.side);
        ASSERT_TRUE(emf::Read(bytes).ok()) << c.side;
        const auto drawn = Render(Image::FromBytes(bytes, "redrawn"), c.side, c.side);
        for (const Probe& p : {Probe{25, 25, kOpaqueBlack}, Probe{12, 38, kOpaqueBlack}, Probe{75, 75, kOpaqueRed},
                               Probe{62, 88, kOpaqueRed}, Probe{50, 50, 0u}, Probe{80, 20, 0u}, Probe{20, 80, 0u}})
            EXPECT_EQ(drawn->PixelArgb(p.x * c.scale, p.y * c.scale), p.argb) << c.side << ": " << p.x << "," << p.y;
    }
}

TEST(WriterSurface, LeavesNoObjectOfItsOwnUndeleted) {
    emf::Writer writer;
    {
        emf::WriterSurface surface(writer);
        surface.SelectPen({PenStyle::Dot, 1, Color{1, 2, 3}});
        surface.SelectSolidBrush(Color{4, 5, 6});
        surface.Rectangle({0, 0, 10, 10});
        Image::FromBytes(samples::Squares(), "squares").Draw(surface, {0, 0, 50, 50});
    }
    const auto read = emf::Read(writer.Finish());
    ASSERT_TRUE(read.ok());
    int created = 0, deleted = 0;
    for (const auto& record : read->records) {
        created += std::holds_alternative<emf::CreatePen>(record) || std::holds_alternative<emf::CreateBrushIndirect>(record);
        deleted += std::holds_alternative<emf::DeleteObject>(record);
    }
    EXPECT_GT(created, 2);
    EXPECT_EQ(created, deleted);
}
