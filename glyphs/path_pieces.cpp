#include "glyphs/path_pieces.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view kOutlineStart = " d=\"";
constexpr std::string_view kOutlineEnd = "z \"";
constexpr char kQuote = '"';
constexpr char kElementEnd = '>';
constexpr std::string_view kMarkup = "<>&";
constexpr std::string_view kQuoteOrElementEnd = "\">";

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the quoted name stands whole, searching from the start; npos when nowhere.
size_t FindWholeName(std::string_view text, std::string_view quotedName) {
    for (size_t at = text.find(quotedName); at != std::string_view::npos; at = text.find(quotedName, at + 1)) {
        const size_t after = at + quotedName.size();
        if (after == text.size() || !IsNameCharacter(text[after])) return at;
    }
    return std::string_view::npos;
}

// The outline attribute that starts at `start`, up to the next double quote
// after its own; empty unless it ends as an outline does and holds no markup.
std::string_view OutlineAt(std::string_view text, size_t start) {
    const size_t closingQuote = text.find(kQuote, start + kOutlineStart.size());
    if (closingQuote == std::string_view::npos) return {};
    const std::string_view piece = text.substr(start, closingQuote + 1 - start);
    if (!piece.ends_with(kOutlineEnd) || piece.find_first_of(kMarkup) != std::string_view::npos) return {};
    return piece;
}

// The name that follows the double quote at `quote`: its longest run of name characters.
std::string_view NameAfter(std::string_view text, size_t quote) {
    const auto begin = text.begin() + quote + 1;
    return {begin, std::find_if_not(begin, text.end(), IsNameCharacter)};
}

}  // namespace

std::string_view FindPathPiece(std::string_view pathText, std::string_view quotedName) {
    if (quotedName.size() < 2) return {};  // a quote alone names nothing
    const size_t name = FindWholeName(pathText, quotedName);
    if (name == std::string_view::npos) return {};
    const size_t elementEnd = pathText.find(kElementEnd, name);
    const size_t start = pathText.find(kOutlineStart, name);
    if (start == std::string_view::npos || start > elementEnd) return {};
    return OutlineAt(pathText, start);
}

// Each name is taken where it first stands whole; it then waits for the next
// outline start, which gives its piece, or the next element end, which
// leaves it without one. Every byte is visited once by the pass, and the
// bytes of each outline once more.
PathPieceIndex::PathPieceIndex(std::string_view pathText, const std::vector<std::string_view>& quotedNames) {
    std::unordered_map<std::string_view, bool> seen;  // by the name without its quote
    for (std::string_view quoted : quotedNames)
        if (quoted.size() >= 2 && quoted.front() == kQuote) seen.emplace(quoted.substr(1), false);
    std::vector<std::string_view> waiting;
    for (size_t at = pathText.find_first_of(kQuoteOrElementEnd); at != std::string_view::npos;
         at = pathText.find_first_of(kQuoteOrElementEnd, at + 1)) {
        if (pathText[at] == kElementEnd) {
            waiting.clear();
            continue;
        }
        const size_t start = at + 1 - kOutlineStart.size();
        if (at + 1 >= kOutlineStart.size() && !waiting.empty() && pathText.substr(start).starts_with(kOutlineStart)) {
            const std::string_view piece = OutlineAt(pathText, start);
            if (!piece.empty())
                for (std::string_view name : waiting) m_pieces.emplace(name, piece);
            waiting.clear();
        }
        const std::string_view name = NameAfter(pathText, at);
        const auto wanted = seen.find(name);
        if (wanted == seen.end() || wanted->second) continue;
        wanted->second = true;
        waiting.push_back(name);
    }
}

std::string_view PathPieceIndex::Piece(std::string_view quotedName) const {
    if (quotedName.empty() || quotedName.front() != kQuote) return {};
    const auto found = m_pieces.find(quotedName.substr(1));
    return found == m_pieces.end() ? std::string_view() : found->second;
}
