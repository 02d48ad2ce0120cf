#pragma once
// The stand-in pens, written once per benchmark run into a temporary folder
// laid out as the program's current folder and drive root.

#include <filesystem>
#include <vector>

namespace bench {

// The folder holding MetaFiles/ and Dalvek/font010/; ends the run when the
// pens cannot be written.
const std::filesystem::path& StandInPenRoot();
std::filesystem::path Pen01Folder();
std::filesystem::path Pen10Folder();
// Every glyph file of both pens, pen 01 first, in key order.
std::vector<std::filesystem::path> GlyphFiles();

}  // namespace bench
