#pragma once
// Reading a subcommand's input file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file's bytes, or nothing after printing the one-line reason to
// standard error; a file longer than maxBytes is refused.
std::optional<std::vector<uint8_t>> ReadInputFile(const std::string& path, size_t maxBytes);

// The file's text, or standard input's for the path "-", under the same rules.
std::optional<std::string> ReadInputText(const std::string& path, size_t maxBytes);
