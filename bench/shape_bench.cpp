// Shaping 16k and 100k characters of Persian with pen "01", in lines of
// about sixty characters.

#include <benchmark/benchmark.h>

#include <string>

#include "document/word.h"
#include "shaper/pens.h"

namespace {

// A sentence: "Every morning the teacher puts the book on the table in the room."
constexpr char16_t kSentence[] = u"معلم هر صبح کتاب را روی میز اتاق می\u200cگذارد";
constexpr size_t kLineLength = 60;

std::u16string PersianText(size_t characters) {
    std::u16string text;
    size_t lineStart = 0;
    while (text.size() < characters) {
        text += kSentence;
        if (text.size() - lineStart >= kLineLength) {
            text += u"\r\n";
            lineStart = text.size();
        } else {
            text += u' ';
        }
    }
    text.resize(characters);
    return text;
}

void BM_Shape(benchmark::State& state) {
    const shaper::ShapingInput input{PersianText(size_t(state.range(0))), shaper::kStartPenX, shaper::kStartBaselineY,
                                     shaper::kStartGlyphScale, shaper::WordGapAt(shaper::kStartGlyphScale)};
    for (auto _ : state) {
        WordList words;
        benchmark::DoNotOptimize(shaper::ShapeText(shaper::Pen01(), input, words));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Shape)->Arg(16'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
