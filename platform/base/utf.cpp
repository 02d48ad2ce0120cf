/*
 * Converts text between UTF-8 and UTF-16 through single code points. Each UTF-16 unit or pair, or
 * each UTF-8 sequence, is decoded to a char32_t and then encoded into the output string. Lone
 * surrogates and broken sequences become U+FFFD. IsValidUtf8 uses the same decoder, so it accepts
 * exactly the text that ToUtf16 passes through unchanged.
 */
#include "platform/base/utf.h"

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Callers pass at most U+10FFFF and no surrogate. For example, U+00E9 gives 0xC0|0x03 and then
// 0x80|0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// For example, U+1F600 is 0xF600 after the subtraction, which gives 0xD800+0x3D and 0xDC00+0x200:
// the units D83D DE00.
void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// Decodes one code point at `i` and moves past it; a broken sequence gives
// the replacement character and moves one byte.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    // Needs `i` inside the text. Only the lead byte is consumed before the checks, so after a
    // failure the next call starts on the following byte and can pick up the next valid lead.
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) return lead;
    size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, c = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    if (text.size() - i < length) return kReplacement;
    for (size_t k = 0; k < length; ++k)
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return kReplacement;
    for (size_t k = 0; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // `smallest` rejects overlong forms, such as C0 80 decoding to 0. The other tests reject
    // values above U+10FFFF and encoded surrogates.
    if (c < smallest || c > kMaxCodePoint || IsHighSurrogate(c) || IsLowSurrogate(c)) return kReplacement;
    i += length;
    return c;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and the low unit
            // is then skipped.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) AppendUtf16(out, DecodeUtf8(text, i));
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        // A broken sequence gives the replacement character and moves one
        // byte; an encoded replacement character takes three.
        if (DecodeUtf8(text, i) == kReplacement && i - start == 1) return false;
    }
    return true;
}

}  // namespace platform
