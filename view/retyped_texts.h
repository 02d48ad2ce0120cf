#pragma once
// The texts of the retyped letters as Edit Word shows them, and how an
// edited text falls to them. Texts typed apart come back apart: each after a
// line break, besides the one that the text before it may end with. An edit
// of some texts leaves the others as they are; an edit that takes out the
// line break between two texts makes them one.

#include <string>
#include <vector>

#include "view/retyped_letters.h"

struct ShownTexts {
    struct Span {
        size_t firstLetter, endLetter;  // its letters in Retyped::letters
        size_t begin, end;              // its characters in `text`
    };
    std::u16string text;
    std::vector<Span> texts;  // in order, at least one unless no letter is retyped
};

ShownTexts ShowTexts(const Retyped& retyped);

// A part of an edited text and the shown texts [firstText, endText) that it
// takes the place of.
struct EditedPart {
    size_t firstText, endText;
    std::u16string text;
    bool changed;  // other than the one text it stands for
};

// Splits `edited` where it keeps the line breaks between the texts of
// `shown`: where a line of `edited` stands for the line before or after one
// (line_match.h), so that each text changed is laid out on its own, however
// many are changed. A line break between texts whose lines around it the
// edit changed into another number of lines joins them.
std::vector<EditedPart> SplitEdited(const ShownTexts& shown, const std::u16string& edited);
