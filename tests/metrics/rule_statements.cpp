/*
 * Runs each kind of statement that the header declares. Every Expect function walks its list and
 * selects rows through Select, which takes the key ranges and then the optional filter. It records
 * non-fatal gtest expectations tagged with the statement's `what`, so one broken statement does
 * not hide the rest. Counts left at -1 are not checked. Stated ends and values are written
 * decimals, read through Written, Near or AtEnd. ExpectRanges uses an assertion for an empty
 * selection, which returns from the function and leaves the later ranges unchecked.
 */
#include "tests/metrics/rule_statements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace rules {

namespace {

// Indexed by Field, in the enum's order BW to EY.
const char* const kFieldNames[] = {"boxWidth", "boxHeight", "entryDx", "entryDy", "exitX", "exitY"};

// The end is read both as a double and as a float, so "0.2" matches both 0.2 and kSingle02.
bool AtEnd(const Row& r, Field f, const char* end) { return r.v[f] == Written(end, false) || r.v[f] == Written(end, true); }

}  // namespace

std::vector<const Row*> Select(const Selection& selection) {
    std::vector<const Row*> rows = RowsOf(selection.keys);
    // With no filter every row is kept; erase_if keeps the order of the rest.
    if (selection.filter) std::erase_if(rows, [&](const Row* r) { return !selection.filter(*r); });
    return rows;
}

void ExpectCounts(const std::vector<CountRule>& rules) {
    for (const auto& rule : rules) {
        const auto rows = Select(rule.rows);
        int n = 0;
        // The bool result adds 0 or 1.
        for (const Row* r : rows) n += rule.holds(*r);
        EXPECT_EQ(n, rule.count) << rule.what;
        if (rule.total >= 0) {
            EXPECT_EQ(int(rows.size()), rule.total) << rule.what << ": rows";
        }
    }
}

void ExpectPins(const std::vector<PinSet>& sets) {
    for (const auto& set : sets)
        for (const auto& pin : set.pins) {
            // A key without a row adds a failure, and its pins are then compared against the
            // zeroed default row.
            const Row& r = RowOf(pin.key);
            EXPECT_TRUE(r.Is(pin.field, pin.written))
                << set.what << ": key " << pin.key << " " << kFieldNames[pin.field] << " = " << r.Text(pin.field) << ", stated "
                << pin.written;
        }
}

// Every selected row must lie in the band unless it is listed in `outside`. A listed row must
// instead be Near its stated value, and must lie outside the band when outsideLiesOutside is set.
void ExpectBands(const std::vector<Band>& bands) {
    for (const auto& band : bands) {
        const auto rows = Select(band.rows);
        EXPECT_FALSE(rows.empty()) << band.what;
        int inside = 0;
        for (const Row* r : rows) {
            const double x = band.quantity(*r);
            const bool in = InBand(x, band.lo, band.hi);
            // Counted before the listing check, so listed rows that fall in the band count as
            // inside too.
            inside += in;
            const auto listed = band.outside.find(r->key);
            if (listed == band.outside.end()) {
                EXPECT_TRUE(in) << band.what << ": key " << r->key << " " << r->name << " gives " << x << ", outside "
                                << band.lo << " to " << band.hi;
                continue;
            }
            EXPECT_TRUE(Near(x, listed->second)) << band.what << ": key " << r->key << " gives " << x << ", stated " << listed->second;
            if (band.outsideLiesOutside) {
                EXPECT_FALSE(in) << band.what << ": key " << r->key << " is listed outside the band";
            }
        }
        // A listed key missing from the selection fails, so a listing cannot outlive its row.
        for (const auto& listed : band.outside) {
            const auto key = listed.first;
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row* r) { return r->key == key; }))
                << band.what << ": listed key " << key << " is not among the rows";
        }
        if (band.inside >= 0) {
            EXPECT_EQ(inside, band.inside) << band.what << ": rows within the band";
        }
        if (band.total >= 0) {
            EXPECT_EQ(int(rows.size()), band.total) << band.what << ": rows";
        }
        for (int key : band.loKeys) {
            // The end keys are checked with Near, which allows half a unit of the end's last
            // digit, and not with exact equality.
            EXPECT_TRUE(Near(band.quantity(RowOf(key)), band.lo)) << band.what << ": key " << key << " at " << band.lo;
        }
        for (int key : band.hiKeys) {
            EXPECT_TRUE(Near(band.quantity(RowOf(key)), band.hi)) << band.what << ": key " << key << " at " << band.hi;
        }
    }
}

