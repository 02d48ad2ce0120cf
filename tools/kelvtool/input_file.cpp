#include "tools/kelvtool/input_file.h"

#include <cstdio>

#include "platform/base/file_io.h"

std::optional<std::vector<uint8_t>> ReadInputFile(const std::string& path, size_t maxBytes) {
    auto file = platform::ReadWholeFile(path, maxBytes);
    if (!file.ok()) {
        std::fprintf(stderr, "kelvtool: %s\n", file.error().message.c_str());
        return std::nullopt;
    }
    return std::move(file).value();
}
