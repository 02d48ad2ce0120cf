/*
 * Builds the SVG export as one string. It writes a header sized to the canvas, then one path
 * element per placed glyph, using the outline text that GlyphSet::PathPiece gives for the glyph's
 * name, then closes the group and the document. The path text is checked first, so an unreadable
 * one fails before anything is built. A piece that cannot be read later throws away the partial
 * document.
 */
#include "export/svg_document.h"

#include <charconv>
#include <cmath>

#include "export/placed_glyphs.h"
#include "glyphs/glyph_set.h"

namespace exporter {

namespace {

// Six decimals is the precision that "%f" uses by default.
constexpr int kDecimals = 6;

constexpr std::string_view kDocumentStart = "<svg xmlns = 'http://www.w3.org/2000/svg' width = '";
constexpr std::string_view kHeight = "' height = '";
constexpr std::string_view kGroupStart = "'>\n<g transform = \"scale(1)\" >";
constexpr std::string_view kDocumentEnd = "</g>\n</svg>";
constexpr std::string_view kElementStart = " <path fill=\"#000000\" ";
constexpr std::string_view kTranslate = " transform=\"translate(";
constexpr std::string_view kScale = ") scale(";
constexpr std::string_view kElementClose = ") \"></path>";

// A glyph placed by a damaged file at a position or scale that is not a number writes nothing.
bool IsWritable(const PlacedGlyph& glyph) {
    return std::isfinite(glyph.x) && std::isfinite(glyph.y) && std::isfinite(glyph.scale);
}

// The value as C's "%f" prints it in the classic locale.
std::string Fixed(float value) {
    char buffer[400];  // the longest double in fixed notation with six decimals fits
    // Fixed notation with a given precision ignores the locale, so 1.5f always prints as
    // "1.500000".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, kDecimals);
    return std::string(buffer, end.ptr);
}

// For x 12, y 3.5 and scale 0.25 this appends the piece followed by
// transform="translate(12.000000, 3.500000) scale(0.250000) ".
void AppendElement(std::string& body, std::string_view piece, const PlacedGlyph& glyph) {
    body += kElementStart;
    body += piece;
    body += kTranslate;
    body += Fixed(glyph.x);
    body += ", ";
    body += Fixed(glyph.y);
    body += kScale;
    body += Fixed(glyph.scale);
    body += kElementClose;
}

}  // namespace

ExportResult<std::string> BuildSvgDocument(const WordList& words, LetterChoice choice, platform::Size canvas,
                                               const GlyphSet& glyphs) {
    const platform::Result<std::string_view> pathText = glyphs.PathText();
    if (!pathText.ok()) return pathText.error();
    std::string document(kDocumentStart);
    // std::to_string of an integer writes no grouping or locale marks.
    document += std::to_string(canvas.cx);
    document += kHeight;
    document += std::to_string(canvas.cy);
    document += kGroupStart;
    for (const PlacedGlyph& glyph : PlaceGlyphs(words, choice)) {
        const std::string* name = glyphs.GetGlyphName(glyph.key);
        // Glyphs with no name, or with a non-finite position or scale, are skipped without failing
        // the export.
        if (!name || !IsWritable(glyph)) continue;
        const platform::Result<std::string_view> piece = glyphs.PathPiece(*name);
        // One unreadable piece fails the whole export.
        if (!piece.ok()) return piece.error();
        // An empty piece writes no element at all.
        if (!piece->empty()) AppendElement(document, *piece, glyph);
    }
    document += kDocumentEnd;
    return document;
}

}  // namespace exporter
