/*
 * Builds, on first use, a table of Rows from the compiled-in glyph table: six constant values per
 * key, an S/D precision letter per field, and the glyph name split into stem, parts and trailing
 * number. Lookups by key and by name read that one table, and RowOf and KeyNamed record a gtest
 * failure and return a default instead of stopping. Written constants are evaluated by Written and
 * Term with float or double rounding as the notation says. Near and InBand compare with a
 * half-unit tolerance. ExitYBase, NearestToWrittenLessHalf and MillimetresCutOrRounded work in
 * whole decimal units so that no double rounding enters the comparison.
 */
#include "tests/metrics/rule_rows.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>

#include "glyphs/glyph_name_table.h"
#include "metrics/glyph_table.h"

namespace rules {

// 0.2 rounded to float, then widened; it is not equal to the double 0.2.
const double kSingle02 = double(0.2f);
// Units per millimetre at 96 to the inch, about 3.7795.
const double kMillimetre = 96 / 25.4;

namespace {

constexpr std::string_view kPen10Prefix = "f10_";

// Empty pieces are kept: "a__b" gives "a", "", "b", and empty text gives one empty piece. Letting
// i reach text.size() flushes the last piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// Empty text is rejected, so a trailing '_' is never read as a number.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Split always yields at least one piece, so front() is safe. "f10_a_b_3" gives stem "a", parts
// {"b"} and number 3. A name that is only a number stays the stem, because the number needs more
// than one piece.
void SplitName(Row& row) {
    std::string_view body = row.name;
    if (body.starts_with(kPen10Prefix)) body.remove_prefix(kPen10Prefix.size());
    std::vector<std::string> pieces = Split(body, '_');
    row.stem = pieces.front();
    if (pieces.size() > 1 && AllDigits(pieces.back())) {
        row.number = std::atoi(pieces.back().c_str());
        pieces.pop_back();
    }
    row.parts.assign(pieces.begin() + 1, pieces.end());
}

Row BuildRow(int key, const GlyphRow& stored) {
    Row row;
    row.key = key;
    // Fields are filled in Field order, BW to EY, so pattern[f] matches v[f].
    for (int f = 0; f < 6; ++f) {
        row.v[f] = stored.constants[f].Value();
        row.pattern += stored.constants[f].precision == Precision::Single ? 'S' : 'D';
    }
    // The name stays empty when GlyphName gives null. SplitName then leaves stem empty and parts
    // empty.
    if (const char* name = GlyphName(key)) row.name = name;
    SplitName(row);
    return row;
}

// byKey is indexed by the key itself, so slot 0 is never filled.
struct Table {
    std::vector<std::optional<Row>> byKey;
    std::map<std::string, int, std::less<>> keyByName;
};

const Table& TheTable() {
    // A function-local static is built once, on the first call, and shared by every lookup
    // afterwards.
    static const Table table = [] {
        Table t;
        t.byKey.resize(kGlyphKeySlots + 1);
        for (int key = 1; key <= kGlyphKeySlots; ++key) {
            if (const GlyphRow* stored = FindGlyphRow(key)) t.byKey[key] = BuildRow(key, *stored);
            // Names are indexed whether or not the key has a row, so a found name can still lead
            // RowOf to a failure. A repeated name keeps the later key.
            if (const char* name = GlyphName(key)) t.keyByName[name] = key;
        }
        return t;
    }();
    return table;
}

// Only spaces are trimmed.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// "single(d)" is always read as a float, whatever `single` says. For example, Term("single(0.2)",
// false) equals kSingle02. Any other term is read as a float or a double by the flag.
double Term(std::string_view term, bool single) {
    term = Trim(term);
    constexpr std::string_view kSingleOf = "single(";
    if (term.starts_with(kSingleOf) && term.ends_with(")"))
        return double(std::strtof(std::string(term.substr(kSingleOf.size(), term.size() - kSingleOf.size() - 1)).c_str(), nullptr));
    // strtof and strtod need a null-terminated string, so the view is copied.
    const std::string text(term);
    return single ? double(std::strtof(text.c_str(), nullptr)) : std::strtod(text.c_str(), nullptr);
}

// Thousandths to a decimal with three places: -1500 gives "-1.500" and -5 gives "-0.005". The sign
// is written separately because the integer part of -5 / 1000 would lose it.
std::string FormatMilli(long long milli) {
    const long long magnitude = std::llabs(milli);
    char text[48];
    std::snprintf(text, sizeof text, "%s%lld.%03lld", milli < 0 ? "-" : "", magnitude / 1000, magnitude % 1000);
    return text;
}

// No check is made for large n. Callers pass at most five.
long long Pow10(int n) {
    long long p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

}  // namespace

// to_chars without a precision gives the shortest fixed decimal that reads back exactly. Single
// fields are formatted as a float, so float 0.2 prints "0.2" and not its double expansion.
std::string Row::Text(Field f) const {
    char text[64];
    const auto result = Single(f) ? std::to_chars(text, text + sizeof text, float(v[f]), std::chars_format::fixed)
                                  : std::to_chars(text, text + sizeof text, v[f], std::chars_format::fixed);
    return std::string(text, result.ptr);
}

// "107.5" gives 1 and "328" gives 0.
int Row::Decimals(Field f) const {
    const std::string text = Text(f);
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : int(text.size() - point - 1);
}

bool Row::Is(Field f, std::string_view written) const { return v[f] == Written(written, Single(f)); }

// parts {"a", "b"} gives "a_b"; no parts gives "".
std::string Row::Rest() const {
    std::string rest;
    for (const auto& part : parts) rest += (rest.empty() ? "" : "_") + part;
    return rest;
}

const Row& RowOf(int key) {
    // A zeroed default row, so a failed lookup can still hand back a reference.
    static const Row kNone;
    const Table& table = TheTable();
    if (key < 1 || key > kGlyphKeySlots || !table.byKey[key]) {
        ADD_FAILURE() << "key " << key << " has no row";
        return kNone;
    }
    return *table.byKey[key];
}

// Rows come in the order the ranges are given. Overlapping ranges repeat rows, and keys without a
// row are skipped.
std::vector<const Row*> RowsOf(const Keys& keys) {
    const Table& table = TheTable();
    std::vector<const Row*> rows;
    for (auto [first, last] : keys)
        for (int key = first; key <= last; ++key)
            if (table.byKey[key]) rows.push_back(&*table.byKey[key]);
    return rows;
}

std::optional<int> FindKeyNamed(std::string_view name) {
    const Table& table = TheTable();
    // The transparent comparator std::less<> lets find take the string_view without building a
    // string.
    const auto found = table.keyByName.find(name);
    if (found == table.keyByName.end()) return std::nullopt;
    return found->second;
}

int KeyNamed(std::string_view name) {
    const auto key = FindKeyNamed(name);
    if (!key) ADD_FAILURE() << "no glyph named " << name;
    // Gives 0 on failure; RowOf(0) then adds a second failure and returns the default row.
    return key.value_or(0);
}

const Row& RowNamed(std::string_view name) { return RowOf(KeyNamed(name)); }

// "-(a + b)" negates its inside, read in double. Otherwise one spaced operator is split, " + "
// tried before " - ". Both operands are read in double and the result is rounded to float only
// when `single` is set, so "300 - 0.5" gives 299.5. "-0.5" has no spaced operator and goes
// straight to Term.
double Written(std::string_view written, bool single) {
    written = Trim(written);
    if (written.starts_with("-(") && written.ends_with(")")) return -Written(written.substr(2, written.size() - 3), false);
    for (std::string_view op : {" + ", " - "}) {
        const size_t at = written.find(op);
        if (at == std::string_view::npos) continue;
        const double left = Term(written.substr(0, at), false);
        const double right = Term(written.substr(at + op.size()), false);
        const double value = op == " + " ? left + right : left - right;
        return single ? double(float(value)) : value;
    }
    return Term(written, single);
}

// "107.5" gives 0.05, "328" gives 0.5 and "0.009" gives 0.0005.
double HalfUnit(std::string_view decimal) {
    const size_t point = decimal.find('.');
    const int places = point == std::string_view::npos ? 0 : int(decimal.size() - point - 1);
    return 0.5 / double(Pow10(places));
}

// The slack absorbs the rounding of a quantity formed from two constants.
constexpr double kSlack = 1e-9;

// Near(x, "3.78") accepts 3.775 to 3.785, plus the slack.
bool Near(double x, std::string_view decimal) {
    return std::fabs(x - Written(decimal, false)) <= HalfUnit(decimal) + kSlack;
}

// Each end is widened outward by half a unit of its own last digit, plus the slack.
bool InBand(double x, std::string_view lo, std::string_view hi) {
    return x >= Written(lo, false) - HalfUnit(lo) - kSlack && x <= Written(hi, false) + HalfUnit(hi) + kSlack;
}

// NaN is never whole; an infinity counts as whole because floor leaves it unchanged.
bool Whole(double x) { return x == std::floor(x); }
double Single(double x) { return double(float(x)); }

// Tries Y with d = 0 up to maxDecimals decimals, in steps of 10^(3-d) thousandths. For a single
// exitY of float(12.2), d = 0 gives llround(12.0) * 1000 = 12000; "12.200" read as a float equals
// v, so 12000 is returned.
std::optional<long long> ExitYBase(const Row& r, int maxDecimals) {
    const double v = r.v[EY];
    for (int d = 0; d <= maxDecimals; ++d) {
        const long long unit = Pow10(3 - d);
        if (r.Single(EY)) {
            const long long y = std::llround((v - 0.2) * double(Pow10(d))) * unit;
            if (double(std::strtof(FormatMilli(y + 200).c_str(), nullptr)) == v) return y;
            continue;
        }
        // In the double case, subtracting kSingle02 can round Y across a step. The nearest Y and
        // its two neighbours are therefore each tested by exact re-addition.
        const long long nearest = std::llround((v - kSingle02) * double(Pow10(d)));
        for (long long step : {0, 1, -1}) {
            const long long y = (nearest + step) * unit;
            if (std::strtod(FormatMilli(y).c_str(), nullptr) + kSingle02 == v) return y;
        }
    }
    // Nothing is returned when no Y up to maxDecimals decimals rebuilds v exactly.
    return std::nullopt;
}

// "12.25" gives 12250. A fourth decimal is rounded away.
long long Milli(std::string_view decimal) { return std::llround(Written(decimal, false) * 1000); }
double FromMilli(long long milli) { return double(milli) / 1000; }

// For example, 132.283 / 3.7795 is about 35.0, which gives 35.
long long NearestMillimetres(double x) { return std::llround(x / kMillimetre); }

namespace {

constexpr int kMaxPlaces = 5;

// A decimal of at most five places in units of 1e-5; nothing if it has more.
std::optional<long long> HundredThousandths(std::string_view text) {
    // The sign is removed first: atoll("-0") is 0, so "-0.5" would otherwise scale to +50000 and
    // not -50000.
    const bool negative = text.starts_with("-");
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    // With no point, substr(0, npos) below takes the whole text as the integer part.
    std::string fraction(point == std::string_view::npos ? "" : text.substr(point + 1));
    if (fraction.size() > size_t(kMaxPlaces)) return std::nullopt;
    fraction.resize(kMaxPlaces, '0');
    // "-12.25" gives 12 * 100000 + 25000 = 1225000, returned as -1225000.
    const long long scaled = std::atoll(std::string(text.substr(0, point)).c_str()) * Pow10(kMaxPlaces) + std::atoll(fraction.c_str());
    return negative ? -scaled : scaled;
}

}  // namespace

// The subtraction is done in 1e-5 units on the written text, so the result is the double nearest
// the written difference. For example, "300.25" gives 30025000 - 50000, then "299.75000", then
// strtod. A text with more than five decimals gives NaN.
double NearestToWrittenLessHalf(const Row& r, Field f) {
    const auto scaled = HundredThousandths(r.Text(f));
    if (!scaled) return std::numeric_limits<double>::quiet_NaN();
    const long long less = *scaled - Pow10(kMaxPlaces) / 2;
    const long long magnitude = std::llabs(less);
    char text[48];
    std::snprintf(text, sizeof text, "%s%lld.%05lld", less < 0 ? "-" : "", magnitude / Pow10(kMaxPlaces), magnitude % Pow10(kMaxPlaces));
    return std::strtod(text, nullptr);
}

bool MillimetresCutOrRounded(std::string_view text, long long n, int maxDecimals) {
    // The text in 1e-5 units against n x 480/127 cut or rounded at d decimals.
    const auto written = HundredThousandths(text);
    if (!written) return false;
    const long long scaled = *written;
    for (int d = 0; d <= maxDecimals; ++d) {
        const long long step = Pow10(kMaxPlaces - d);
        // Numbers of decimals shorter than the text's own are skipped, since the text has digits
        // beyond them.
        if (scaled % step != 0) continue;
        // n millimetres are n * 96 / 25.4 = n * 480 / 127 units. For n = 35 and d = 3, exact =
        // 16800000; cut = 132283 with remainder 59, and 118 is not over 127, so rounded is also
        // 132283 and "132.283" matches. Because 127 is odd, no remainder is ever an exact half.
        const long long exact = n * 480 * Pow10(d);
        const long long cut = exact / 127;
        const long long rounded = cut + (2 * (exact % 127) > 127 ? 1 : 0);
        if (scaled / step == cut || scaled / step == rounded) return true;
    }
    return false;
}

}  // namespace rules
