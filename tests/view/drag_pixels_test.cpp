// What a drag leaves on the window's pixels: the feedback that a paint draws
// during a drag and the feedback that the pointer's moves draw take each
// other away exactly, so that the window always shows what a paint at that
// moment would.

#include <QImage>
#include <functional>

#include "platform/gfx/qt/qimage_surface.h"
#include "tests/view/pointer_fixture.h"
#include "tests/view/view_commands.h"

namespace {

using platform::Point;

// A window whose client surfaces draw on one image, as the program's own
// window draws on its backing image.
class PixelWindow : public FakeWindow {
public:
    std::unique_ptr<platform::gfx::Surface> GetClientDC() override {
        return std::make_unique<platform::gfx::QImageSurface>(image);
    }
    QImage image{1000, 700, QImage::Format_RGB32};
};

// The grid and a piece of three letters with a mark; a guide line at y 300.
class DragPixels : public PointerTest {
protected:
    void SetUp() override {
        pixels.client = window.client;
        view = std::make_unique<CMyView>(document, services);
        view->AttachWindow(&pixels);
        pixels.view = view.get();
        view->OnInitialUpdate();
        AddDragScene();
    }
    // A paint: the whole image drawn anew.
    void Paint() {
        pixels.image.fill(Qt::white);
        platform::gfx::QImageSurface surface(pixels.image);
        view->OnPaint(surface);
    }
    // How many pixels differ from what a paint now shows.
    int PixelsOffThePaint() {
        const QImage shown = pixels.image.copy();
        Paint();
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != pixels.image.pixel(x, y);
        return differing;
    }

    PixelWindow pixels;
};

TEST_F(DragPixels, EveryDragsFeedbackIsTakenAwayExactlyByTheNextStep) {
    for (const auto& drag : DragStarts()) {
        view->DeselectAll();
        Paint();
        drag.start();
        ASSERT_TRUE(view->IsDragging()) << drag.name;
        Paint();
        Move({130, 61});
        EXPECT_EQ(PixelsOffThePaint(), 0) << drag.name << ": after a paint and a move";
        Move({170, 83});
        Move({163, 97});
        EXPECT_EQ(PixelsOffThePaint(), 0) << drag.name << ": after two moves";
        Move({60, 40});
        Release({60, 40});
        SetZoomTool(kNoZoomTool);
    }
}

}  // namespace
