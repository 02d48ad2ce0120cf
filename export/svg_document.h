#pragma once
// The SVG export: every exported letter and mark becomes a path element
// whose outline is copied out of the glyphs' path text, translated to the
// glyph box's corner and scaled by its glyph scale, in a document as wide
// and high as the canvas. Numbers are written the same in every locale.

#include <string>
#include <string_view>

#include "document/word.h"
#include "export/export_box.h"
#include "export/export_result.h"
#include "platform/base/geometry.h"

class GlyphSet;

namespace exporter {

// The document, or the error of a path text that can no longer be read.
ExportResult<std::string> BuildSvgDocument(const WordList& words, LetterChoice choice, platform::Size canvas,
                                               const GlyphSet& glyphs);

}  // namespace exporter
