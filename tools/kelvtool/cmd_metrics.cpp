// metrics: the compiled-in glyph metrics table, one line per glyph key with a row.

#include <cstdio>
#include <string>

#include "metrics/glyph_table.h"
#include "platform/base/decimal.h"
#include "tools/kelvtool/commands.h"

using platform::ShortestDecimal;

namespace {

std::string ConstantText(const MetricConstant& c) {
    return c.precision == Precision::Single ? ShortestDecimal(c.single) : ShortestDecimal(c.wide);
}

// key, the six constants as shortest decimals in their precision, and the
// precision pattern (S or D per field).
std::string RowLine(const GlyphRow& row) {
    std::string line = std::to_string(row.key);
    std::string pattern;
    for (const auto& c : row.constants) {
        line += "\t" + ConstantText(c);
        pattern += c.precision == Precision::Single ? 'S' : 'D';
    }
    return line + "\t" + pattern;
}

}  // namespace

int RunMetrics(const Args& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: kelvtool metrics\n");
        return 2;
    }
    for (int key = 1; key <= kGlyphKeySlots; ++key)
        if (const GlyphRow* row = FindGlyphRow(key)) std::printf("%s\n", RowLine(*row).c_str());
    return 0;
}
