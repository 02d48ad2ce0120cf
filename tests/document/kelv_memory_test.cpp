// The heap that loading a .kelv stream and opening a document take, against
// the file's length. This executable counts every allocation (heap_peak.cpp).

#include <gtest/gtest.h>

#include "document/composition.h"
#include "document/composition_limit.h"
#include "document/kelv_file.h"
#include "document/my_doc.h"
#include "platform/base/archive.h"
#include "tests/support/heap_peak.h"
#include "tests/support/temp_dir.h"

namespace {

// The most heap per byte of the file that kelv_file.h promises: for a list
// loaded from a stream, and for an opened document, which also holds the
// file's bytes and the undo history's copy of the list.
constexpr size_t kLoadMultiple = 16;
constexpr size_t kOpenMultiple = 32;

// One past a power of two, where a vector grown by doubling holds the most
// unused room.
constexpr int32_t kManyPieces = (1 << 16) + 1;

struct Shape {
    const char* name;
    int32_t pieces;
    int32_t lettersEach;
};
// Empty pieces cost the most heap per byte: 4 bytes in the file each.
const Shape kShapes[] = {
    {"empty pieces", kManyPieces, 0},
    {"pieces of one letter", kManyPieces / 16, 1},
    {"one long piece", 1, kManyPieces / 16},
};

std::vector<uint8_t> Stream(const Shape& shape) {
    auto ar = platform::Archive::ForStoring();
    const std::vector<uint8_t> record(Letters::kRecordSize);
    ar.WriteInt32(shape.pieces);
    for (int32_t p = 0; p < shape.pieces; ++p) {
        ar.WriteInt32(shape.lettersEach);
        for (int32_t l = 0; l < shape.lettersEach; ++l) ar.WriteBytes(record);
    }
    return ar.Bytes();
}

// The most heap `run` held at once beyond what was held before it.
template <class Run>
double PeakPerByte(Run&& run, size_t fileBytes) {
    const size_t before = heap_peak::Held();
    heap_peak::ResetPeak();
    run();
    return double(heap_peak::Peak() - before) / double(fileBytes);
}

}  // namespace

TEST(KelvFileMemory, LoadingHoldsASmallMultipleOfTheStream) {
    for (const Shape& shape : kShapes) {
        const auto bytes = Stream(shape);
        const double perByte = PeakPerByte(
            [&] {
                auto loaded = LoadWordList(bytes);
                EXPECT_TRUE(loaded.ok()) << shape.name;
            },
            bytes.size());
        EXPECT_LE(perByte, kLoadMultiple) << shape.name;
    }
}

TEST(KelvFileMemory, OpeningADocumentHoldsASmallMultipleOfTheFile) {
    TempDir dir;
    for (const Shape& shape : kShapes) {
        const auto bytes = Stream(shape);
        WriteBytes(dir / "a.kelv", bytes);
        CMyDoc doc;
        const double perByte = PeakPerByte([&] { EXPECT_TRUE(doc.OnOpenDocument(dir / "a.kelv")) << shape.name; },
                                           bytes.size());
        EXPECT_LE(perByte, kOpenMultiple) << shape.name;
    }
}

// The undo history holds the heap it counts, and no more than its bound,
// however many edits of a composition at its limit it records.
TEST(CompositionMemory, TheUndoHistoryHoldsWhatItCountsWithinItsBound) {
    constexpr int kEdits = 30;
    const size_t before = heap_peak::Held();
    Composition composition;
    composition.Load(LoadWordList(Stream({"pieces of one letter", int32_t(kMaxCompositionPieces), 1})).value().words);
    for (int edit = 1; edit <= kEdits; ++edit)
        composition.Apply([edit](WordList& words) {
            words[0]->m_letters[0]->m_x = float(edit);
            return true;
        });
    const size_t history = heap_peak::Held() - before - HeapBytesOf(composition.m_words);
    EXPECT_NEAR(double(history), double(composition.HistoryBytes()), 0.01 * double(composition.HistoryBytes()));
    EXPECT_LE(history, kMaxUndoHistoryBytes);
}
