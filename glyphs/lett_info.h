#pragma once
// The SVG path text: the whole of lett_info.dat as one byte string, its lines
// joined without their line ends (a carriage return before a line feed is
// dropped too). A file that cannot be read gives an empty text.

#include <filesystem>
#include <string>

std::string ReadLettInfo(const std::filesystem::path& file);
