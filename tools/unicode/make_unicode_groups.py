#!/usr/bin/env python3
"""Writes shaper/unicode_groups.generated.h: the code points of the general
categories that the shaper treats apart (controls, format characters,
separators, punctuation and symbols, nonspacing and enclosing marks), as
ranges, from the Unicode Character Database that Python's unicodedata holds.

Run from the project's root: python3 tools/unicode/make_unicode_groups.py
"""

import unicodedata

import shaper_table

OUTPUT = "shaper/unicode_groups.generated.h"
LAST_CODE_POINT = 0x10FFFF


def group_of(code_point):
    category = unicodedata.category(chr(code_point))
    if category == "Cc":
        return "Control"
    if category == "Cf":
        return "Format"
    if category[0] == "Z":
        return "Separator"
    if category[0] in "PS":
        return "PunctuationOrSymbol"
    if category in ("Mn", "Me"):
        return "Mark"
    return None


def ranges():
    found = []
    for code_point in range(LAST_CODE_POINT + 1):
        group = group_of(code_point)
        if group is None:
            continue
        if found and found[-1][2] == group and found[-1][1] == code_point - 1:
            found[-1][1] = code_point
        else:
            found.append([code_point, code_point, group])
    return found


def main():
    rows = ranges()
    about = ("%d ranges of code points whose general category is Cc (controls), Cf (format characters), Z* "
             "(separators), P* and S* (punctuation and symbols), or Mn and Me (nonspacing and enclosing marks); every "
             "other code point is in none. tests/shaper/unicode_groups_test.cpp checks every code point against Qt's "
             "QChar::category. shaper/unicode_groups.h includes it after the types it uses." % len(rows))
    declaration = [
        "// First, last, group; sorted, not overlapping.",
        "inline constexpr std::array<UnicodeGroupRange, %d> kUnicodeGroupRanges = {{" % len(rows),
    ]
    table = ["    {0x%04X, 0x%04X, UnicodeGroup::%s}," % (first, last, group) for first, last, group in rows]
    shaper_table.write(OUTPUT, "tools/unicode/make_unicode_groups.py", about, declaration, table, "ranges")


if __name__ == "__main__":
    main()
