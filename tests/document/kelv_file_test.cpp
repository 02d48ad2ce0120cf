/*
 * Checks how word lists are written to and read from a .kelv stream. The stored sizes show the
 * layout: a 4-byte piece count, then for each piece a 4-byte letter count and one 130-byte record
 * per letter. MakeWords builds lists of a given shape, and Store or SaveWordList writes them.
 * LoadWordList reads them back into a result that holds either the words or an error with a
 * message and a byte offset.
 */
#include "document/kelv_file.h"

#include <gtest/gtest.h>

#include "platform/base/archive.h"
#include "tests/document/byte_strings.h"

using platform::Archive;

namespace {

// Letter codes run on from 0x0627 across all pieces, so no two letters of a list share a code.
// Each letter also records its index in its piece and its piece's index in the list.
WordList MakeWords(std::initializer_list<int> letterCounts) {
    WordList words;
    int code = 0x0627;
    for (int count : letterCounts) {
        auto word = std::make_unique<Word>();
        for (int i = 0; i < count; ++i) {
            auto letter = std::make_unique<Letters>();
            letter->m_code = code++;
            letter->m_indexInWord = i;
            letter->m_wordIndex = static_cast<int>(words.size());
            word->m_letters.push_back(std::move(letter));
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::vector<uint8_t> Store(WordList&& words) { return SaveWordList(words); }

}  // namespace

// Sizes follow 4 + 4 per piece + 130 per letter: for pieces of 3 and 1 letters, 4 + 2 * 4 + 4 *
// 130 = 532.
TEST(KelvFile, StoredSizeIsFourPlusEachPiecesCountAndRecords) {
    struct Case {
        std::initializer_list<int> pieces;
        size_t bytes;
    };
    for (const Case& c : {Case{{}, 4}, Case{{0}, 8}, Case{{3, 1}, 532}, Case{{1, 0, 2}, 4 + 3 * 4 + 3 * 130}}) {
        auto bytes = Store(MakeWords(c.pieces));
        EXPECT_EQ(bytes.size(), c.bytes);
        auto loaded = LoadWordList(bytes);
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        ASSERT_EQ(loaded->words.size(), c.pieces.size());
    }
    // An empty list is stored as nothing but its zero piece count.
    EXPECT_EQ(Store(MakeWords({})), (std::vector<uint8_t>{0, 0, 0, 0}));
}

// Resaving the loaded list must give the same bytes, so any stored field that the reader drops or
// alters shows up as a difference, including the flags and metrics set here.
TEST(KelvFile, RoundTripKeepsEveryStoredFieldOfEveryLetter) {
    auto words = MakeWords({3, 0, 1});
    Letters& deleted = *words[0]->m_letters[1];
    deleted.m_deleted = true;
    deleted.m_x = deleted.m_y = 100000;
    Letters& rich = *words[2]->m_letters[0];
    rich.m_hasMark = rich.m_markSelected = rich.m_locked = rich.m_reservedFlag4 = true;
    rich.m_markX = -1.5f;
    rich.m_reservedInt2 = 77;
    rich.m_metrics = {3, 4, -1, -2, 0.5f, 0.25f};
    auto bytes = SaveWordList(words);
    auto loaded = LoadWordList(bytes);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded->words.size(), 3u);
    EXPECT_EQ(SaveWordList(loaded->words), bytes);
    EXPECT_TRUE(loaded->words[0]->m_letters[1]->m_deleted);
    EXPECT_EQ(loaded->words[2]->m_letters[0]->m_metrics, rich.m_metrics);
    EXPECT_EQ(loaded->words[2]->m_letters.size(), 1u);
}

// A negative letter count is read as an empty piece, and reading goes on with the next piece;
// bytes after the last piece are left unread.
TEST(KelvFile, NegativeLetterCountsReadNothingAndTrailingBytesAreIgnored) {
    auto onePiece = Store(MakeWords({2}));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::vector<size_t> letterCounts;
    };
    // The bytes of onePiece after its piece count: a letter count of 2 and its two records.
    std::vector<uint8_t> validPiece(onePiece.begin() + 4, onePiece.end());
    const Case cases[] = {
        {"negative letter count, then a piece", Int32(2) + Int32(-5) + validPiece, {0, 2}},
        {"trailing garbage", onePiece + std::vector<uint8_t>{1, 2, 3}, {2}},
    };
    for (const Case& c : cases) {
        auto loaded = LoadWordList(c.bytes);
        ASSERT_TRUE(loaded.ok()) << c.name << ": " << loaded.error().message;
        ASSERT_EQ(loaded->words.size(), c.letterCounts.size()) << c.name;
        for (size_t i = 0; i < c.letterCounts.size(); ++i)
            EXPECT_EQ(loaded->words[i]->m_letters.size(), c.letterCounts[i]) << c.name;
    }
}

// Each count is checked against the bytes left before any record is read, so the offset points
// just past the count. Cut at 200, the first piece needs 2 * 130 bytes after its count at offset
// 8, but only 192 remain. At 268 = 4 + 4 + 260, the first piece is whole and the second count is
// missing.
TEST(KelvFile, DamagedStreamsAreRefusedWithTheirOffset) {
    auto twoPieces = Store(MakeWords({2, 1}));
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
        size_t offset;
    };
    const Case cases[] = {
        {"shorter than the piece count", {1, 0}, "unexpected end of data", 0},
        {"truncated inside a letter record", std::vector<uint8_t>(twoPieces.begin(), twoPieces.begin() + 200),
         "letter count 2 exceeds the data left", 8},
        {"truncated before the second piece", std::vector<uint8_t>(twoPieces.begin(), twoPieces.begin() + 268),
         "unexpected end of data", 268},
        {"huge piece count", Int32(0x7FFFFFFF) + Int32(0), "piece count 2147483647 exceeds the data left", 4},
        {"huge letter count", Int32(1) + Int32(0x7FFFFFFF) + std::vector<uint8_t>(130),
         "letter count 2147483647 exceeds the data left", 8},
        // No writer stores a negative piece count; random bytes often start with one.
        {"negative piece count", Int32(-1) + Int32(1) + std::vector<uint8_t>(130), "piece count -1 is negative", 4},
        {"most negative piece count", Int32(INT32_MIN), "piece count -2147483648 is negative", 4},
    };
    for (const Case& c : cases) {
        auto loaded = LoadWordList(c.bytes);
        ASSERT_FALSE(loaded.ok()) << c.name;
        EXPECT_EQ(loaded.error().message, std::string(c.message) + " at byte offset " + std::to_string(c.offset))
            << c.name;
        EXPECT_EQ(loaded.error().offset, c.offset) << c.name;
    }
}

