// Runs every case of the shaping test files in tests/shaper/data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/shaper/shaping_case.h"

namespace {

// Splits on any run of whitespace, so a blank or missing list gives an empty vector; a bare
// "%fields" line therefore clears the letter fields.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Lists only the file names, not full paths, that end in ".tests", sorted so that the instantiated
// tests come in the same order whatever order the directory gives.
std::vector<std::string> TopicFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(SHAPER_TEST_DATA))
        if (entry.path().extension() == ".tests") files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class ShapingData : public ::testing::TestWithParam<std::string> {};

TEST_P(ShapingData, EveryCaseGivesItsLayout) {
    std::ifstream in(std::filesystem::path(SHAPER_TEST_DATA) / GetParam());
    ASSERT_TRUE(in) << GetParam();
    ShapingFormat format;
    int cases = 0;
    std::string line;
    // number counts every line read, blanks and comments too, so a failure names the line as it
    // stands in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        // rfind at position 0 is a prefix test; a format line changes the format for the cases
        // after it, and only within this file, since format starts fresh for each file.
        if (line.rfind("%fields", 0) == 0) {
            // 7 is the length of "%fields", as 4 is of "%run" below.
            format.letterFields = Words(line.substr(7));
            continue;
        }
        if (line.rfind("%run", 0) == 0) {
            format.runFields = Words(line.substr(4));
            continue;
        }
        ShapingCase c;
        std::string error = ParseShapingCase(line, c);
        // ASSERT stops the file at its first case that fails to parse, so no layout is checked
        // against a half-read case.
        ASSERT_EQ(error, "") << GetParam() << ":" << number;
        EXPECT_EQ(ShapeAndPrint(c, format), c.expected) << GetParam() << ":" << number << ": " << line;
        ++cases;
    }
    // A file with no cases at all fails rather than passing silently.
    EXPECT_GT(cases, 0);
}

INSTANTIATE_TEST_SUITE_P(Topics, ShapingData, ::testing::ValuesIn(TopicFiles()),
                         [](const auto& info) {
                             // The test's name is the file name up to its first dot, with every
                             // other non-alphanumeric character turned to an underscore, e.g.
                             // "lam-alef.tests" gives "lam_alef".
                             std::string name = info.param.substr(0, info.param.find('.'));
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
