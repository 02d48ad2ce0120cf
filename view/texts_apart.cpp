#include "view/texts_apart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "document/undrawn_letter.h"
#include "shaper/char_class.h"
#include "shaper/shaping_run.h"
#include "view/blank_units.h"
#include "view/laid_out_again.h"
#include "view/letter_text.h"

namespace {

// How far apart two baselines of one line may lie: resizes leave them a
// rounding apart, while lines lie a line's height apart.
constexpr float kSameBaseline = 0.5f;

bool HasGlyph(const Letters& letter) { return letter.m_glyphKey != -1; }

// The line a piece's last letter stands on: a drawn one hangs from it by its
// entry offset, one that no pen draws stands on it where it was typed.
float LineOf(const Letters& last) {
    return HasGlyph(last) ? last.m_y - last.m_metrics.entryDy : UndrawnTypedAt(last).lineY;
}

bool IsDigit(const Letters& letter) { return shaper::Has(shaper::TraitsOf(letter.m_code), shaper::Trait::Digit); }

// What a truncation to a whole unit may take away, in logical units.
constexpr float kTruncatedUnit = 1.0f;

// A range [begin, end) of the retyped letters.
struct Run {
    size_t begin;
    size_t end;
};

class ApartFinder {
public:
    ApartFinder(const WordList& words, const Retyped& retyped) : words_(words), r_(retyped) {}

    // Whether the piece that starts at letter `at` goes on with the text of
    // the letters from `lineBegin` to it.
    bool GoesOn(size_t lineBegin, size_t at) const {
        const Letters& before = *r_.letters[at - 1];
        const Letters& next = *r_.letters[at];
        if (before.m_penNumber != next.m_penNumber || before.m_scale != next.m_scale) return false;
        const Run previous = PreviousRun(lineBegin, at);
        const Run following = FollowingRun(at);
        if (!AnyGlyph(previous) || !Whole(previous) || !Whole(following)) return true;
        return StandsWherePenLeft(previous.begin, at, following.end);
    }

private:
    size_t PieceBegin(size_t at, size_t floor) const {
        while (at > floor && r_.pieces[at - 1] == r_.pieces[at]) --at;
        return at;
    }
    size_t PieceEnd(size_t at) const {
        while (at + 1 < r_.letters.size() && r_.pieces[at + 1] == r_.pieces[at]) ++at;
        return at + 1;
    }
    bool AnyGlyph(Run run) const {
        return std::any_of(r_.letters.begin() + long(run.begin), r_.letters.begin() + long(run.end),
                           [](const Letters* letter) { return HasGlyph(*letter); });
    }
    // A digit typed right after the digit before it: both belong to one number.
    bool ContinuesNumber(size_t at) const {
        return at > 0 && IsDigit(*r_.letters[at]) && IsDigit(*r_.letters[at - 1]) &&
               !IsLineBreak(*r_.letters[at - 1]) && BlanksRecorded(*r_.letters[at]) == 0;
    }

    // The pieces before `at` that its place is told from: back to the
    // nearest one that a pen draws, and to the start of its number.
    Run PreviousRun(size_t lineBegin, size_t at) const {
        size_t begin = PieceBegin(at - 1, lineBegin);
        while (begin > lineBegin && !AnyGlyph({begin, at})) begin = PieceBegin(begin - 1, lineBegin);
        while (begin > lineBegin && ContinuesNumber(begin)) begin = PieceBegin(begin - 1, lineBegin);
        return {begin, at};
    }

    // The piece at `at`, with the rest of its number.
    Run FollowingRun(size_t at) const {
        size_t end = PieceEnd(at);
        while (end < r_.letters.size() && !IsStart(end) && ContinuesNumber(end)) end = PieceEnd(end);
        return {at, end};
    }

    bool IsStart(size_t at) const {
        return std::binary_search(r_.textStarts.begin(), r_.textStarts.end(), at);
    }

