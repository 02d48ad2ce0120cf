/*
 * Sorts a glyph name into a letter, its joining form and the letters beside it, or else into a
 * sign. ClassifyGlyph drops the pen-10 prefix, reads the form from the first character, matches
 * the letter part against kLetterParts in order, and hands the underscore-separated rest to
 * ReadNeighbours, which fills before and after by form. Names fitting no pattern become signs,
 * keeping the name less any sign prefix.
 */
#include "tools/standin_pen/glyph_class.h"

#include <array>
#include <utility>

namespace standin_pen {

namespace {

constexpr std::string_view kPen10Prefix = "f10_";

// Letter parts, longer ones before those they begin with ("he" before "h").
constexpr std::array<std::pair<std::string_view, Letter>, 19> kLetterParts{{
    {"alef", Letter::Alef}, {"ghaf", Letter::Ghaf}, {"noon", Letter::Noon}, {"ain", Letter::Ain},
    {"dal", Letter::Dal},   {"gaf", Letter::Gaf},   {"kaf", Letter::Kaf},   {"lam", Letter::Lam},
    {"mim", Letter::Mim},   {"sad", Letter::Sad},   {"sin", Letter::Sin},   {"waw", Letter::Waw},
    {"be", Letter::Be},     {"fe", Letter::Fe},     {"he", Letter::Hah},    {"re", Letter::Re},
    {"ta", Letter::Tah},    {"ya", Letter::Ya},     {"h", Letter::Heh},
}};

// Maps the position character to a form; on false the form is left as it was and the caller treats
// the name as a sign.
bool FormOf(char position, Form& form) {
    switch (position) {
    case 'a': form = Form::Isolated; return true;
    case 'e': form = Form::Final; return true;
    case 'm': form = Form::Medial; return true;
    case 's': form = Form::Initial; return true;
    default: return false;
    }
}

// A letter part, or the short group names of some contexts ("ka", "la").
Letter LetterOfPart(std::string_view part) {
    // First pass: the part begins with a full letter name, and "yalong…" gives YaLong rather than
    // Ya.
    for (const auto& [name, letter] : kLetterParts)
        if (part.starts_with(name)) return letter == Letter::Ya && part.starts_with("yalong") ? Letter::YaLong : letter;
    constexpr size_t kShortestGroupName = 2;
    // Second pass: the part is the start of a letter name and at least two characters long, so
    // "ka" gives Kaf while a lone "k" gives None.
    for (const auto& [name, letter] : kLetterParts)
        if (part.size() >= kShortestGroupName && name.starts_with(part)) return letter;
    return Letter::None;
}

// A context part: a letter part, or one after the position letter e or m
// ("elam", "mbe"); parts that name no letter ("ksh", numbers) give None.
Letter ContextLetter(std::string_view part) {
    if (const Letter letter = LetterOfPart(part); letter != Letter::None) return letter;
    // Drops a leading e or m: "elam" misses both passes, then "lam" gives Lam.
    if (part.size() > 1 && (part[0] == 'e' || part[0] == 'm')) return LetterOfPart(part.substr(1));
    return Letter::None;
}

// The name's context parts after the letter part, up to two.
std::pair<std::string_view, std::string_view> ContextParts(std::string_view rest) {
    // "elam_mbe_3" gives {"elam", "mbe"}; with no underscore the second part is empty.
    const size_t split = rest.find('_');
    if (split == std::string_view::npos) return {rest, {}};
    const std::string_view second = rest.substr(split + 1);
    return {rest.substr(0, split), second.substr(0, second.find('_'))};
}

void ReadNeighbours(std::string_view rest, GlyphClass& glyph) {
    const auto [first, second] = ContextParts(rest);
    // An initial form reads only the letter after it, a final only the letter before, a medial its
    // after from the first part and its before from the second; isolated forms keep None for both.
    switch (glyph.form) {
    case Form::Initial: glyph.after = ContextLetter(first); break;
    case Form::Medial:
        glyph.after = ContextLetter(first);
        glyph.before = ContextLetter(second);
        break;
    case Form::Final: glyph.before = ContextLetter(first); break;
    default: break;
    }
}

GlyphClass Sign(std::string_view name) {
    // "symbol_" is tried before "symbol" so that its underscore is dropped too.
    for (std::string_view prefix : {"z_", "symbol_", "symbol"}) {
        if (name.starts_with(prefix)) return {Form::Sign, Letter::None, name.substr(prefix.size())};
    }
    return {Form::Sign, Letter::None, name};
}

}  // namespace

GlyphClass ClassifyGlyph(std::string_view name) {
    if (name.starts_with(kPen10Prefix)) name.remove_prefix(kPen10Prefix.size());
    if (name.starts_with("z_") || name.starts_with("symbol")) return Sign(name);
    GlyphClass result;
    // Empty names and names whose first character is not a position letter fall to Sign.
    if (name.empty() || !FormOf(name[0], result.form)) return Sign(name);
    // With no underscore, find gives npos, and npos minus one still lets substr run to the end of
    // the name.
    const std::string_view firstPart = name.substr(1, name.find('_') - 1);
    const std::string_view rest = name.find('_') == std::string_view::npos ? "" : name.substr(name.find('_') + 1);
    for (const auto& [part, letter] : kLetterParts) {
        if (!firstPart.starts_with(part)) continue;
        result.letter = letter;
        // Ya followed by a "long…" part becomes YaLong, and its neighbours are left unread.
        if (letter == Letter::Ya && rest.starts_with("long")) {
            result.letter = Letter::YaLong;
            return result;
        }
        ReadNeighbours(rest, result);
        return result;
    }
    return Sign(name);
}

}  // namespace standin_pen
