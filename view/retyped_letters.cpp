#include "view/retyped_letters.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "metrics/glyph_metrics.h"
#include "shaper/pens.h"
#include "shaper/shaping_run.h"
#include "view/blank_units.h"
#include "view/letter_text.h"
#include "view/retype_start.h"

namespace {

// How far apart, in logical units, two places computed for one letter may
// lie: resizes leave letters this close to where a layout puts them, while a
// click lands on a whole unit.
constexpr float kSamePlace = 0.05f;
// The units one typed blank adds at the largest size of the letter-size
// selector, 0.09, whose word gap is 3.
constexpr float kMostUnitsPerBlank = 3.0f;

struct FlatLetter {
    const Letters* letter;
    size_t word;  // its piece's index in the word list
};
using FlatLetters = std::vector<FlatLetter>;

FlatLetters Flatten(const WordList& words) {
    FlatLetters flat;
    for (size_t w = 0; w < words.size(); ++w)
        for (const auto& letter : words[w]->m_letters) flat.push_back({letter.get(), w});
    return flat;
}

bool Near(float a, float b) { return std::fabs(a - b) <= kSamePlace; }

bool HasGlyph(const Letters& letter) { return letter.m_glyphKey != -1; }

// A letter that a line of typed text holds: neither deleted nor a line
// break, with a character to retype.
bool OnTypedLine(const Letters& letter) {
    return !letter.m_deleted && !IsLineBreak(letter) && !LetterToString(letter.m_code).empty();
}

bool SamePenAndSize(const Letters& a, const Letters& b) {
    return a.m_penNumber == b.m_penNumber && a.m_scale == b.m_scale;
}

// The baseline a piece hangs from: its last placed letter stands on it by
// its entry offset.
std::optional<float> BaselineOf(const Word& word) {
    for (auto letter = word.m_letters.rbegin(); letter != word.m_letters.rend(); ++letter)
        if (HasGlyph(**letter) && !(*letter)->m_deleted) return (*letter)->m_y - (*letter)->m_metrics.entryDy;
    return std::nullopt;
}

// Where the line that ends with flat[last] starts: back from it over the
// letters of its pen and size whose pieces hang from the same baseline.
size_t LineStart(const WordList& words, const FlatLetters& flat, size_t last, float baseline) {
    size_t start = last;
    for (; start > 0; --start) {
        const FlatLetter& previous = flat[start - 1];
        if (!OnTypedLine(*previous.letter) || !SamePenAndSize(*previous.letter, *flat[last].letter)) break;
        if (previous.word == flat[start].word) continue;
        const std::optional<float> previousBaseline = BaselineOf(*words[previous.word]);
        if (!previousBaseline || !Near(*previousBaseline, baseline)) break;
    }
    return start;
}

// The letters of flat[first]'s piece from it on.
std::vector<const Letters*> PieceFrom(const FlatLetters& flat, size_t first) {
    std::vector<const Letters*> piece;
    for (size_t i = first; i < flat.size() && flat[i].word == flat[first].word && OnTypedLine(*flat[i].letter); ++i)
        piece.push_back(flat[i].letter);
    return piece;
}

// The pen x that the letters were laid out from, less the blanks before the
// first: where its pen starts a line with them, put where they stand.
std::optional<float> StartAcrossWithoutBlanks(const std::vector<const Letters*>& letters) {
    if (letters.empty() || !HasGlyph(*letters.front())) return std::nullopt;
    std::u16string text = RetypedText(letters);
    text.erase(0, text.find_first_not_of(u' '));
    const shaper::Pen* pen = shaper::FindPen(letters.front()->m_penNumber);
    const std::optional<PenStart> start = StartOfLaidOutText(pen ? *pen : shaper::Pen01(), text, *letters.front());
    if (!start) return std::nullopt;
    return start->penX;
}

// Whether two lines of one text could start `apart` across, their blanks
// left out, when the first letters of the two record `blanks` blanks
// between them. A blank moves a line by the units it adds, a word gap each
// (one logical unit for a pen "01" letter alone in its piece), as many as the
// size the text was typed at gives, which a resize may have changed since:
// at most kMostUnitsPerBlank word gaps at the letters' size now.
bool WithinBlanksApart(float apart, int64_t blanks, float scale) {
    const float room =
        static_cast<float>(blanks) * kMostUnitsPerBlank * std::max(shaper::WordGapAt(scale), 1.0f) + kSamePlace;
    return std::fabs(apart) <= room;
}

// Whether flat[after] stands where its pen puts the first letter of a new
// line of the text that flat[before] ends a line of, after the line breaks
// between them: one line lower for each, at the text's start across.
bool ContinuesAcrossLineBreaks(const WordList& words, const FlatLetters& flat, size_t before, size_t after) {
    const Letters& last = *flat[before].letter;
    const Letters& next = *flat[after].letter;
    if (!OnTypedLine(last) || !OnTypedLine(next) || !SamePenAndSize(last, next)) return false;
    const std::optional<float> lineBaseline = BaselineOf(*words[flat[before].word]);
    const std::optional<float> nextBaseline = BaselineOf(*words[flat[after].word]);
    if (!lineBaseline || !nextBaseline) return false;
    float drop = 0;
    for (size_t i = before + 1; i < after; ++i)
        drop += GetGlyphMetrics(flat[i].letter->m_glyphKey, next.m_scale).boxHeight;
    if (!Near(*nextBaseline, *lineBaseline + drop)) return false;
    const size_t start = LineStart(words, flat, before, *lineBaseline);
    const std::optional<float> lineAcross = StartAcrossWithoutBlanks(PieceFrom(flat, start));
    const std::optional<float> nextAcross = StartAcrossWithoutBlanks(PieceFrom(flat, after));
    return lineAcross && nextAcross &&
           WithinBlanksApart(*lineAcross - *nextAcross, BlanksRecorded(next) + BlanksRecorded(*flat[start].letter),
                             next.m_scale);
}

// How many of the line breaks flat[runBegin, at), which come right before
// flat[at], were typed in its text: all of them where it continues the text
// of the letter before them; else those whose line feeds the letters after
// them record, back from flat[at], but not the one right after a letter,
// which that letter's text ended with as far as the places tell.
size_t OwnLineBreaks(const WordList& words, const FlatLetters& flat, size_t runBegin, size_t at) {
    const size_t run = at - runBegin;
    if (run == 0) return 0;
    size_t recorded = 0;
    while (recorded < run && MayRecordLineFeed(*flat[at - recorded].letter)) ++recorded;
    if (runBegin == 0) return recorded;
    if (ContinuesAcrossLineBreaks(words, flat, runBegin - 1, at)) return run;
    return std::min(recorded, run - 1);
}

}  // namespace

