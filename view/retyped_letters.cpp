#include "view/retyped_letters.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "document/undrawn_letter.h"
#include "metrics/glyph_metrics.h"
#include "shaper/char_class.h"
#include "view/blank_units.h"
#include "view/letter_text.h"
#include "view/retype_start.h"
#include "view/texts_apart.h"

namespace {

// How far apart, in logical units, two places computed for one letter may
// lie: resizes leave letters this close to where a layout puts them, while a
// click lands on a whole unit.
constexpr float kSamePlace = 0.05f;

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

// The baseline of the line that flat[at] is typed on: that of its piece, or,
// for a piece that no pen draws, which has no place of its own, that of the
// nearest drawn piece of typed letters from it on (`step` 1) or back (-1).
std::optional<float> LineBaselineAt(const WordList& words, const FlatLetters& flat, size_t at, int step) {
    for (size_t i = at; i < flat.size() && OnTypedLine(*flat[i].letter); i += static_cast<size_t>(step))
        if (const std::optional<float> baseline = BaselineOf(*words[flat[i].word])) return baseline;
    return std::nullopt;
}

// Whether flat[at] is typed on the line at `baseline`: a letter that no pen
// draws stands on its line where it was typed; else the nearest drawn
// piece back from it tells.
bool TypedOnLine(const WordList& words, const FlatLetters& flat, size_t at, float baseline) {
    const Letters& letter = *flat[at].letter;
    if (!HasGlyph(letter) && Near(UndrawnTypedAt(letter).lineY, baseline)) return true;
    const std::optional<float> back = LineBaselineAt(words, flat, at, -1);
    return back && Near(*back, baseline);
}

// Where the line that ends with flat[last] starts: back from it over the
// letters of its pen and size whose pieces hang from the same baseline, and
// over the pieces that no pen draws between them and before them.
size_t LineStart(const WordList& words, const FlatLetters& flat, size_t last, float baseline) {
    size_t start = last;
    for (; start > 0; --start) {
        const FlatLetter& previous = flat[start - 1];
        if (!OnTypedLine(*previous.letter) || !SamePenAndSize(*previous.letter, *flat[last].letter)) break;
        if (previous.word == flat[start].word) continue;
        if (!TypedOnLine(words, flat, start - 1, baseline)) break;
    }
    return start;
}

bool IsDigit(const Letters& letter) { return shaper::Has(shaper::TraitsOf(letter.m_code), shaper::Trait::Digit); }

// Whether flat[i] is a digit typed right after the digit before it, so that
// both belong to one number, which the pens place as a whole.
bool ContinuesNumber(const FlatLetters& flat, size_t i) {
    return IsDigit(*flat[i].letter) && IsDigit(*flat[i - 1].letter) && BlanksRecorded(*flat[i].letter) == 0;
}

// The letters from flat[first] to the end of the first piece from it on that
// a pen draws, with the rest of its number.
std::vector<const Letters*> PieceFrom(const FlatLetters& flat, size_t first) {
    std::vector<const Letters*> piece;
    bool drawn = false;
    for (size_t i = first; i < flat.size() && OnTypedLine(*flat[i].letter); ++i) {
        if (drawn && flat[i].word != flat[i - 1].word && !ContinuesNumber(flat, i)) break;
        piece.push_back(flat[i].letter);
        drawn = drawn || HasGlyph(*flat[i].letter);
    }
    return piece;
}

// The pen x that the line `piece` starts was laid out from: where its pen
// puts the piece, after the blanks its first letter records, at the scale
// `typedScale` the text was typed at and scaled to the letters' scale, as a
// resize scales the places between letters with their sizes. It is read
// from the piece's last drawn letter, which a new shape of another letter of
// the piece leaves in place.
std::optional<float> LineStartAcross(const std::vector<const Letters*>& piece, float typedScale) {
    const std::optional<PenStart> start = StartOfResizedText(piece, typedScale);
    if (!start) return std::nullopt;
    return start->penX;
}

// The last letter of the nearest line back from flat[at], at or before it,
// that a pen draws: over the lines of the same pen and size that no pen
// draws and the line breaks after them.
std::optional<size_t> DrawnLineBack(const WordList& words, const FlatLetters& flat, size_t at) {
    const Letters& last = *flat[at].letter;
    for (size_t i = at + 1; i-- > 0;) {
        const Letters& letter = *flat[i].letter;
        if (IsLineBreak(letter)) continue;
        if (!OnTypedLine(letter) || !SamePenAndSize(letter, last)) return std::nullopt;
        if (LineBaselineAt(words, flat, i, -1)) return i;
        while (i > 0 && OnTypedLine(*flat[i - 1].letter)) --i;  // to the line's first letter
    }
    return std::nullopt;
}

// Whether flat[after] stands where its pen puts the first letter of a new
// line of the text that flat[before] ends a line of, after the line breaks
// between them: one line lower for each, at the text's start across. A
// resize leaves the line breaks, which are parked, at the scale the text was
// typed at, so the lines are laid out again at that scale and scaled as the
// letters were. A line that no pen draws has no place: the lines drawn
// nearest before and after it tell, and where no drawn line does, nothing
// tells the texts apart, and the line goes on with the text before it.
bool ContinuesAcrossLineBreaks(const WordList& words, const FlatLetters& flat, size_t before, size_t after) {
    const Letters& last = *flat[before].letter;
    const Letters& next = *flat[after].letter;
    if (!OnTypedLine(last) || !OnTypedLine(next) || !SamePenAndSize(last, next)) return false;
    const std::optional<float> nextBaseline = LineBaselineAt(words, flat, after, 1);
    if (!nextBaseline) return true;
    const std::optional<size_t> drawnBefore = DrawnLineBack(words, flat, before);
    if (!drawnBefore) return true;
    const float lineBaseline = *LineBaselineAt(words, flat, *drawnBefore, -1);
    float drop = 0;
    for (size_t i = *drawnBefore + 1; i < after; ++i)
        if (IsLineBreak(*flat[i].letter)) drop += GetGlyphMetrics(flat[i].letter->m_glyphKey, next.m_scale).boxHeight;
    if (!Near(*nextBaseline, lineBaseline + drop)) return false;
    const float typedScale = flat[after - 1].letter->m_scale;
    const size_t start = LineStart(words, flat, *drawnBefore, lineBaseline);
    const std::optional<float> lineAcross = LineStartAcross(PieceFrom(flat, start), typedScale);
    const std::optional<float> nextAcross = LineStartAcross(PieceFrom(flat, after), typedScale);
    return lineAcross && nextAcross && Near(*lineAcross, *nextAcross);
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

bool LiveLetterFrom(const FlatLetters& flat, size_t at) {
    return std::any_of(flat.begin() + long(at), flat.end(), [](const FlatLetter& f) { return !f.letter->m_deleted; });
}

// How many of the line breaks right after flat[last] its text ended with:
// all of them where no letter that is not deleted follows (the pieces that
// retyped texts left go to the end of the list); else none before a deleted
// letter, and before a letter that is not deleted, those that are not that
// letter's own.
size_t TrailingLineBreaks(const WordList& words, const FlatLetters& flat, size_t last) {
    size_t end = last + 1;
    while (end < flat.size() && IsLineBreak(*flat[end].letter)) ++end;
    const size_t run = end - (last + 1);
    if (!LiveLetterFrom(flat, end)) return run;
    if (flat[end].letter->m_deleted) return 0;
    return run - OwnLineBreaks(words, flat, last + 1, end);
}

void Take(Retyped& retyped, const FlatLetter& letter) {
    retyped.letters.push_back(letter.letter);
    retyped.pieces.push_back(letter.word);
}

// Line breaks wait in `pending` until a letter that is not deleted follows
// them, then in `breaks` until a taken letter does.
Retyped FindLetters(const WordList& words, bool (*takes)(const Letters&)) {
    const FlatLetters flat = Flatten(words);
    Retyped retyped;
    std::vector<size_t> pending;
    std::vector<size_t> breaks;
    bool afterLiveLetter = false;
    size_t runBegin = 0;
    std::optional<size_t> lastRetyped;
    for (size_t i = 0; i < flat.size(); ++i) {
        const Letters& letter = *flat[i].letter;
        if (IsLineBreak(letter)) {
            if (afterLiveLetter && !retyped.letters.empty()) pending.push_back(i);
            continue;
        }
        afterLiveLetter = !letter.m_deleted;
        if (afterLiveLetter) breaks.insert(breaks.end(), pending.begin(), pending.end());
        pending.clear();
        const size_t begin = std::exchange(runBegin, i + 1);
        if (!takes(letter)) continue;
        if (retyped.letters.empty()) {
            for (size_t b = i - OwnLineBreaks(words, flat, begin, i); b < i; ++b) Take(retyped, flat[b]);
        } else if (!breaks.empty()) {
            // The line breaks right before the letter are among `breaks` only
            // after a letter that is not deleted.
            const bool runKept = begin > 0 && !flat[begin - 1].letter->m_deleted;
            const size_t own = runKept ? OwnLineBreaks(words, flat, begin, i) : 0;
            if (own < breaks.size()) retyped.textStarts.push_back(retyped.letters.size() + breaks.size() - own);
            for (const size_t b : breaks) Take(retyped, flat[b]);
            breaks.clear();
        }
        Take(retyped, flat[i]);
        lastRetyped = i;
    }
    if (lastRetyped)
        for (size_t b = *lastRetyped + 1; b <= *lastRetyped + TrailingLineBreaks(words, flat, *lastRetyped); ++b)
            Take(retyped, flat[b]);
    FindTextsTypedApart(words, retyped);
    return retyped;
}

}  // namespace

Retyped FindRetyped(const WordList& words) { return FindLetters(words, IsRetyped); }

Retyped FindTypedTexts(const WordList& words) { return FindLetters(words, OnTypedLine); }
