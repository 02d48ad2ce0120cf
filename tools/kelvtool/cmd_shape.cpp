// kelvtool shape: lays a text out with the shaper and prints every letter.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/base/decimal.h"
#include "shaper/plain_shaping_target.h"
#include "shaper/shape_text_pen01.h"
#include "tools/kelvtool/commands.h"

using platform::ShortestDecimal;

namespace {

constexpr int kUsageError = 2;
constexpr char32_t kLastCodePoint = 0x10FFFF;

struct ShapeOptions {
    float scale = 0.04f;
    float penX = 500;
    float baselineY = 200;
    std::string text;
};

std::optional<float> ParseFloat(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    float value = std::strtof(s.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
}

// Reads the sequence's continuation bytes; false when they are missing or wrong.
bool ReadContinuation(const std::string& s, size_t& i, int count, char32_t& cp) {
    for (int k = 0; k < count; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return true;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// Decodes UTF-8 with the escapes \r, \n and \\ into UTF-16.
std::optional<std::u16string> DecodeText(const std::string& s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i++]);
        if (b == '\\' && i < s.size() && (s[i] == 'r' || s[i] == 'n' || s[i] == '\\')) {
            char e = s[i++];
            out.push_back(e == 'r' ? u'\r' : e == 'n' ? u'\n' : u'\\');
            continue;
        }
        char32_t cp;
        int continuation;
        if (b < 0x80) {
            cp = b;
            continuation = 0;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            continuation = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            continuation = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            continuation = 3;
        } else {
            return std::nullopt;
        }
        if (!ReadContinuation(s, i, continuation, cp) || cp > kLastCodePoint || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        AppendUtf16(out, cp);
    }
    return out;
}

std::optional<ShapeOptions> ParseOptions(const Args& args) {
    ShapeOptions options;
    bool haveText = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool isOption = arg == "--pen" || arg == "--scale" || arg == "--x" || arg == "--y";
        if (isOption) {
            if (i + 1 >= args.size()) return std::nullopt;
            const std::string& value = args[++i];
            if (arg == "--pen") {
                if (value != "01") return std::nullopt;
                continue;
            }
            auto number = ParseFloat(value);
            if (!number) return std::nullopt;
            (arg == "--scale" ? options.scale : arg == "--x" ? options.penX : options.baselineY) = *number;
        } else if (!haveText) {
            options.text = arg;
            haveText = true;
        } else {
            return std::nullopt;
        }
    }
    if (!haveText) return std::nullopt;
    return options;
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
    auto options = ParseOptions(args);
    if (!options) {
        std::fprintf(stderr, "usage: kelvtool shape [--pen 01] [--scale S] [--x X] [--y Y] TEXT\n");
        return kUsageError;
    }
    auto text = DecodeText(options->text);
    if (!text) {
        std::fprintf(stderr, "kelvtool shape: the text is not valid UTF-8\n");
        return kUsageError;
    }
    shaper::PlainShapingTarget target;
    target.m_glyphScale = options->scale;
    target.m_penX = options->penX;
    target.m_baselineY = options->baselineY;
    shaper::ShapeTextPen01(target, *text);
    for (size_t p = 0; p < target.m_words.size(); ++p)
        for (size_t i = 0; i < target.m_words[p]->m_letters.size(); ++i)
            PrintLetter(p, i, *target.m_words[p]->m_letters[i]);
    std::printf("pen x=%s y=%s\n", ShortestDecimal(target.m_penX).c_str(), ShortestDecimal(target.m_baselineY).c_str());
    return 0;
}
