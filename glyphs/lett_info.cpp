#include "glyphs/lett_info.h"

#include <algorithm>

#include "platform/base/file_io.h"

namespace {

// Far above any pen's path text (the stand-in pens write about 16 MiB);
// a longer file gives an empty text.
constexpr size_t kMaxLettInfoBytes = size_t{64} << 20;

// Drops every line feed, and a carriage return just before one, moving each
// line down in place.
void JoinLines(std::string& text) {
    size_t kept = 0;
    for (size_t from = 0; from < text.size();) {
        const size_t end = text.find('\n', from);
        size_t lineEnd = end == std::string::npos ? text.size() : end;
        if (end != std::string::npos && lineEnd > from && text[lineEnd - 1] == '\r') --lineEnd;
        std::copy(text.begin() + from, text.begin() + lineEnd, text.begin() + kept);
        kept += lineEnd - from;
        from = end == std::string::npos ? text.size() : end + 1;
    }
    text.resize(kept);
}

}  // namespace

std::string ReadLettInfo(const std::filesystem::path& file) {
    auto read = platform::ReadWholeTextFile(file, kMaxLettInfoBytes);
    if (!read.ok()) return {};
    std::string text = std::move(*read);
    JoinLines(text);
    return text;
}

LettInfoFile::LettInfoFile(const std::filesystem::path& file)
    : m_file(platform::HeldFile::Open(file, kMaxLettInfoBytes)) {}

platform::Result<std::string_view> LettInfoFile::Text() {
    if (!m_text) m_text = ReadHeldFile();
    if (!m_text->ok()) return m_text->error();
    return std::string_view(m_text->value());
}

platform::Result<std::string> LettInfoFile::ReadHeldFile() {
    if (!m_file.IsHeld()) return std::string();
    auto read = m_file.ReadWholeText();
    if (read.ok()) JoinLines(*read);
    return read;
}
