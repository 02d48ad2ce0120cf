// kelvtool shape: lays a text out with the shaper and prints every letter.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/decimal.h"
#include "platform/base/utf.h"
#include "shaper/pens.h"
#include "tools/kelvtool/commands.h"
#include "tools/kelvtool/input_file.h"
#include "tools/kelvtool/number_options.h"

using platform::ShortestDecimal;

namespace {

constexpr int kUsageError = 2;
// A text file's line feeds become line breaks; the file "-" is standard input.
constexpr const char* kUsage =
    "usage: kelvtool shape [--pen 01|10] [--scale S] [--x X] [--y Y] (TEXT | --text-file FILE|-)\n";
constexpr int kUnreadableText = 1;
// Far beyond any text worth laying out at once.
constexpr size_t kMaxTextFileBytes = size_t{16} << 20;

// A new view's pen position, baseline and glyph scale unless the options say otherwise.
struct ShapeOptions {
    const shaper::Pen* pen = &shaper::Pen01();
    float penX = shaper::kStartPenX;
    float baselineY = shaper::kStartBaselineY;
    float glyphScale = shaper::kStartGlyphScale;
    std::string text;
    std::optional<std::string> textFile;  // the text comes from this file instead
    bool help = false;
};

// Replaces the escapes \r, \n and \\ with the characters they stand for.
std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (s[i] == '\\' && (next == 'r' || next == 'n' || next == '\\')) {
            out.push_back(next == 'r' ? '\r' : next == 'n' ? '\n' : '\\');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Takes the value of one option; false when the option refuses it.
bool TakeOption(const std::string& option, const std::string& value, ShapeOptions& options) {
    if (option == "--pen") {
        options.pen = shaper::FindPenNamed(value);
        return options.pen != nullptr;
    }
    auto number = option == "--scale" ? ParseGlyphScale(value) : ParseFloat(value);
    if (!number) return false;
    (option == "--scale" ? options.glyphScale : option == "--x" ? options.penX : options.baselineY) = *number;
    return true;
}

// Reads the options and the text, or a request for help; false on a usage error.
bool ParseOptions(const Args& args, ShapeOptions& options) {
    bool haveText = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
        bool isOption = arg == "--pen" || arg == "--scale" || arg == "--x" || arg == "--y";
        if (arg == "--text-file") {
            if (i + 1 >= args.size() || haveText) return false;
            options.textFile = args[++i];
            haveText = true;
        } else if (isOption) {
            if (i + 1 >= args.size() || !TakeOption(arg, args[i + 1], options)) return false;
            ++i;
        } else if (!haveText) {
            options.text = arg;
            haveText = true;
        } else {
            return false;
        }
    }
    return haveText;
}

// Line feeds not after a carriage return become CR LF, the line break the
// text dialog gives.
std::string WithLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out.push_back('\r');
        out.push_back(s[i]);
    }
    return out;
}

// The text of the command line or of the text file; nothing when the file
// cannot be read.
std::optional<std::string> TextOf(const ShapeOptions& options) {
    if (!options.textFile) return Unescape(options.text);
    auto text = ReadInputText(*options.textFile, kMaxTextFileBytes);
    if (!text) return std::nullopt;
    return WithLineBreaks(*text);
}

void PrintLetter(size_t piece, size_t index, const Letters& l) {
    auto flag = [](bool f) { return f ? 1 : 0; };
    std::printf("W%zu L%zu code=%d key=%d pos=%d x=%s y=%s w=%s h=%s markKind=%d markKey=%d markX=%s markY=%s "
                "A=%d S=%d N=%d blanks=%d advance=%s\n",
                piece, index, l.m_code, l.m_glyphKey, l.m_positionCode, ShortestDecimal(l.m_x).c_str(),
                ShortestDecimal(l.m_y).c_str(), ShortestDecimal(l.m_metrics.boxWidth).c_str(),
                ShortestDecimal(l.m_metrics.boxHeight).c_str(), l.m_markKind, l.m_markKey,
                ShortestDecimal(l.m_markX).c_str(), ShortestDecimal(l.m_markY).c_str(), flag(l.m_hasShapeAlternates),
                flag(l.m_hasStretchAlternate), flag(l.m_noSeparateMark), l.m_blanksBefore,
                ShortestDecimal(l.m_pieceAdvance).c_str());
}

}  // namespace

int RunShape(const Args& args) {
    ShapeOptions options;
    if (!ParseOptions(args, options)) {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const std::optional<std::string> text = TextOf(options);
    if (!text) return kUnreadableText;
    if (!platform::IsValidUtf8(*text)) {
        std::fprintf(stderr, "kelvtool shape: the text is not valid UTF-8\n");
        return kUsageError;
    }
    WordList words;
    const shaper::ShapingResult placed =
        shaper::ShapeText(*options.pen, {platform::ToUtf16(*text), options.penX, options.baselineY, options.glyphScale,
                            shaper::WordGapAt(options.glyphScale)},
                           words);
    for (size_t p = 0; p < words.size(); ++p)
        for (size_t i = 0; i < words[p]->m_letters.size(); ++i) PrintLetter(p, i, *words[p]->m_letters[i]);
    std::printf("pen x=%s y=%s\n", ShortestDecimal(placed.penX).c_str(), ShortestDecimal(placed.baselineY).c_str());
    return 0;
}