// Line breaks wait in `pending` until a letter that is not deleted follows
// them, then in `breaks` until a retyped letter does.
Retyped FindRetyped(const WordList& words) {
    const FlatLetters flat = Flatten(words);
    Retyped retyped;
    std::vector<const Letters*> pending;
    std::vector<const Letters*> breaks;
    bool afterLiveLetter = false;
    size_t runBegin = 0;
    for (size_t i = 0; i < flat.size(); ++i) {
        const Letters& letter = *flat[i].letter;
        if (IsLineBreak(letter)) {
            if (afterLiveLetter && !retyped.letters.empty()) pending.push_back(&letter);
            continue;
        }
        afterLiveLetter = !letter.m_deleted;
        if (afterLiveLetter) breaks.insert(breaks.end(), pending.begin(), pending.end());
        pending.clear();
        const size_t begin = std::exchange(runBegin, i + 1);
        if (!IsRetyped(letter)) continue;
        if (retyped.letters.empty()) {
            for (size_t b = i - OwnLineBreaks(words, flat, begin, i); b < i; ++b)
                retyped.letters.push_back(flat[b].letter);
        } else if (!breaks.empty()) {
            // The line breaks right before the letter are among `breaks` only
            // after a letter that is not deleted.
            const bool runKept = begin > 0 && !flat[begin - 1].letter->m_deleted;
            const size_t own = runKept ? OwnLineBreaks(words, flat, begin, i) : 0;
            if (own < breaks.size()) retyped.textStarts.push_back(retyped.letters.size() + breaks.size() - own);
            retyped.letters.insert(retyped.letters.end(), breaks.begin(), breaks.end());
            breaks.clear();
        }
        retyped.letters.push_back(&letter);
    }
    return retyped;
}

std::u16string TextOf(const Retyped& retyped) { return RetypedText(retyped.letters, retyped.textStarts); }
