/*
 * Builds the bytes of the sample .kelv files: lists saved with SaveWordList, and hand-made streams
 * that the reader accepts leniently or refuses. Piece lays out letters as the program places them,
 * and OnePiece, MarksAndFlags and Couplet build on it. KelvSamples gathers these with their folder
 * and file name and derives most bad files by cutting or altering the good streams.
 */
#include "tests/document/kelv_samples.h"

#include <type_traits>

#include "document/kelv_file.h"
#include "platform/base/archive.h"
#include "tests/document/byte_strings.h"

namespace {

using platform::Archive;

// Unicode letters of the sample words.
constexpr int32_t kBeh = 0x0628, kAlef = 0x0627, kNoon = 0x0646, kMeem = 0x0645, kDal = 0x062F, kReh = 0x0631,
                  kSeen = 0x0633, kTeh = 0x062A, kKeheh = 0x06A9, kLam = 0x0644, kHeh = 0x0647, kYeh = 0x06CC;
constexpr int32_t kPen10 = 9;
constexpr float kLetterAdvance = 42.5f;

// A single letter is isolated; otherwise the first letter is initial, the last is final and the
// rest are medial. Three letters come out initial, medial, final.
int32_t PositionOf(size_t index, size_t count) {
    if (count == 1) return kIsolated;
    if (index == 0) return kInitial;
    return index + 1 == count ? kFinal : kMedial;
}

// A piece of the given letters, written right to left from (x, y), as the
// program places them.
std::unique_ptr<Word> Piece(std::initializer_list<int32_t> codes, int32_t wordIndex, float x, float y) {
    auto word = std::make_unique<Word>();
    for (int32_t code : codes) {
        auto letter = std::make_unique<Letters>();
        const size_t index = word->m_letters.size();
        letter->m_code = code;
        // The code modulo 1000 plus the index: 0x0628 is 1576, so the letter at index 1 gets 577.
        letter->m_glyphKey = code % 1000 + static_cast<int32_t>(index);
        letter->m_positionCode = PositionOf(index, codes.size());
        letter->m_indexInWord = static_cast<int32_t>(index);
        letter->m_wordIndex = wordIndex;
        // Each letter sits kLetterAdvance left of the one before: starting from x 600, three
        // letters land at 600, 557.5 and 515.
        letter->m_x = x - kLetterAdvance * static_cast<float>(index);
        letter->m_y = y;
        letter->m_scale = 1.0f;
        letter->m_metrics = {kLetterAdvance, 61.25f, -3.5f, 2, 0.75f, 18};
        word->m_letters.push_back(std::move(letter));
    }
    return word;
}

std::vector<uint8_t> Stored(WordList words) { return SaveWordList(words); }

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t length) {
    bytes.resize(length);
    return bytes;
}

std::vector<uint8_t> OnePiece() {
    WordList words;
    words.push_back(Piece({kBeh, kAlef, kNoon}, 0, 600, 200));
    return Stored(std::move(words));
}

// Pieces with a mark, a deleted and a locked letter, a stretched letter of
// pen "10", and empty pieces between them.
std::vector<uint8_t> MarksAndFlags() {
    WordList words;
    words.push_back(Piece({kBeh, kReh}, 0, 500, 150));
    Letters& marked = *words[0]->m_letters[0];
    marked.m_hasMark = true;
    marked.m_markKind = 2;
    marked.m_markKey = 1612;
    marked.m_markX = 488.5f;
    marked.m_markY = 190;
    marked.m_markScale = 0.8f;
    // The marked piece's second letter is deleted while its first stays shown, so one piece holds
    // both kinds.
    words[0]->m_letters[1]->m_deleted = true;
    // An empty piece is stored as a bare letter count of 0; the piece after it keeps index 2, its
    // place in the list.
    words.push_back(std::make_unique<Word>());
    words.push_back(Piece({kKeheh}, 2, 380, 150));
    Letters& stretched = *words[2]->m_letters[0];
    stretched.m_penNumber = kPen10;
    stretched.m_stretched = stretched.m_hasStretchAlternate = stretched.m_locked = true;
    stretched.m_scale = 1.5f;
    words.push_back(std::make_unique<Word>());
    return Stored(std::move(words));
}

