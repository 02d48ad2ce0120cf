/*
 * Reads a subcommand's input whole, as bytes or as text, with a caller-given byte limit. Named
 * files go through the platform file reader. For text, the path "-" reads standard input in chunks
 * instead. Every failure prints one line to standard error and returns nothing.
 */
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

namespace {

constexpr size_t kReadChunk = 65536;

// Input is refused as soon as the running total would pass maxBytes. Input of exactly maxBytes is
// accepted.
std::optional<std::string> ReadStandardInput(size_t maxBytes) {
    std::string text;
    char buffer[kReadChunk];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
        if (text.size() + n > maxBytes) {
            std::fprintf(stderr, "kelvtool: standard input is longer than %zu bytes\n", maxBytes);
            return std::nullopt;
        }
        text.append(buffer, n);
    }
    // The loop stops at end of input or on a read error, so ferror tells them apart. An empty
    // stream yields an empty string.
    if (std::ferror(stdin)) {
        std::fprintf(stderr, "kelvtool: cannot read standard input\n");
        return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<std::string> ReadInputText(const std::string& path, size_t maxBytes) {
    if (path == "-") return ReadStandardInput(maxBytes);
    auto file = platform::ReadWholeTextFile(path, maxBytes);
    if (!file.ok()) {
        std::fprintf(stderr, "kelvtool: %s\n", file.error().message.c_str());
        return std::nullopt;
    }
    return std::move(file).value();
}
