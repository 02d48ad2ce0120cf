// Every source file of the project against the layer rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layers/include_lines.h"
#include "tests/layers/include_rules.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceRoot = KELV_SOURCE_DIR;
// Set by this folder's CMakeLists.txt while the moves into platform/view and
// glyphs have not landed, which the tree test would report until then.
constexpr const char* kPendingMovesVariable = "KELV_LAYERS_PENDING_MOVES";
const fs::path kFolderOfTheMoves = kSourceRoot / "platform/view";
// The tree holds about two hundred files to check; far fewer means the walk missed folders.
constexpr size_t kFewestSourceFiles = 100;

std::string FromRoot(const fs::path& path) { return path.lexically_relative(kSourceRoot).generic_string(); }

bool IsSourceFile(const fs::path& path) {
    const fs::path extension = path.extension();
    return extension == ".h" || extension == ".cpp" || extension == ".inc";
}

// Hidden folders, build trees and the folders of tests and tools hold nothing to check.
bool IsSkippedFolder(const fs::path& folder) {
    return folder.filename().string().starts_with('.') || fs::exists(folder / "CMakeCache.txt") ||
           layers::IsUnchecked(layers::FolderOf(FromRoot(folder) + "/"));
}

std::vector<fs::path> SourceFilesToCheck() {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(kSourceRoot); entry != fs::recursive_directory_iterator();
         ++entry) {
        if (entry->is_directory() && IsSkippedFolder(entry->path())) entry.disable_recursion_pending();
        else if (entry->is_regular_file() && IsSourceFile(entry->path())) files.push_back(entry->path());
    }
    std::ranges::sort(files);
    return files;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

TEST(SourceTree, EveryIncludeFollowsTheLayers) {
    if (std::getenv(kPendingMovesVariable)) {
        ASSERT_FALSE(fs::exists(kFolderOfTheMoves))
            << "platform/view exists: drop " << kPendingMovesVariable << " from tests/layers/CMakeLists.txt";
        GTEST_SKIP() << "until the moves into platform/view and glyphs land";
    }
    ASSERT_TRUE(fs::is_directory(kSourceRoot / "document")) << kSourceRoot << " is not the source root";
    std::vector<std::string> faults;
    const std::vector<fs::path> files = SourceFilesToCheck();
    for (const fs::path& file : files) {
        std::vector<std::string> found = layers::CheckFile(FromRoot(file), ReadText(file));
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_GE(files.size(), kFewestSourceFiles) << "too few source files under " << kSourceRoot;
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the layers:\n" << Lines(faults);
}

// The back-end list exempts files from the Qt rule, so it names only files that use Qt.
TEST(SourceTree, EveryListedQtBackEndIncludesQt) {
    for (std::string_view back_end : layers::QtBackEnds()) {
        const fs::path path = kSourceRoot / back_end;
        ASSERT_TRUE(fs::is_regular_file(path)) << back_end << " is listed as a Qt back end but does not exist";
        const auto includes = layers::IncludeLines(ReadText(path));
        EXPECT_TRUE(std::ranges::any_of(includes, [](const layers::IncludeLine& include) {
            return include.angle && layers::IsQtHeader(include.path);
        })) << back_end << " is listed as a Qt back end but includes no Qt header";
    }
}

}  // namespace
