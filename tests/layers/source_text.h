#pragma once
// The source tree that the layer tests read, and the text of one of its files.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace layers {

inline const std::filesystem::path kSourceRoot = KELV_SOURCE_DIR;

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace layers
