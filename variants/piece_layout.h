#pragma once
// Placing a piece again after a variant change gave a letter (and sometimes
// its neighbours) new glyph keys: the shared steps, the re-layouts by the
// changed letter's position, and the re-joins of a stretched or restored pair.
// All arithmetic is single precision in the order written: each product, sum
// and quotient is rounded to float before the next.

#include <functional>
#include <utility>

#include "document/word.h"
#include "metrics/glyph_metrics.h"

namespace variants {

// The metrics of a glyph key at a glyph scale (GetGlyphMetrics; tests inject
// their own).
using MetricsSource = std::function<GlyphMetrics(int key, float scale)>;

// The page, in logical units from (0, 0).
struct PageSize {
    float width;
    float height;
};
inline constexpr PageSize kStartPage{1400.0f, 800.0f};  // a new view's page

// What a re-layout reads besides the piece: the glyph metrics, and the page
// that a mark moved with its letter stays on.
class LayoutSource {
public:
    template <class Metrics>
    LayoutSource(Metrics metrics, PageSize page = kStartPage) : m_metrics(std::move(metrics)), m_page(page) {}

    GlyphMetrics operator()(int key, float scale) const { return m_metrics(key, scale); }
    PageSize Page() const { return m_page; }

private:
    MetricsSource m_metrics;
    PageSize m_page;
};

// Remembers each marked letter's box centre, the reference of its mark.
void RememberMarkCentres(Word& piece);
// Takes the letter's metrics afresh from its key; its box corner stays.
void RefreshLetterMetrics(Letters& letter, const LayoutSource& source);
// Hangs letters `start` down to 0 from (cx, cy), each from the exit point of
// the one after it; `refresh` fetches each letter's metrics first.
void ChainEarlierLetters(Word& piece, int start, float cx, float cy, bool refresh, const LayoutSource& source);
// Moves each marked letter's mark from its remembered centre to its new one.
void MoveMarksWithLetters(Word& piece, PageSize page);
// A mark coordinate after its letter's centre moved from `oldCentre` to
// `newCentre`: scaled by their ratio; shifted by their difference where the
// ratio puts it outside the page, from 0 to `pageExtent`.
float MovedMark(float mark, float newCentre, float oldCentre, float pageExtent);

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
