// The rows written out in full, constant by constant and with their
// precision pattern, and what holds of every row of the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "metrics/glyph_table.h"
#include "tests/metrics/rule_statements.h"

namespace {

using namespace rules;

struct TellingRow {
    int key;
    const char* pattern;
    const char* constants[6];
};

const TellingRow kTellingRows[] = {
#include "tests/metrics/telling_rows.generated.inc"
};

// mta_ksh_tasin_6's exitX is written 1647.65, which puts its exit point
// outside its box and breaks its sinksh partner's spacing; the table holds
// 1547.65, which keeps both rules.
constexpr int kOpenExitX = 1093;

TEST(GlyphTellingRows, EveryWrittenRowIsStoredAsWritten) {
    EXPECT_EQ(std::size(kTellingRows), 125u);
    for (const auto& t : kTellingRows) {
        const Row& r = RowOf(t.key);
        EXPECT_EQ(r.pattern, t.pattern) << "key " << t.key;
        for (int f = 0; f < 6; ++f) {
            const bool open = t.key == kOpenExitX && f == EX;
            EXPECT_TRUE(open ? r.Is(EX, "1647.65") || r.Is(EX, "1547.65") : r.Is(Field(f), t.constants[f]))
                << "key " << t.key << " field " << f << ": stored " << r.Text(Field(f)) << ", written " << t.constants[f];
        }
    }
}

TEST(GlyphTellingRows, NoRowIsAllZerosNorHoldsANegativeZero) {
    for (const Row* r : RowsOf({{1, kGlyphKeySlots}})) {
        EXPECT_FALSE(std::all_of(r->v, r->v + 6, [](double x) { return x == 0; })) << "key " << r->key;
        EXPECT_TRUE(std::none_of(r->v, r->v + 6, [](double x) { return std::bit_cast<uint64_t>(x) == std::bit_cast<uint64_t>(-0.0); }))
            << "key " << r->key;
    }
}

}  // namespace
