// Writes test metafiles with an independent EMF library (Debian's libEMF),
// so the reader is checked against files it did not write itself. Each
// shape's place is fixed here and checked by the tests in pixels.
//
//   libemf_fixture_writer OUT_DIR

#include <libEMF/emf.h>

#include <cstdio>
#include <string>

namespace {

// Opens a metafile whose frame spans logical 0..100 on both axes in text
// mode: the reference device's pixels converted to 0.01 mm. Descriptions end
// in two zeros, as the library expects.
HDC Begin(const std::string& path, FILE*& fp) {
    fp = std::fopen(path.c_str(), "wb");
    if (!fp) return 0;
    HDC screen = 0;
    HDC probe = CreateEnhMetaFileWithFILEA(screen, fp, nullptr, "probe\0");
    const int hres = GetDeviceCaps(probe, HORZRES), vres = GetDeviceCaps(probe, VERTRES);
    const int hmm = GetDeviceCaps(probe, HORZSIZE), vmm = GetDeviceCaps(probe, VERTSIZE);
    DeleteEnhMetaFile(CloseEnhMetaFileWithFILE(probe));
    std::fclose(fp);
    fp = std::fopen(path.c_str(), "wb");
    RECT frame = {0, 0, 100 * hmm * 100 / hres, 100 * vmm * 100 / vres};
    return fp ? CreateEnhMetaFileWithFILEA(screen, fp, &frame, "libEMF fixture\0\0") : 0;
}

void End(HDC dc, FILE* fp) {
    DeleteEnhMetaFile(CloseEnhMetaFileWithFILE(dc));
    std::fclose(fp);
}

// Shapes in text mode: a black rectangle at 10..40 x 10..30, a red
// ellipse in 50..90 x 10..40, a blue triangle (60,60) (90,60) (75,90).
bool WriteShapes(const std::string& path) {
    FILE* fp;
    HDC dc = Begin(path, fp);
    if (!dc) return false;
    HPEN nullPen = static_cast<HPEN>(GetStockObject(NULL_PEN));
    SelectObject(dc, nullPen);
    HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
    SelectObject(dc, black);
    Rectangle(dc, 10, 10, 40, 30);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    Ellipse(dc, 50, 10, 90, 40);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(dc, blue);
    POINT triangle[] = {{60, 60}, {90, 60}, {75, 90}};
    Polygon(dc, triangle, 3);
    End(dc, fp);
    return true;
}

// A filled path of lines and a Bezier curve in anisotropic mode, where
// logical 0..1000 maps to 0..100: the square 100..400 x 600..900 (device
// 10..40 x 60..90).
bool WriteScaledPath(const std::string& path) {
    FILE* fp;
    HDC dc = Begin(path, fp);
    if (!dc) return false;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, 100, 100, nullptr);
    SelectObject(dc, GetStockObject(NULL_PEN));
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    SelectObject(dc, green);
    BeginPath(dc);
    MoveToEx(dc, 100, 600, nullptr);
    LineTo(dc, 400, 600);
    POINT curve[] = {{400, 700}, {400, 800}, {400, 900}};
    PolyBezierTo(dc, curve, 3);
    LineTo(dc, 100, 900);
    CloseFigure(dc);
    EndPath(dc);
    FillPath(dc);
    End(dc, fp);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: libemf_fixture_writer OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    return WriteShapes(dir + "/shapes.emf") && WriteScaledPath(dir + "/scaled_path.emf") ? 0 : 1;
}
