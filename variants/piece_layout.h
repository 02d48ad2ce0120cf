#pragma once
// Placing a piece again after a variant change gave a letter (and sometimes
// its neighbours) new glyph keys: the shared steps, the re-layouts by the
// changed letter's position, and the re-joins of a stretched or restored pair.
// All arithmetic is single precision in the order written: each product, sum
// and quotient is rounded to float before the next.

#include <functional>

#include "document/word.h"
#include "metrics/glyph_metrics.h"

namespace variants {

// The metrics of a glyph key at a glyph scale (GetGlyphMetrics; tests inject
// their own).
using MetricsSource = std::function<GlyphMetrics(int key, float scale)>;

// What a re-layout reads besides the piece: the glyph metrics.
using LayoutSource = MetricsSource;

// Remembers each marked letter's box centre, the reference of its mark.
void RememberMarkCentres(Word& piece);
// Takes the letter's metrics afresh from its key; its box corner stays.
void RefreshLetterMetrics(Letters& letter, const LayoutSource& source);
// Hangs letters `start` down to 0 from (cx, cy), each from the exit point of
// the one after it; `refresh` fetches each letter's metrics first.
void ChainEarlierLetters(Word& piece, int start, float cx, float cy, bool refresh, const LayoutSource& source);
// Moves each marked letter's mark by its letter's centre shift, from the
// remembered centre to the new one: the mark keeps its place beside its
// letter wherever the letter stands, and a step and its reverse bring it back.
void MoveMarksWithLetters(Word& piece);

// The re-layouts of letter `i` after its key changed, by its position code;
// its metrics still hold the old glyph's. Letters after it never move. A
// medial letter's earlier letters keep their metrics, but for the letter
// before when `refreshBefore` (a step changed or read it), which takes its
// metrics again after every mark's centre was taken.
void RelayoutFinal(Word& piece, int i, const LayoutSource& source);
void RelayoutInitial(Word& piece, int i, const LayoutSource& source);
void RelayoutMedial(Word& piece, int i, const LayoutSource& source, bool refreshBefore = false);
void RelayoutIsolated(Word& piece, int i, const LayoutSource& source);

// After a stretch or restore gave letter `i` and letter i + 1 new keys: the
// next letter keeps its join point, letter i hangs from its exit point. For a
// medial letter the earlier letters follow and every mark moves; otherwise
// only the pair's marks move. The caller remembers the centres
// (RememberMarkCentres) before it changes any key.
void RejoinPairMedial(Word& piece, int i, const LayoutSource& source);
void RejoinPairInitial(Word& piece, int i, const LayoutSource& source);

}  // namespace variants
