// kelvtool set-text: lays a text out with a pen (01 unless told) and draws its letters and
// marks from a pen folder's glyph files, as the canvas draws them, on white
// into a PNG just large enough to hold them. Characters that the pen cannot
// draw are left out, as the canvas leaves them, and counted on standard error.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "glyphs/glyph_name_table.h"
#include "metrics/glyph_metrics.h"
#include "platform/base/utf.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/image.h"
#include "shaper/glyph_choice.h"
#include "shaper/pens.h"
#include "tools/kelvtool/commands.h"
#include "tools/kelvtool/number_options.h"

namespace {

namespace gfx = platform::gfx;

constexpr int kUsageError = 2;
constexpr const char* kUsage = "usage: kelvtool set-text [--pen 01|10] [--scale S] PENFOLDER OUT.png TEXT\n";
constexpr float kMargin = 10;  // pixels of white around the text
// The picture stays below this many pixels on a side, whatever the scale.
constexpr float kLargestSide = 8000;
constexpr gfx::Color kWhite{255, 255, 255};

struct Placed {
    int key;
    platform::RectF box;
};

bool Finite(const platform::RectF& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Every letter and separate mark that has a glyph, in drawing order, with
// the box the canvas draws it in.
std::vector<Placed> PlacedGlyphs(const WordList& words) {
    std::vector<Placed> placed;
    for (const auto& word : words)
        for (const auto& l : word->m_letters) {
            if (l->m_deleted || l->m_glyphKey == shaper::kNoGlyph) continue;
            placed.push_back({l->m_glyphKey, {l->m_x, l->m_y, l->m_metrics.boxWidth, l->m_metrics.boxHeight}});
            if (!l->m_hasMark || l->m_noSeparateMark || l->m_markDeleted) continue;
            const GlyphMetrics mark = GetGlyphMetrics(l->m_markKey, l->m_markScale);
            placed.push_back({l->m_markKey, {l->m_markX, l->m_markY, mark.boxWidth, mark.boxHeight}});
        }
    std::erase_if(placed, [](const Placed& p) { return !Finite(p.box); });
    return placed;
}

platform::RectF Bounds(const std::vector<Placed>& placed) {
    float left = std::numeric_limits<float>::max(), top = left, right = -left, bottom = -left;
    for (const Placed& p : placed) {
        left = std::min(left, p.box.x), top = std::min(top, p.box.y);
        right = std::max(right, p.box.x + p.box.width), bottom = std::max(bottom, p.box.y + p.box.height);
    }
    return {left, top, right - left, bottom - top};
}

// The glyph images the text uses, each loaded once.
class GlyphFiles {
public:
    explicit GlyphFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    const gfx::Image& Get(int key) {
        auto it = images_.find(key);
        if (it == images_.end())
            it = images_.emplace(key, gfx::Image(folder_ / (std::string(GlyphFileBaseName(key)) + ".emf"))).first;
        return it->second;
    }

private:
    std::filesystem::path folder_;
    std::map<int, gfx::Image> images_;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "kelvtool set-text: %s\n", message.c_str());
    return 1;
}

int Draw(const std::vector<Placed>& placed, const std::filesystem::path& folder, const std::string& out) {
    const platform::RectF bounds = Bounds(placed);
    if (bounds.width + 2 * kMargin > kLargestSide || bounds.height + 2 * kMargin > kLargestSide)
        return Fail("the text is too large for one picture; try a smaller scale");
    auto bitmap = gfx::Bitmap::Create(int32_t(std::ceil(bounds.width + 2 * kMargin)),
                                      int32_t(std::ceil(bounds.height + 2 * kMargin)));
    if (!bitmap) return Fail("cannot make the bitmap");
    {
        auto surface = bitmap->CreateSurface();
        surface->SelectPen({gfx::PenStyle::Solid, 1, kWhite});
        surface->SelectSolidBrush(kWhite);
        surface->Rectangle({0, 0, bitmap->Width(), bitmap->Height()});
    }
    GlyphFiles glyphs(folder);
    const float dx = kMargin - bounds.x, dy = kMargin - bounds.y;
    std::vector<gfx::PlacedPicture> pictures;
    for (const Placed& p : placed) {
        const gfx::Image& image = glyphs.Get(p.key);
        if (!image.HasContent()) return Fail("glyph " + std::to_string(p.key) + ": " + image.Error());
        pictures.push_back({&image, {p.box.x + dx, p.box.y + dy, p.box.width, p.box.height}});
    }
    bitmap->DrawGlyphs(pictures, {});
    if (auto failure = bitmap->SavePng(out)) return Fail(*failure);
    return 0;
}

// The options before the three arguments: the pen and the glyph scale.
struct SetTextOptions {
    const shaper::Pen* pen = &shaper::Pen01();
    float scale = shaper::kStartGlyphScale;
};

// Takes the leading options off `args`; false when one is unknown or refuses
// its value.
bool TakeOptions(Args& args, SetTextOptions& options) {
    while (args.size() >= 2 && args[0].starts_with("--")) {
        if (args[0] == "--pen") {
            options.pen = shaper::FindPenNamed(args[1]);
            if (!options.pen) return false;
        } else if (args[0] == "--scale") {
            const std::optional<float> scale = ParseGlyphScale(args[1]);
            if (!scale) return false;
            options.scale = *scale;
        } else {
            return false;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    return true;
}

}  // namespace

int RunSetText(const Args& args) {
    SetTextOptions options;
    Args rest = args;
    if (!TakeOptions(rest, options) || rest.size() != 3) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    if (!platform::IsValidUtf8(rest[2])) {
        std::fprintf(stderr, "kelvtool set-text: the text is not valid UTF-8\n");
        return kUsageError;
    }
    WordList words;
    const shaper::ShapingResult shaped =
        shaper::ShapeText(*options.pen, {platform::ToUtf16(rest[2]), shaper::kStartPenX, shaper::kStartBaselineY,
                                         options.scale, shaper::WordGapAt(options.scale)},
                          words);
    const std::vector<Placed> placed = PlacedGlyphs(words);
    if (placed.empty()) return Fail("the text sets no letter");
    if (shaped.undrawable > 0)
        std::fprintf(stderr, "kelvtool set-text: the pen cannot draw %d character%s of the text; the rest is drawn\n",
                     shaped.undrawable, shaped.undrawable == 1 ? "" : "s");
    return Draw(placed, rest[0], rest[1]);
}
