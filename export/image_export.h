#pragma once
// The EMF and PNG exports: the placed glyphs of the chosen letters, each
// glyph's picture stretched from the export box onto an image of the size
// the export quality gives, then the image file's bytes.

#include <cstdint>
#include <vector>

#include "document/word.h"
#include "export/export_box.h"
#include "export/export_result.h"
#include "export/image_size.h"
#include "platform/gfx/bitmap.h"

class GlyphSet;

namespace exporter {

// An export's file bytes, or the message saying why there are none.
using ExportedFile = ExportResult<std::vector<uint8_t>>;

struct ImageRequest {
    LetterChoice choice = LetterChoice::Undeleted;
    ExportBox box;
    int quality = 0;
};

// A transparent 32-bit ARGB image with smoothed edges, as PNG; its glyphs
// drawn on the drawing workers, told and cancelled through `control` (a
// cancelled export fails).
ExportedFile ExportPng(const WordList& words, const ImageRequest& request, ImageTarget target,
                       const GlyphSet& glyphs, const platform::gfx::DrawingControl& control = {});
// An enhanced metafile of the glyphs' shapes, described as made by
// "Kelvasha3", in text mapping with a transparent background. Its frame
// follows the drawing, so the drawing is placed at the window's origin 0:
// readers that take the frame from the bounds show the same either way, and
// some place shapes wrongly under a moved window origin.
ExportedFile ExportEmf(const WordList& words, const ImageRequest& request, const GlyphSet& glyphs);

}  // namespace exporter
