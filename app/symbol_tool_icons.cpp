/*
 * Builds a toolbar icon from a glyph's own image. The glyph's stored box is scaled to fit inside
 * the icon, less a 2-pixel margin on each side, keeping its proportions and centring it on a
 * transparent picture. InkedShapeIcon then turns the picture into the icon.
 */
#include "app/symbol_tool_icons.h"

#include <QImage>
#include <algorithm>

#include "app/command_icons.h"
#include "glyphs/glyph_set.h"
#include "metrics/glyph_metrics.h"
#include "platform/gfx/image.h"
#include "platform/gfx/qt/qimage_surface.h"

namespace {

// Pixels left free around the glyph.
constexpr float kMargin = 2.0f;
// The glyph's stored size: its metrics at scale 1.
constexpr float kStoredScale = 1.0f;

}  // namespace

QIcon SymbolToolIcon(const GlyphSet& glyphs, int glyphKey, QSize size) {
    const platform::gfx::Image* glyph = glyphs.GetGlyphImage(glyphKey);
    const GlyphMetrics stored = GetGlyphMetrics(glyphKey, kStoredScale);
    // Returns an empty icon when there is nothing to draw. The box test also keeps the divisions
    // below off zero.
    if (!glyph || !glyph->HasContent() || stored.boxWidth <= 0 || stored.boxHeight <= 0) return {};
    const float roomX = static_cast<float>(size.width()) - 2 * kMargin;
    const float roomY = static_cast<float>(size.height()) - 2 * kMargin;
    // The smaller scale keeps the whole glyph inside. For example, a 24 by 24 icon leaves 20 by 20
    // of room; a box of 40 by 10 gives fit = min(0.5, 2) = 0.5, so the glyph is drawn 20 by 5 at
    // (2, 9.5).
    const float fit = std::min(roomX / stored.boxWidth, roomY / stored.boxHeight);
    const float width = stored.boxWidth * fit;
    const float height = stored.boxHeight * fit;
    // Stays transparent outside the glyph's strokes.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    platform::gfx::QImageSurface surface(picture);
    glyph->Draw(surface, {(static_cast<float>(size.width()) - width) / 2,
                          (static_cast<float>(size.height()) - height) / 2, width, height});
    return InkedShapeIcon(picture);
}
