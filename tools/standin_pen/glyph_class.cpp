#include "tools/standin_pen/glyph_class.h"

#include <array>
#include <utility>

namespace standin_pen {

namespace {

constexpr std::string_view kPen10Prefix = "f10_";
constexpr std::string_view kStretchMark = "ksh";

// Letter parts, longer ones before those they begin with ("he" before "h").
constexpr std::array<std::pair<std::string_view, Letter>, 19> kLetterParts{{
    {"alef", Letter::Alef}, {"ghaf", Letter::Ghaf}, {"noon", Letter::Noon}, {"ain", Letter::Ain},
    {"dal", Letter::Dal},   {"gaf", Letter::Gaf},   {"kaf", Letter::Kaf},   {"lam", Letter::Lam},
    {"mim", Letter::Mim},   {"sad", Letter::Sad},   {"sin", Letter::Sin},   {"waw", Letter::Waw},
    {"be", Letter::Be},     {"fe", Letter::Fe},     {"he", Letter::Hah},    {"re", Letter::Re},
    {"ta", Letter::Tah},    {"ya", Letter::Ya},     {"h", Letter::Heh},
}};

bool FormOf(char position, Form& form) {
    switch (position) {
    case 'a': form = Form::Isolated; return true;
    case 'e': form = Form::Final; return true;
    case 'm': form = Form::Medial; return true;
    case 's': form = Form::Initial; return true;
    default: return false;
    }
}

GlyphClass Sign(std::string_view name) {
    for (std::string_view prefix : {"z_", "symbol_", "symbol"}) {
        if (name.starts_with(prefix)) return {Form::Sign, Letter::None, false, name.substr(prefix.size())};
    }
    return {Form::Sign, Letter::None, false, name};
}

}  // namespace

GlyphClass ClassifyGlyph(std::string_view name) {
    if (name.starts_with(kPen10Prefix)) name.remove_prefix(kPen10Prefix.size());
    if (name.starts_with("z_") || name.starts_with("symbol")) return Sign(name);
    GlyphClass result;
    if (name.empty() || !FormOf(name[0], result.form)) return Sign(name);
    const std::string_view firstPart = name.substr(1, name.find('_') - 1);
    const std::string_view rest = name.find('_') == std::string_view::npos ? "" : name.substr(name.find('_') + 1);
    for (const auto& [part, letter] : kLetterParts) {
        if (!firstPart.starts_with(part)) continue;
        result.letter = letter;
        result.stretched = name.find(kStretchMark) != std::string_view::npos;
        if (letter == Letter::Ya && rest.starts_with("long")) result.letter = Letter::YaLong;
        return result;
    }
    return Sign(name);
}

}  // namespace standin_pen