// Every prefix shorter than the whole stream must fail, whether it ends inside a count or inside a
// record.
TEST(KelvFile, TruncationAtEveryByteIsRefusedOrShorter) {
    auto bytes = Store(MakeWords({2, 0, 1}));
    for (size_t size = 0; size < bytes.size(); ++size) {
        auto loaded = LoadWordList(std::vector<uint8_t>(bytes.begin(), bytes.begin() + size));
        EXPECT_FALSE(loaded.ok()) << "size " << size;
    }
}

// A Word read from a failing archive must keep its one letter of code 0x0627, so its letters are
// not replaced until the whole piece has been read.
TEST(Word, APieceNotReadWholeChangesNothing) {
    auto stored = Store(MakeWords({2}));
    const std::vector<uint8_t> piece(stored.begin() + 4, stored.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"count cut short", {2, 0}},
        {"letters cut short", std::vector<uint8_t>(piece.begin(), piece.end() - 1)},
    };
    for (const Case& c : cases) {
        auto word = std::move(MakeWords({1})[0]);
        auto in = Archive::ForLoading(c.bytes);
        word->Serialize(in);
        EXPECT_TRUE(in.Failed()) << c.name;
        ASSERT_EQ(word->m_letters.size(), 1u) << c.name;
        EXPECT_EQ(word->m_letters[0]->m_code, 0x0627) << c.name;
    }
}
