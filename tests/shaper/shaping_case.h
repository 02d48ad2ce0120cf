#pragma once
// One line of a shaping test file: a text in, the layout out.
//
// A file holds directives and cases:
//   %fields F1 F2 ...   what each letter prints, joined by '/'
//   %run R1 R2 ...      what the run prints after " ; ", as name=value
//   OPTIONS CODES => EXPECTED
// CODES are hexadecimal UTF-16 code units; CODE=KEY gives the letter that
// key instead of the chosen one (the whole line is then laid out with the
// given keys, pen 01 only). OPTIONS are pen=P (the pen named P, "01"
// without it), scale=S (the glyph scale before the letter size is read),
// size=N (a letter-size selector on entry N; none without it) and pieces=N
// (empty pieces already in the word list). EXPECTED lists the new
// pieces separated by " | ", their letters by spaces.

#include <optional>
#include <string>
#include <vector>

struct ShapingCase {
    std::u16string text;
    std::vector<std::optional<int>> givenKeys;  // per kept code unit of the text
    bool keysGiven = false;
    std::string pen = "01";
    float scale = 0.04f;
    int existingPieces = 0;
    std::optional<int> letterSizeIndex;
    std::string expected;
};

struct ShapingFormat {
    std::vector<std::string> letterFields;
    std::vector<std::string> runFields;
};

// Parses a case line; returns an error message or an empty string.
std::string ParseShapingCase(const std::string& line, ShapingCase& out);

// Shapes the case and prints what the format asks for, as EXPECTED reads.
std::string ShapeAndPrint(const ShapingCase& c, const ShapingFormat& format);