void ExpectRanges(const std::vector<FieldRange>& ranges) {
    for (const auto& range : ranges) {
        const auto rows = Select(range.rows);
        ASSERT_FALSE(rows.empty()) << range.what;
        // lo is the lesser and hi the greater of the double and float readings, so a value stored
        // in either precision passes the bounds.
        const double lo = std::min(Written(range.lo, false), Written(range.lo, true));
        const double hi = std::max(Written(range.hi, false), Written(range.hi, true));
        const Field f = range.field;
        // Start at +infinity and -infinity so that the first row sets both.
        double least = std::numeric_limits<double>::infinity(), greatest = -least;
        int atLo = 0, atHi = 0;
        for (const Row* r : rows) {
            EXPECT_TRUE(r->v[f] >= lo && r->v[f] <= hi)
                << range.what << ": key " << r->key << " " << r->name << " = " << r->Text(f) << ", outside " << range.lo << " to " << range.hi;
            least = std::min(least, r->v[f]);
            greatest = std::max(greatest, r->v[f]);
            atLo += AtEnd(*r, f, range.lo);
            atHi += AtEnd(*r, f, range.hi);
        }
        // The least and greatest values must equal the stated ends exactly, so a range wider than
        // the data fails.
        EXPECT_TRUE(least == Written(range.lo, false) || least == Written(range.lo, true)) << range.what << ": least " << least;
        EXPECT_TRUE(greatest == Written(range.hi, false) || greatest == Written(range.hi, true)) << range.what << ": greatest " << greatest;
        for (int key : range.loKeys) {
            EXPECT_TRUE(AtEnd(RowOf(key), f, range.lo)) << range.what << ": key " << key << " at " << range.lo;
        }
        for (int key : range.hiKeys) {
            EXPECT_TRUE(AtEnd(RowOf(key), f, range.hi)) << range.what << ": key " << key << " at " << range.hi;
        }
        if (range.loCount >= 0) {
            EXPECT_EQ(atLo, range.loCount) << range.what << ": rows at " << range.lo;
        }
        if (range.hiCount >= 0) {
            EXPECT_EQ(atHi, range.hiCount) << range.what << ": rows at " << range.hi;
        }
    }
}

void ExpectPatternCounts(const std::vector<PatternCount>& counts) {
    for (const auto& pc : counts) {
        std::map<std::string, int> got;
        for (const Row* r : Select(pc.rows)) ++got[r->pattern];
        // Map equality also fails on any pattern that appears but is not listed.
        EXPECT_EQ(got, pc.counts) << pc.what;
        for (const auto& [pattern, keys] : pc.keys)
            for (int key : keys) {
                EXPECT_EQ(RowOf(key).pattern, pattern) << pc.what << ": key " << key;
            }
    }
}

void ExpectExitYBases(const std::vector<ExitYBaseSet>& sets) {
    for (const auto& set : sets)
        for (const auto& [key, base] : set.bases) {
            // Uses the default of at most two decimals for Y; no form at all fails the
            // expectation.
            const auto y = ExitYBase(RowOf(key));
            EXPECT_TRUE(y && *y == Milli(base)) << set.what << ": key " << key << " exitY " << RowOf(key).Text(EY) << ", stated "
                                                << base << " + 0.2";
        }
}

void ExpectQuantities(const std::vector<QuantityPins>& sets) {
    for (const auto& set : sets) {
        for (const auto& [key, value] : set.values) {
            const double x = set.quantity(RowOf(key));
            EXPECT_TRUE(Near(x, value)) << set.what << ": key " << key << " gives " << x << ", stated " << value;
        }
    }
}

void ExpectPairs(const std::vector<PairRule>& rules) {
    for (const auto& rule : rules) {
        int n = 0;
        // Both rows are fetched through RowOf, so a missing key adds a failure and is compared as
        // the default row.
        for (auto [a, b] : rule.pairs) n += rule.holds(RowOf(a), RowOf(b));
        EXPECT_EQ(n, rule.count) << rule.what;
    }
}

double ExitYBaseValue(const Row& r) {
    const auto y = ExitYBase(r);
    // NaN makes Near and InBand false, so a row without the Y + 0.2 form fails any band or pin on
    // this quantity.
    return y ? FromMilli(*y) : std::numeric_limits<double>::quiet_NaN();
}

std::vector<const Row*> Named(const std::vector<int>& keys) {
    std::vector<const Row*> rows;
    // Rows come in the listed order.
    for (int key : keys) rows.push_back(&RowOf(key));
    return rows;
}

// {4260, 4261} gives {{4260, 4260}, {4261, 4261}}, and RowsOf then keeps the list order.
Keys KeysOf(const std::vector<int>& keys) {
    Keys ranges;
    for (int key : keys) ranges.emplace_back(key, key);
    return ranges;
}

}  // namespace rules
