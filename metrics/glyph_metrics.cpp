#include "metrics/glyph_metrics.h"

#include "metrics/glyph_table.h"

namespace {

// The scale widened to double times the constant in double, rounded to single once.
float Scaled(float scale, const MetricConstant& constant) { return float(double(scale) * constant.Value()); }

}  // namespace

GlyphMetrics GetGlyphMetrics(int key, float scale) {
    GlyphMetrics metrics;
    const GlyphRow* row = FindGlyphRow(key);
    if (row == nullptr) return metrics;
    const auto& c = row->constants;
    metrics.boxWidth = Scaled(scale, c[0]);
    metrics.boxHeight = Scaled(scale, c[1]);
    metrics.entryDx = Scaled(scale, c[2]);
    metrics.entryDy = Scaled(scale, c[3]);
    metrics.exitX = Scaled(scale, c[4]);
    metrics.exitY = Scaled(scale, c[5]);
    return metrics;
}
