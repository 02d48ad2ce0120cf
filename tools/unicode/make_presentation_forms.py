#!/usr/bin/env python3
"""Writes shaper/presentation_forms.generated.h: each Arabic presentation
form (U+FB50 to U+FDFF, U+FE70 to U+FEFF) that stands for other characters,
with those characters: its compatibility decomposition composed again (NFKC
of the form alone), from the Unicode Character Database that Python's
unicodedata holds.

Run from the project's root: python3 tools/unicode/make_presentation_forms.py
"""

import unicodedata

import shaper_table

OUTPUT = "shaper/presentation_forms.generated.h"
BLOCKS = [(0xFB50, 0xFDFF), (0xFE70, 0xFEFF)]


def forms():
    found = []
    for first, last in BLOCKS:
        for code_point in range(first, last + 1):
            form = chr(code_point)
            letters = unicodedata.normalize("NFKC", form)
            if letters != form:
                found.append((code_point, letters, unicodedata.name(form)))
    return found


def literal(text):
    return 'u"' + "".join("\\u%04X" % ord(c) for c in text) + '"'


def main():
    rows = forms()
    about = ("The %d Arabic presentation forms (U+FB50 to U+FDFF, U+FE70 to U+FEFF) that stand for other characters, "
             "each with them: its compatibility decomposition composed again (NFKC of the form alone). Every other "
             "code point of the two blocks stands for itself. tests/shaper/presentation_forms_test.cpp checks every "
             "code point of the blocks against Qt's QString::normalized. shaper/presentation_forms.h includes it "
             "after the type it uses." % len(rows))
    declaration = [
        "// Form, the characters it stands for; sorted by form.",
        "inline constexpr std::array<PresentationForm, %d> kPresentationForms = {{" % len(rows),
    ]
    table = ["    {0x%04X, %s},  // %s" % (code_point, literal(letters), name) for code_point, letters, name in rows]
    shaper_table.write(OUTPUT, "tools/unicode/make_presentation_forms.py", about, declaration, table, "forms")


if __name__ == "__main__":
    main()