// Two lines of short words: the size of a small composition.
std::vector<uint8_t> Couplet() {
    const std::initializer_list<int32_t> line[] = {{kMeem, kReh, kDal}, {kAlef, kNoon}, {kDal, kSeen, kTeh},
                                                   {kLam, kHeh},        {kKeheh, kYeh},  {kBeh, kAlef}};
    WordList words;
    for (int row = 0; row < 2; ++row)
        for (size_t i = 0; i < std::size(line); ++i) {
            const auto index = static_cast<int32_t>(words.size());
            // Twelve pieces, six to a row, stepping 140 left from x 900. The second row lies 180
            // lower, at y 330, and each piece's index is its place in the whole list.
            words.push_back(Piece(line[i], index, 900 - 140 * static_cast<float>(i), 150 + 180 * static_cast<float>(row)));
        }
    return Stored(std::move(words));
}

// One piece of one letter whose true flags are stored as 0xFF, not 1.
std::vector<uint8_t> FlagBytesOtherThanOne() {
    auto piece = Piece({kNoon}, 0, 300, 300);
    Letters& letter = *piece->m_letters[0];
    letter.m_highlight = letter.m_selected = letter.m_locked = true;
    letter.MarkSaved();
    auto ar = Archive::ForStoring();
    // The piece count and letter count are written by hand, so the single record can be written
    // field by field.
    ar.WriteInt32(1);
    ar.WriteInt32(1);
    // The letter's own visitors supply the fields in record order; only bool fields are written
    // differently, as 0xFF for true and 0 for false.
    auto write = [&ar](const char*, auto& field) {
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, bool>)
            ar.WriteBytes(std::vector<uint8_t>{field ? uint8_t{0xFF} : uint8_t{0}});
        else
            ar.Transfer(field);
    };
    letter.VisitStateItems(write);
    letter.VisitSavedMetrics(write);
    return ar.Bytes();
}

}  // namespace

std::vector<KelvSample> KelvSamples() {
    const auto onePiece = OnePiece();
    const std::vector<uint8_t> pieceOnly(onePiece.begin() + 4, onePiece.end());
    auto oneMorePiece = MarksAndFlags();
    // Raising the first byte of the piece count makes the header claim more pieces than the stream
    // holds.
    ++oneMorePiece[0];
    // The lenient files hold a letter count of -4 read as an empty piece, four trailing bytes, and
    // 0xFF flags. Each is accepted, but the program resaves it differently. Among the bad files,
    // the second piece's count has only 2 of its 4 bytes, and onePiece's 398 bytes (4 + 4 + 3 *
    // 130) are cut at 300.
    return {
        {"good", "empty.kelv", Stored({})},
        {"good", "one_piece.kelv", onePiece},
        {"good", "marks_and_flags.kelv", MarksAndFlags()},
        {"good", "couplet.kelv", Couplet()},
        {"good", "lenient_negative_letter_count.kelv", Int32(2) + Int32(-4) + pieceOnly},
        {"good", "lenient_trailing_bytes.kelv", onePiece + std::vector<uint8_t>{'e', 'n', 'd', 0}},
        {"good", "lenient_flag_bytes.kelv", FlagBytesOtherThanOne()},
        {"bad", "piece_count_cut.kelv", {1, 0}},
        {"bad", "letter_count_cut.kelv", Int32(2) + pieceOnly + std::vector<uint8_t>{5, 0}},
        {"bad", "letter_record_cut.kelv", Cut(onePiece, 300)},
        {"bad", "piece_missing.kelv", oneMorePiece},
        {"bad", "huge_piece_count.kelv", Int32(0x7FFFFFFF) + Int32(0)},
        {"bad", "negative_piece_count.kelv", Int32(-3) + pieceOnly},
        {"bad", "huge_letter_count.kelv", Int32(1) + Int32(0x7FFFFFFF) + std::vector<uint8_t>(Letters::kRecordSize)},
    };
}
