#include "tests/layers/include_lines.h"

#include <algorithm>
#include <optional>

namespace layers {
namespace {

// Turns code[from, to) into spaces but keeps the line breaks; returns where it stopped.
size_t Blank(std::string& code, size_t from, size_t to) {
    to = std::min(to, code.size());
    std::replace_if(code.begin() + from, code.begin() + to, [](char c) { return c != '\n'; }, ' ');
    return to;
}

// Just past the string or character literal opened by the quote at `open`: past its
// closing quote, or at the end of its line when it has none there.
size_t EndOfLiteral(std::string_view code, size_t open) {
    for (size_t i = open + 1; i < code.size(); ++i) {
        if (code[i] == '\\') ++i;
        else if (code[i] == code[open]) return i + 1;
        else if (code[i] == '\n') return i;
    }
    return code.size();
}

size_t EndOfBlockComment(std::string_view code, size_t open) {
    const size_t close = code.find("*/", open + 2);
    return close == std::string_view::npos ? code.size() : close + 2;
}

// The text with every comment turned into spaces, line breaks kept so the line
// numbers stay; a "/*" or "//" inside a literal opens no comment.
std::string BlankComments(std::string_view text) {
    std::string code(text);
    size_t i = 0;
    while ((i = code.find_first_of("/\"'", i)) != std::string::npos) {
        if (code[i] != '/') i = EndOfLiteral(code, i);
        else if (code.compare(i, 2, "//") == 0) i = Blank(code, i, code.find('\n', i));
        else if (code.compare(i, 2, "/*") == 0) i = Blank(code, i, EndOfBlockComment(code, i));
        else ++i;
    }
    return code;
}

std::string_view TrimLeft(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

bool Consume(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text = TrimLeft(text.substr(word.size()));
    return true;
}

// The include on one line, or nothing when the line holds no #include with a
// written path (a macro or an unclosed path is the compiler's to report).
std::optional<IncludeLine> ParseInclude(std::string_view line, int number) {
    std::string_view rest = TrimLeft(line);
    if (!Consume(rest, "#") || !Consume(rest, "include") || rest.empty()) return std::nullopt;
    const bool angle = rest.front() == '<';
    if (!angle && rest.front() != '"') return std::nullopt;
    const size_t close = rest.find(angle ? '>' : '"', 1);
    if (close == std::string_view::npos) return std::nullopt;
    return IncludeLine{number, angle, std::string(rest.substr(1, close - 1))};
}

}  // namespace

std::vector<IncludeLine> IncludeLines(std::string_view text) {
    const std::string code = BlankComments(text);
    std::vector<IncludeLine> includes;
    int number = 1;
    for (size_t start = 0; start < code.size(); ++number) {
        const size_t end = std::min(code.find('\n', start), code.size());
        if (auto include = ParseInclude(std::string_view(code).substr(start, end - start), number))
            includes.push_back(std::move(*include));
        start = end + 1;
    }
    return includes;
}

}  // namespace layers
