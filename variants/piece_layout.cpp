/*
 * Shared geometry for placing a piece again after keys change. A letter's box corner is the exit
 * point of the letter after it plus its own entry offset. The chain runs from a letter down to
 * index 0, so letters after the changed one stay put. Marks follow their letters by centre shift:
 * centres must be remembered before any metrics change and marks moved only after every letter is
 * placed, or a mark moves by the wrong amount.
 */
#include "variants/piece_layout.h"

namespace variants {
namespace {

constexpr float kHalf = 0.5f;

float CentreX(const Letters& letter) { return letter.m_metrics.boxWidth * kHalf + letter.m_x; }
float CentreY(const Letters& letter) { return letter.m_metrics.boxHeight * kHalf + letter.m_y; }

void RememberMarkCentre(Letters& letter) {
    // An unmarked letter's remembered centre is left as it was; MoveMarkFrom skips such a letter
    // as well.
    if (!letter.m_hasMark) return;
    letter.m_oldCenterX = CentreX(letter);
    letter.m_oldCenterY = CentreY(letter);
}

// Moves the letter's mark by its letter's centre shift from (oldX, oldY).
void MoveMarkFrom(Letters& letter, float oldX, float oldY) {
    if (!letter.m_hasMark) return;
    // Example: a centre moving from 120 to 123 moves the mark 3 along.
    letter.m_markX = letter.m_markX + (CentreX(letter) - oldX);
    letter.m_markY = letter.m_markY + (CentreY(letter) - oldY);
}

void MoveMark(Letters& letter) { MoveMarkFrom(letter, letter.m_oldCenterX, letter.m_oldCenterY); }

// Letter `at` hangs from the exit point of `from`.
void HangFrom(Letters& at, const Letters& from) {
    at.m_x = (from.m_metrics.exitX + from.m_x) + at.m_metrics.entryDx;
    at.m_y = (from.m_metrics.exitY + from.m_y) + at.m_metrics.entryDy;
}

void ChainFrom(Word& piece, int i, bool refresh, const LayoutSource& source) {
    const Letters& letter = *piece.m_letters[i];
    ChainEarlierLetters(piece, i - 1, letter.m_metrics.exitX + letter.m_x, letter.m_metrics.exitY + letter.m_y,
                        refresh, source);
}

// The next letter takes its new metrics and keeps its join point.
void RefreshKeepingJoin(Letters& next, const LayoutSource& source) {
    // The join point is taken with the old entry offset, before the refresh. Example: x 100 with
    // entryDx 4 gives join 96, and a new entryDx of 6 puts x at 102.
    const float joinX = next.m_x - next.m_metrics.entryDx;
    const float joinY = next.m_y - next.m_metrics.entryDy;
    RefreshLetterMetrics(next, source);
    next.m_x = joinX + next.m_metrics.entryDx;
    next.m_y = joinY + next.m_metrics.entryDy;
}

}  // namespace

void RememberMarkCentres(Word& piece) {
    for (auto& letter : piece.m_letters) RememberMarkCentre(*letter);
}

void RefreshLetterMetrics(Letters& letter, const LayoutSource& source) {
    letter.m_metrics = source(letter.m_glyphKey, letter.m_scale);
}

void ChainEarlierLetters(Word& piece, int start, float cx, float cy, bool refresh, const LayoutSource& source) {
    // A start below 0 places nothing; each letter hangs from the exit point of the one placed just
    // before it.
    for (int j = start; j >= 0; --j) {
        Letters& letter = *piece.m_letters[j];
        if (refresh) RefreshLetterMetrics(letter, source);
        letter.m_x = letter.m_metrics.entryDx + cx;
        letter.m_y = letter.m_metrics.entryDy + cy;
        cx = letter.m_metrics.exitX + letter.m_x;
        cy = letter.m_metrics.exitY + letter.m_y;
    }
}

void MoveMarksWithLetters(Word& piece) {
    for (auto& letter : piece.m_letters) MoveMark(*letter);
}

void RelayoutFinal(Word& piece, int i, const LayoutSource& source) {
    RememberMarkCentres(piece);
    Letters& letter = *piece.m_letters[i];
    const float x = letter.m_x;
    // Unlike the centre-keeping re-layout, this keeps the box's x and the join point's y.
    const float joinY = letter.m_y - letter.m_metrics.entryDy;
    RefreshLetterMetrics(letter, source);
    letter.m_x = x;
    letter.m_y = letter.m_metrics.entryDy + joinY;
    ChainFrom(piece, i, true, source);
    MoveMarksWithLetters(piece);
}

// The written initial re-layout has no mark step; the letter's mark moves with it.
void RelayoutInitial(Word& piece, int i, const LayoutSource& source) {
    Letters& letter = *piece.m_letters[i];
    // Needs letter i + 1; the cycle entry refuses an initial letter without one.
    Letters& next = *piece.m_letters[i + 1];
    RememberMarkCentre(letter);
    RefreshLetterMetrics(letter, source);
    RefreshLetterMetrics(next, source);
    HangFrom(letter, next);
    MoveMark(letter);
}

void RelayoutMedial(Word& piece, int i, const LayoutSource& source, bool refreshBefore) {
    RememberMarkCentres(piece);
    // Refreshed after the centres were taken, so its mark shifts by its own centre change; the
    // chain below then uses these metrics without fetching them again.
    if (refreshBefore) RefreshLetterMetrics(*piece.m_letters[i - 1], source);
    Letters& letter = *piece.m_letters[i];
    RefreshLetterMetrics(*piece.m_letters[i + 1], source);
    RefreshLetterMetrics(letter, source);
    HangFrom(letter, *piece.m_letters[i + 1]);
    ChainFrom(piece, i, false, source);
    MoveMarksWithLetters(piece);
}

void RelayoutIsolated(Word& piece, int i, const LayoutSource& source) {
    Letters& letter = *piece.m_letters[i];
    // An isolated letter keeps its box corner and hangs from nothing; only its mark follows the
    // centre shift.
    const float oldX = CentreX(letter);
    const float oldY = CentreY(letter);
    RefreshLetterMetrics(letter, source);
    MoveMarkFrom(letter, oldX, oldY);
}

void RejoinPairMedial(Word& piece, int i, const LayoutSource& source) {
    Letters& letter = *piece.m_letters[i];
    Letters& next = *piece.m_letters[i + 1];
    RefreshKeepingJoin(next, source);
    RefreshLetterMetrics(letter, source);
    HangFrom(letter, next);
    ChainFrom(piece, i, false, source);
    MoveMarksWithLetters(piece);
}

// The written re-join leaves the next letter's mark behind; it moves with its letter.
void RejoinPairInitial(Word& piece, int i, const LayoutSource& source) {
    Letters& letter = *piece.m_letters[i];
    Letters& next = *piece.m_letters[i + 1];
    RefreshKeepingJoin(next, source);
    RefreshLetterMetrics(letter, source);
    HangFrom(letter, next);
    MoveMark(next);
    MoveMark(letter);
}

}  // namespace variants
