/*
 * Checks the static name table and its two lookups. Each row's key is above the one before it and
 * its name is unique. Names use only lowercase letters, digits and '_', and exactly the rows from
 * kPen10FirstKey on carry the pen10 prefix. GlyphName gives null for a key with no row, and
 * GlyphFileBaseName gives an empty string for one.
 */
#include "glyphs/glyph_name_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(GlyphNameTable, HoldsEveryKeyOfBothPensInOrderWithDistinctNames) {
    std::set<std::string> names;
    int previous = 0;
    for (const auto& row : kGlyphNameTable) {
        // Strictly ascending keys also rule out duplicate keys.
        EXPECT_GT(row.key, previous);
        previous = row.key;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        bool pen10 = row.key >= kPen10FirstKey;
        EXPECT_EQ(std::string_view(row.name).starts_with(kPen10NamePrefix), pen10) << row.key;
        for (char c : std::string_view(row.name))
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') << row.name;
    }
    EXPECT_EQ(names.size(), 3084u);
}

TEST(GlyphNameTable, NamesAndFileNamesByKey) {
    struct Case {
        int key;
        const char* name;  // nullptr: no name
        const char* file;
    };
    const Case cases[] = {
        {1, "aain_1", "aain_1"},
        {10, "abe_1", "abe_1"},
        {11, "abe_10", "abe_10"},
        {1649, "symbol_virgul", "symbol_virgul"},
        {1650, "symbol1", "symbol1"},
        {1733, "sh_dal", "sh_dal"},
        {1750, "smim_edal", "smim_edal"},
        {3000, "f10_aain_01", "aain_01"},
        {4329, "f10_enter", "enter"},
        {4333, "f10_msinksh4", "msinksh4"},
        {0, nullptr, ""},
        {1751, nullptr, ""},
        {2999, nullptr, ""},
        {4334, nullptr, ""},
        {5555, nullptr, ""},
        {-1, nullptr, ""},
    };
    for (const Case& c : cases) {
        const char* name = GlyphName(c.key);
        if (c.name) {
            ASSERT_NE(name, nullptr) << c.key;
            EXPECT_STREQ(name, c.name);
        } else {
            EXPECT_EQ(name, nullptr) << c.key;
        }
        // For pen10 the file base name drops the "f10_" prefix, so key 3000 "f10_aain_01" is read
        // from aain_01; pen01 names are used whole.
        EXPECT_EQ(GlyphFileBaseName(c.key), c.file) << c.key;
    }
}
