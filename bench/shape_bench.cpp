// Shaping 16k and 100k characters of Persian with pen "01", in lines of
// about sixty characters, beside the floor: HarfBuzz shaping the same lines
// with an open Nastaliq font. The font keeps its Nastaliq rules in Graphite
// tables, which HarfBuzz's default shapers apply; its OpenType shaper alone
// finds no Arabic forms in it and gives isolated glyphs, the least that any
// font-based shaping costs.

#include <benchmark/benchmark.h>
#include <hb.h>

#include <filesystem>
#include <malloc.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/side_by_side.h"
#include "document/word.h"
#include "shaper/pens.h"

namespace {

// A sentence: "Every morning the teacher puts the book on the table in the room."
constexpr char16_t kSentence[] = u"معلم هر صبح کتاب را روی میز اتاق می\u200cگذارد";
constexpr size_t kLineLength = 60;
constexpr std::u16string_view kLineBreak = u"\r\n";
constexpr const char* kNastaliqFont = "/usr/share/fonts/truetype/awami/AwamiNastaliq-Regular.ttf";
// Freed heap up to this size stays in the process. Otherwise glibc hands the
// 100k text's letters back to the kernel after every iteration, and the page
// faults of the next one, not the shaping, set its time.
constexpr int kKeptFreeHeap = 1 << 30;

std::u16string PersianText(size_t characters) {
    std::u16string text;
    size_t lineStart = 0;
    while (text.size() < characters) {
        text += kSentence;
        if (text.size() - lineStart >= kLineLength) {
            text += kLineBreak;
            lineStart = text.size();
        } else {
            text += u' ';
        }
    }
    text.resize(characters);
    return text;
}

std::vector<std::u16string_view> Lines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    for (size_t end; (end = text.find(kLineBreak)) != text.npos; text.remove_prefix(end + kLineBreak.size()))
        lines.push_back(text.substr(0, end));
    lines.push_back(text);
    return lines;
}

// HarfBuzz's default shapers, and its OpenType shaper alone.
constexpr const char* const* kDefaultShapers = nullptr;
constexpr const char* kOpenTypeShaper[] = {"ot", nullptr};

// The font opened once and one buffer, reused for every line as a program would.
class HarfBuzzShaper {
public:
    HarfBuzzShaper(const char* fontFile, const char* const* shapers)
        : m_shapers(shapers),
          m_blob(hb_blob_create_from_file_or_fail(fontFile), hb_blob_destroy),
          m_face(hb_face_create(m_blob.get(), 0), hb_face_destroy),
          m_font(hb_font_create(m_face.get()), hb_font_destroy),
          m_buffer(hb_buffer_create(), hb_buffer_destroy) {}

    bool Loaded() const { return m_blob && hb_face_get_glyph_count(m_face.get()) > 0; }

    // Shapes each line right to left as Persian; returns the glyphs made.
    size_t Shape(const std::vector<std::u16string_view>& lines) {
        size_t glyphs = 0;
        for (const auto line : lines) {
            hb_buffer_clear_contents(m_buffer.get());
            const int length = int(line.size());
            hb_buffer_add_utf16(m_buffer.get(), reinterpret_cast<const uint16_t*>(line.data()), length, 0, length);
            hb_buffer_set_direction(m_buffer.get(), HB_DIRECTION_RTL);
            hb_buffer_set_script(m_buffer.get(), HB_SCRIPT_ARABIC);
            hb_buffer_set_language(m_buffer.get(), hb_language_from_string("fa", -1));
            if (!hb_shape_full(m_font.get(), m_buffer.get(), nullptr, 0, m_shapers)) return 0;
            glyphs += hb_buffer_get_length(m_buffer.get());
        }
        return glyphs;
    }

private:
    const char* const* m_shapers;
    std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)> m_blob;
    std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> m_face;
    std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> m_font;
    std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> m_buffer;
};

// ratio: our shaping over HarfBuzz's with `shapers` on the same text;
// M_chars_per_s: ours.
void BM_Shape(benchmark::State& state, const char* const* shapers) {
    if (!std::filesystem::exists(kNastaliqFont))
        return state.SkipWithError((std::string("the Nastaliq font is missing: ") + kNastaliqFont).c_str());
    HarfBuzzShaper harfBuzz(kNastaliqFont, shapers);
    if (!harfBuzz.Loaded())
        return state.SkipWithError((std::string("the Nastaliq font does not open: ") + kNastaliqFont).c_str());
    const shaper::ShapingInput input{PersianText(size_t(state.range(0))), shaper::kStartPenX, shaper::kStartBaselineY,
                                     shaper::kStartGlyphScale, shaper::WordGapAt(shaper::kStartGlyphScale)};
    const auto lines = Lines(input.text);
    if (harfBuzz.Shape(lines) == 0) return state.SkipWithError("HarfBuzz gave no glyphs with these shapers");
    bench::SideBySide timing;
    for (auto _ : state) {
        WordList words;
        timing.Run([&] { benchmark::DoNotOptimize(shaper::ShapeText(shaper::Pen01(), input, words)); },
                   [&] { benchmark::DoNotOptimize(harfBuzz.Shape(lines)); });
    }
    timing.Report(state, "ratio");
    state.counters["M_chars_per_s"] = double(state.range(0)) * 1e-6 / timing.MeasuredSeconds(state);
}
BENCHMARK_CAPTURE(BM_Shape, harfbuzz, kDefaultShapers)->Arg(16'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Shape, harfbuzz_opentype_only, kOpenTypeShaper)
    ->Arg(16'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, kKeptFreeHeap);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
