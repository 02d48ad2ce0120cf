/*
 * Places a letter's mark for pen 01. It looks up the letter's code in the mark table for its
 * placement and records that row's mark kind and key on the letter. It then works out the mark
 * box's top-left corner from the letter's corner and box size and from the mark glyph's box size
 * at the given scale.
 */
#include "shaper/pen01_marks.h"

#include <span>

#include "metrics/glyph_metrics.h"

namespace shaper {

namespace {

// An out-of-range Placement value yields an empty span, so FindMarkRow then returns null.
std::span<const MarkRow> TableOf(Placement placement) {
    switch (placement) {
        case Placement::Isolated:
            return kIsolatedMarkRows;
        case Placement::First:
            return kFirstMarkRows;
        case Placement::Middle:
            return kMiddleMarkRows;
        case Placement::Last:
            return kLastMarkRows;
    }
    return {};
}

// A linear scan where the first row with the code wins; null when the placement's table has no row
// for the letter.
const MarkRow* FindMarkRow(Placement placement, int code) {
    for (const auto& row : TableOf(placement))
        if (row.code == code) return &row;
    return nullptr;
}

float Scaled(float size, const SizeTerm& term) {
    switch (term.scale) {
        case SizeScale::Times:
            return size * term.k.single;
        case SizeScale::Over:
            return size / term.k.single;
        case SizeScale::None:
            break;
    }
    return size;
}

double ScaledDouble(float size, const SizeTerm& term) {
    double value = size;
    switch (term.scale) {
        case SizeScale::Times:
            return value * term.k.dbl;
        case SizeScale::Over:
            return value / term.k.dbl;
        case SizeScale::None:
            break;
    }
    return value;
}

float EvaluateSingle(const MarkFormula& f, float corner, float size, float markSize) {
    float value = corner;
    if (f.addsOwnSize) value = value + Scaled(size, f.own);
    if (f.markSign > 0) value = value + Scaled(markSize, f.mark);
    if (f.markSign < 0) value = value - Scaled(markSize, f.mark);
    return value;
}

// For example, dad's "x + w − mw × 1.5 (d)" sums x + w in float, then subtracts mw × 1.5 in double
// and rounds once at the return.
float EvaluateDouble(const MarkFormula& f, float corner, float size, float markSize) {
    double value = corner;
    // An unscaled corner + size is summed in float before widening, so its rounding matches the
    // single-precision path.
    if (f.addsOwnSize && f.own.scale == SizeScale::None) {
        float leadingSum = corner + size;
        value = leadingSum;
    } else if (f.addsOwnSize) {
        value = value + ScaledDouble(size, f.own);
    }
    if (f.markSign > 0) value = value + ScaledDouble(markSize, f.mark);
    if (f.markSign < 0) value = value - ScaledDouble(markSize, f.mark);
    return static_cast<float>(value);
}

}  // namespace

float EvaluateMarkFormula(const MarkFormula& formula, float corner, float size, float markSize) {
    return formula.doublePrecision ? EvaluateDouble(formula, corner, size, markSize)
                                   : EvaluateSingle(formula, corner, size, markSize);
}

void PlaceMarkPen01(Letters& letter, Placement placement, float glyphScale) {
    const MarkRow* row = FindMarkRow(placement, letter.m_code);
    // With no row, no field is written, so m_hasMark and the mark coordinates keep whatever they
    // held before.
    if (!row) return;
    letter.m_markKind = row->kind;
    letter.m_markKey = row->markKey;
    letter.m_hasMark = true;
    const GlyphMetrics mark = GetGlyphMetrics(row->markKey, glyphScale);
    letter.m_markX = EvaluateMarkFormula(row->x, letter.m_x, letter.m_metrics.boxWidth, mark.boxWidth);
    letter.m_markY = EvaluateMarkFormula(row->y, letter.m_y, letter.m_metrics.boxHeight, mark.boxHeight);
}

}  // namespace shaper
