#pragma once
// The compiled-in metrics table as the rule tests read it: each row with its
// six constants, precision pattern and glyph name split into its parts, plus
// the exact comparisons the rules are stated in.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rules {

enum Field { BW, BH, EDX, EDY, EX, EY };

struct Row {
    int key = 0;
    double v[6] = {};
    std::string pattern;             // six letters, S single, D double
    std::string name;                // glyph name; empty for the pen-01 line break
    std::string stem;                // the name without "f10_" up to its first '_'
    std::vector<std::string> parts;  // the components after the stem, less a trailing number
    int number = 0;                  // the trailing variant number, 0 if none

    bool Single(Field f) const { return pattern[f] == 'S'; }
    // The shortest decimal that reads back as the constant in its precision.
    std::string Text(Field f) const;
    int Decimals(Field f) const;
    // Whether the constant is the written value taken in the field's precision.
    bool Is(Field f, std::string_view written) const;
    std::string Part(size_t i) const { return i < parts.size() ? parts[i] : std::string(); }
    // The components after the stem joined again by '_'.
    std::string Rest() const;
};

// Glyph keys as inclusive ranges.
using Keys = std::vector<std::pair<int, int>>;

const Row& RowOf(int key);
// The rows of the keys that have one, in key order.
std::vector<const Row*> RowsOf(const Keys& keys);
// The key whose glyph name is `name`; fails the test and gives 0 if there is none.
int KeyNamed(std::string_view name);
const Row& RowNamed(std::string_view name);
// The key whose glyph name is `name`, if there is one.
std::optional<int> FindKeyNamed(std::string_view name);

// A written constant evaluated as the pens' notation reads it: a decimal is
// the double nearest to it (the single nearest in a single-precision
// position); single(d) is the single nearest d; "a + b", "a - b" and
// "-(a + b)" are evaluated in double precision.
double Written(std::string_view written, bool single);
// Half a unit of the last decimal written.
double HalfUnit(std::string_view decimal);
// A derived quantity compared with a written decimal to half a unit of its last digit.
bool Near(double x, std::string_view decimal);
bool InBand(double x, std::string_view lo, std::string_view hi);

bool Whole(double x);
double Single(double x);
extern const double kSingle02;  // single(0.2) widened to double

// exitY written as Y + 0.2: single(Y + 0.2) for a single constant, Y +
// single(0.2) for a double; Y in thousandths, with at most `maxDecimals`.
std::optional<long long> ExitYBase(const Row& r, int maxDecimals = 2);
// A decimal of at most three places in thousandths.
long long Milli(std::string_view decimal);
double FromMilli(long long milli);

// One millimetre at 96 units to the inch, 96/25.4.
extern const double kMillimetre;
long long NearestMillimetres(double x);
// The double nearest to the written decimal of a field less 0.5, the
// difference worked on the decimals.
double NearestToWrittenLessHalf(const Row& r, Field f);
// Whether the written text of a constant is n millimetres cut or rounded at
// some number of decimals up to `maxDecimals`.
bool MillimetresCutOrRounded(std::string_view text, long long n, int maxDecimals);

}  // namespace rules
