// Edits of a composition at its limit of letters: a word retyped there must
// drop the deleted letters first, beside the same edit with room, which the
// composition takes as it comes.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/side_by_side.h"
#include "document/composition.h"
#include "document/composition_limit.h"

namespace {

constexpr uint64_t kLettersEach = 3;

// `pieces` pieces of three letters.
WordList Pieces(uint64_t pieces) {
    WordList words;
    for (uint64_t p = 0; p < pieces; ++p) {
        auto& letters = words.emplace_back(std::make_unique<Word>())->m_letters;
        for (uint64_t i = 0; i < kLettersEach; ++i) letters.push_back(std::make_unique<Letters>());
    }
    return words;
}

// Deletes the letters of the last piece, as Edit Word deletes those it
// retypes, and lays out as many again; Undo takes the edit back.
void RetypeTheLastPieceAndUndo(Composition& composition) {
    const auto refusal = composition.Add(Pieces(1), [](WordList& words) {
        for (auto& letter : words.back()->m_letters) letter->m_deleted = true;
    });
    benchmark::DoNotOptimize(refusal);
    composition.Undo();
}

// `measured_ms` at the limit, where the deleted letters are dropped on a
// copy of the composition; `floor_ms` with room for the new letters beside
// the retyped ones. Both record the edit and undo it.
void BM_RetypeAtTheLimit(benchmark::State& state) {
    Composition atTheLimit, withRoom;
    atTheLimit.Load(Pieces(kMaxCompositionLetters / kLettersEach));
    withRoom.Load(Pieces(kMaxCompositionLetters / kLettersEach - 1));
    bench::SideBySide run;
    for (auto _ : state)
        run.Run([&] { RetypeTheLastPieceAndUndo(atTheLimit); }, [&] { RetypeTheLastPieceAndUndo(withRoom); });
    run.Report(state, "limit_ratio");
    state.counters["history_MB"] = double(atTheLimit.HistoryBytes()) / 1e6;
}
BENCHMARK(BM_RetypeAtTheLimit)->Unit(benchmark::kMillisecond);

}  // namespace
