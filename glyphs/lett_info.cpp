#include "glyphs/lett_info.h"

#include <string_view>

#include "platform/base/file_io.h"

namespace {

// Far above any pen's path text; a longer file gives an empty text.
constexpr size_t kMaxLettInfoBytes = size_t{16} << 20;

}  // namespace

std::string ReadLettInfo(const std::filesystem::path& file) {
    auto read = platform::ReadWholeFile(file, kMaxLettInfoBytes);
    std::string text;
    if (!read.ok()) return text;
    std::string_view rest(reinterpret_cast<const char*>(read->data()), read->size());
    text.reserve(rest.size());
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
        text.append(line);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return text;
}