    // Whether the run holds whole pieces, every letter of them retyped, so
    // that laying them out again puts them as they stood.
    bool Whole(Run run) const {
        for (size_t i = run.begin; i < run.end; i = PieceEnd(i))
            if (PieceEnd(i) - i != words_[r_.pieces[i]]->m_letters.size()) return false;
        return true;
    }

    // Lays letters [begin, end) out again from the origin and compares the
    // place of the last drawn letter from `at` on (or of the last one, where
    // no pen draws them: it stands where it was typed) with that of the last
    // drawn one before it. A resize scales the places, but not the blank
    // units typed between pieces nor the whole units that the pens truncate
    // a piece's advance to after each letter, so a few blanks' width and a
    // unit a letter are allowed.
    bool StandsWherePenLeft(size_t begin, size_t at, size_t end) const {
        const std::vector<const Letters*> run(r_.letters.begin() + long(begin), r_.letters.begin() + long(end));
        const Letters& next = *r_.letters[at];
        const LaidOutLetters placed = LayOutAgain(run, 0.0f, 0.0f, next.m_scale).letters;
        if (placed.size() != run.size()) return true;
        const std::optional<size_t> from = LastDrawn(run, placed, 0, at - begin);
        const std::optional<size_t> to = LastPlaced(run, placed, at - begin, run.size());
        if (!from || !to) return true;
        if (std::fabs(LineOf(*run[*to]) - LineOf(*run[*from])) > kSameBaseline) return false;
        const float stood = run[*to]->m_x - run[*from]->m_x;
        const float laidOut = placed[*to]->m_x - placed[*from]->m_x;
        const float gap = std::max(1.0f, shaper::WordGapAt(next.m_scale));
        const float allowed = static_cast<float>(BlanksRecorded(next) + 2) * gap * gap +
                              static_cast<float>(run.size()) * kTruncatedUnit;
        return std::fabs(stood - laidOut) <= allowed;
    }

    static std::optional<size_t> LastDrawn(const std::vector<const Letters*>& run, const LaidOutLetters& placed,
                                           size_t begin, size_t end) {
        for (size_t i = end; i-- > begin;)
            if (HasGlyph(*run[i]) && HasGlyph(*placed[i])) return i;
        return std::nullopt;
    }

    static std::optional<size_t> LastPlaced(const std::vector<const Letters*>& run, const LaidOutLetters& placed,
                                            size_t begin, size_t end) {
        if (const std::optional<size_t> drawn = LastDrawn(run, placed, begin, end)) return drawn;
        if (end > begin && !HasGlyph(*run[end - 1]) && !HasGlyph(*placed[end - 1])) return end - 1;
        return std::nullopt;
    }

    const WordList& words_;
    const Retyped& r_;
};

}  // namespace

void FindTextsTypedApart(const WordList& words, Retyped& retyped) {
    const ApartFinder finder(words, retyped);
    std::vector<size_t> apart;
    size_t lineBegin = 0;
    for (size_t at = 1; at < retyped.letters.size(); ++at) {
        const Letters& before = *retyped.letters[at - 1];
        if (IsLineBreak(before) || std::binary_search(retyped.textStarts.begin(), retyped.textStarts.end(), at - 1))
            lineBegin = IsLineBreak(before) ? at : at - 1;
        if (IsLineBreak(*retyped.letters[at]) || IsLineBreak(before) || retyped.pieces[at] == retyped.pieces[at - 1])
            continue;
        if (std::binary_search(retyped.textStarts.begin(), retyped.textStarts.end(), at)) continue;
        if (!finder.GoesOn(lineBegin, at)) {
            apart.push_back(at);
            lineBegin = at;
        }
    }
    std::vector<size_t> starts;
    std::merge(retyped.textStarts.begin(), retyped.textStarts.end(), apart.begin(), apart.end(),
               std::back_inserter(starts));
    retyped.textStarts = std::move(starts);
}
