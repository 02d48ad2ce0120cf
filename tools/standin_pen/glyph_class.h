#pragma once
// What a glyph's name says it draws: the letter and its position in a piece,
// or the kind of sign (mark, digit, punctuation, symbol).

#include <string_view>

namespace standin_pen {

enum class Form { Isolated, Final, Medial, Initial, Sign };

enum class Letter {
    None,
    Ain, Alef, Be, Dal, Fe, Gaf, Ghaf, Heh, Hah, Kaf, Lam, Mim, Noon, Re, Sad, Sin, Tah, Waw, Ya, YaLong,
};

struct GlyphClass {
    Form form = Form::Sign;
    Letter letter = Letter::None;
    std::string_view signName;  // for signs: the name after "z_", "symbol" or "symbol_"
    // The neighbours the name was drawn for, where it names them: the letter
    // after an initial or medial form, the letter before a final or medial one.
    Letter before = Letter::None;
    Letter after = Letter::None;
};

// Reads a glyph name of either pen ("f10_" is skipped): position letter a, e,
// m or s, then the letter part, then context parts (an initial or medial
// form's next letter, then a medial form's letter before; a final form's
// letter before), each a letter part perhaps after its own position letter; "z_..." and "symbol..."
// name signs, and so does any name that fits no letter.
GlyphClass ClassifyGlyph(std::string_view name);

}  // namespace standin_pen
