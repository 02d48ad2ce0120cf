/*
 * Places a letter's mark in three steps. FindMarkRowPen10 takes the first row of the placement's
 * table that holds the letter's code and key. PlaceMarkPen10 copies that row's kind and mark key
 * onto the letter. EvaluateMarkFormula then turns the row's x and y formulas into coordinates from
 * the letter's corner, the letter's box and the mark's box. Row order in each table matters,
 * because an earlier matching row hides any later one for the same code.
 */
#include "shaper/pen10_marks.h"

#include <algorithm>
#include <span>

namespace shaper {

namespace {

constexpr char16_t kYehWithHamza = 0x0626;

// A placement value outside the four cases gets an empty table, so no row matches and the letter
// keeps no mark.
std::span<const Pen10MarkRow> TableOf(Placement placement) {
    switch (placement) {
        case Placement::Isolated:
            return kPen10SingleMarkRows;
        case Placement::First:
            return kPen10FirstMarkRows;
        case Placement::Middle:
            return kPen10MiddleMarkRows;
        case Placement::Last:
            return kPen10LastMarkRows;
    }
    return {};
}

bool RowHolds(const Pen10MarkRow& row, int code, int key) {
    // Only the first codeCount entries are searched, so codeCount must not exceed the array's four
    // slots.
    const auto codes = std::span(row.codes).first(row.codeCount);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) return false;
    switch (row.keyRule) {
        case KeyRule::Any:
            return true;
        case KeyRule::Equals:
            return key == row.key;
        case KeyRule::Other:
            return key != row.key;
    }
    return false;
}

float SizeOf(MarkOperand operand, const GlyphMetrics& letter, const GlyphMetrics& mark) {
    switch (operand) {
        case MarkOperand::Width:
            return letter.boxWidth;
        case MarkOperand::Height:
            return letter.boxHeight;
        case MarkOperand::MarkWidth:
            return mark.boxWidth;
        case MarkOperand::MarkHeight:
            return mark.boxHeight;
    }
    return 0;
}

// A term's size, scaled in the term's precision.
double ScaledSize(const MarkTerm& term, float size) {
    if (term.scaleDouble) {
        const double value = size;
        return term.scale == SizeScale::Times ? value * term.k.dbl : value / term.k.dbl;
    }
    // With SizeScale::None the size passes through as it is and k is not read.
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

// A d operation keeps its result in double precision until the coordinate
// is stored; a single one rounds its operands and its result to single.
double AddTerm(double value, const MarkTerm& term, double scaled) {
    if (term.addDouble) return term.subtract ? value - scaled : value + scaled;
    // A value kept in double by an earlier d term is rounded to float here before a
    // single-precision step.
    const float a = static_cast<float>(value), b = static_cast<float>(scaled);
    return term.subtract ? a - b : a + b;
}

}  // namespace

float EvaluateMarkFormula(const Pen10MarkFormula& formula, float corner, const GlyphMetrics& letter,
                          const GlyphMetrics& mark) {
    // With termCount 0 the corner comes back unchanged, and termCount must not exceed the two term
    // slots.
    double value = corner;
    for (const auto& term : std::span(formula.terms).first(formula.termCount))
        value = AddTerm(value, term, ScaledSize(term, SizeOf(term.operand, letter, mark)));
    return static_cast<float>(value);
}

const Pen10MarkRow* FindMarkRowPen10(Placement placement, int code, int key) {
    // The first-letter row would give U+0626 the two dots of a plain yeh, so
    // that it reads as another letter: it takes the hamza of its middle form.
    if (placement == Placement::First && code == kYehWithHamza) placement = Placement::Middle;
    for (const auto& row : TableOf(placement))
        if (RowHolds(row, code, key)) return &row;
    return nullptr;
}

void PlaceMarkPen10(Letters& letter, Placement placement, float glyphScale) {
    const Pen10MarkRow* row = FindMarkRowPen10(placement, letter.m_code, letter.m_glyphKey);
    // Without a row the letter is left untouched, so mark fields it already had are neither set
    // nor cleared.
    if (!row) return;
    letter.m_markKind = row->kind;
    letter.m_markKey = row->markKey;
    letter.m_hasMark = true;
    // The mark's box is measured at glyphScale, and the formulas read it through MarkWidth and
    // MarkHeight.
    const GlyphMetrics mark = GetGlyphMetrics(row->markKey, glyphScale);
    letter.m_markX = EvaluateMarkFormula(row->x, letter.m_x, letter.m_metrics, mark);
    letter.m_markY = EvaluateMarkFormula(row->y, letter.m_y, letter.m_metrics, mark);
}

}  // namespace shaper
