#pragma once
// Reading a subcommand's input file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The file's bytes, or nothing after printing the one-line reason to
// standard error.
std::optional<std::vector<uint8_t>> ReadInputFile(const std::string& path);
