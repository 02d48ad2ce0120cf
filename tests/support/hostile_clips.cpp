#include "tests/support/hostile_clips.h"

#include "platform/gfx/emf/writer.h"

namespace hostile_clips {

namespace {

namespace emf = platform::gfx::emf;

constexpr int32_t kSide = 100;
constexpr int32_t kFine = 100;  // logical units per frame unit: bars a unit apart still have room

emf::WriterSetup Setup() {
    emf::WriterSetup setup;
    setup.device = {1000, 1000};
    setup.millimeters = {10, 10};
    setup.frame = emf::RectL{0, 0, kSide, kSide};
    return setup;
}

void FillFrame(emf::Writer& w) {
    w.SelectObject(emf::kStockNullPen);
    w.SelectObject(emf::kStockBlackBrush);
    w.Polygon({{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}});
}

// Thin bars across the frame, or down it, as one clip path combined by `mode`.
void ClipToBars(emf::Writer& w, int bars, bool across, uint32_t mode) {
    w.BeginPath();
    for (int i = 0; i < bars; ++i) {
        const int32_t at = i * kSide * kFine / bars, width = kSide * kFine / bars / 2;  // half of its share
        const emf::RectL bar = across ? emf::RectL{0, at, kSide * kFine, at + width} : emf::RectL{at, 0, at + width, kSide * kFine};
        w.Rectangle(bar);
    }
    w.EndPath();
    w.Add(emf::SelectClipPath{mode});
}

}  // namespace

Glyph CrossedBarPaths(int bars) {
    emf::Writer w(Setup());
    w.SaveDC();
    w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
    ClipToBars(w, bars, true, emf::kRgnCopy);
    ClipToBars(w, bars, false, emf::kRgnAnd);
    w.RestoreDC(-1);  // the clip too: the next one is saved again
    w.SetWorldTransform({1.0f / kFine, 0, 0, 1.0f / kFine, 0, 0});
    ClipToBars(w, bars, true, emf::kRgnCopy);
    ClipToBars(w, bars, false, emf::kRgnAnd);
    w.ModifyWorldTransform({}, emf::ModifyMode::Identity);
    FillFrame(w);
    return {std::to_string(bars) + " bars across and down, crossed", w.Finish()};
}

Glyph RegionOfRects(int rects) {
    emf::Writer w(Setup());
    emf::ExtSelectClipRgn region{emf::kRgnCopy, true, {}};
    for (int i = 0; i < rects; ++i) region.rects.push_back({i % kSide, i / kSide, i % kSide + 1, i / kSide + 1});
    w.Add(region);
    region.mode = emf::kRgnXor;
    for (auto& r : region.rects) r.left += 1, r.right += 1;  // a column over: the left and right columns
    w.Add(std::move(region));
    FillFrame(w);
    return {"a region of " + std::to_string(rects) + " rectangles", w.Finish()};
}

Glyph DeepSavedClips(int depth) {
    emf::Writer w(Setup());
    for (int i = 0; i < depth; ++i) {
        w.SaveDC();
        const int32_t in = i % (kSide / 2);
        w.Add(emf::IntersectClipRect{{0, 0, kSide - in, kSide - in}});
        FillFrame(w);
    }
    return {std::to_string(depth) + " saved states, each clipped", w.Finish()};
}

std::vector<Glyph> WithinLimits() { return {CrossedBarPaths(100), RegionOfRects(100), DeepSavedClips(16)}; }

}  // namespace hostile_clips
