#pragma once
// The kinds of statement the geometry rules of the metrics table are made
// of, each checked over the whole compiled-in table from one row of data.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/metrics/rule_rows.h"

namespace rules {

using Filter = std::function<bool(const Row&)>;
using Quantity = double (*)(const Row&);

// Keys, narrowed by what their names or constants say when a filter is given.
struct Selection {
    Keys keys;
    Filter filter = nullptr;
};
std::vector<const Row*> Select(const Selection& selection);

// How many selected rows keep a rule; how many rows the selection has, when stated.
struct CountRule {
    std::string what;
    Selection rows;
    Filter holds;
    int count;
    int total = -1;
};
void ExpectCounts(const std::vector<CountRule>& rules);

// Constants stated for named keys, each in its row's precision.
struct Pin {
    int key;
    Field field;
    const char* written;
};
struct PinSet {
    std::string what;
    std::vector<Pin> pins;
};
void ExpectPins(const std::vector<PinSet>& sets);

// A derived quantity of every selected row lies in a band, except in the
// listed rows, which have the stated values; the named rows reach the ends.
struct Band {
    std::string what;
    Selection rows;
    Quantity quantity;
    const char* lo;
    const char* hi;
    std::map<int, const char*> outside = {};
    int inside = -1;
    int total = -1;
    std::vector<int> loKeys = {};
    std::vector<int> hiKeys = {};
    bool outsideLiesOutside = false;
};
void ExpectBands(const std::vector<Band>& bands);

// The stored values of a field: all within the range, the ends reached, by
// the named keys (and by so many rows, when stated).
struct FieldRange {
    std::string what;
    Selection rows;
    Field field;
    const char* lo;
    std::vector<int> loKeys;
    const char* hi;
    std::vector<int> hiKeys;
    int loCount = -1;
    int hiCount = -1;
};
void ExpectRanges(const std::vector<FieldRange>& ranges);

// How many rows of a selection use each precision pattern, and the patterns of named keys.
struct PatternCount {
    std::string what;
    Selection rows;
    std::map<std::string, int> counts;
    std::map<std::string, std::vector<int>> keys = {};
};
void ExpectPatternCounts(const std::vector<PatternCount>& counts);

// exitY = Y + 0.2 with the stated Y, exactly.
struct ExitYBaseSet {
    std::string what;
    std::map<int, const char*> bases;
};
void ExpectExitYBases(const std::vector<ExitYBaseSet>& sets);

// A derived quantity of named keys, each near its stated value.
struct QuantityPins {
    std::string what;
    Quantity quantity;
    std::map<int, const char*> values;
};
void ExpectQuantities(const std::vector<QuantityPins>& sets);

// A relation between two rows, kept by so many of the listed pairs.
struct PairRule {
    std::string what;
    std::vector<std::pair<int, int>> pairs;
    std::function<bool(const Row&, const Row&)> holds;
    int count;
};
void ExpectPairs(const std::vector<PairRule>& rules);

// Derived quantities used by the rules.
inline double BoxWidth(const Row& r) { return r.v[BW]; }
inline double ExitX(const Row& r) { return r.v[EX]; }
inline double JoinHeight(const Row& r) { return r.v[BH] + r.v[EDY]; }
inline double RightGap(const Row& r) { return r.v[BW] - r.v[EX]; }
inline double ExitShare(const Row& r) { return r.v[EX] / r.v[BW]; }
// Y of exitY = Y + 0.2; NaN where exitY has no such form.
double ExitYBaseValue(const Row& r);

// The rows of the keys named.
std::vector<const Row*> Named(const std::vector<int>& keys);
// Keys listed one by one as ranges.
Keys KeysOf(const std::vector<int>& keys);

}  // namespace rules
