// Every source file of the project against the layer rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/layers/include_lines.h"
#include "tests/layers/include_rules.h"
#include "tests/layers/source_text.h"

namespace fs = std::filesystem;

namespace {

using layers::kSourceRoot;
using layers::ReadText;
// The tree holds about two hundred files to check; far fewer means the walk missed folders.
constexpr size_t kFewestSourceFiles = 100;

// Gives the path relative to kSourceRoot with forward slashes, the form that FolderOf and
// CheckFile receive. The step is purely lexical, so it reads no file.
std::string FromRoot(const fs::path& path) { return path.lexically_relative(kSourceRoot).generic_string(); }

bool IsSourceFile(const fs::path& path) {
    const fs::path extension = path.extension();
    return extension == ".h" || extension == ".cpp" || extension == ".inc";
}

// Hidden folders, build trees and the folders of tests and tools hold nothing to check.
bool IsSkippedFolder(const fs::path& folder) {
    // A CMakeCache.txt marks a build tree by what it holds, whatever the folder is called. The
    // relative folder gets a trailing slash before FolderOf, as a file path inside it would have.
    return folder.filename().string().starts_with('.') || fs::exists(folder / "CMakeCache.txt") ||
           layers::IsUnchecked(layers::FolderOf(FromRoot(folder) + "/"));
}

std::vector<fs::path> SourceFilesToCheck() {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(kSourceRoot); entry != fs::recursive_directory_iterator();
         ++entry) {
        // disable_recursion_pending keeps the walk out of a skipped folder, while the folder's
        // siblings are still visited.
        if (entry->is_directory() && IsSkippedFolder(entry->path())) entry.disable_recursion_pending();
        else if (entry->is_regular_file() && IsSourceFile(entry->path())) files.push_back(entry->path());
    }
    // Directory order is unspecified, so sorting keeps the list of faults in the same order from
    // run to run.
    std::ranges::sort(files);
    return files;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

TEST(SourceTree, EveryIncludeFollowsTheLayers) {
    // Checking for the document folder first stops a wrong KELV_SOURCE_DIR from passing on an
    // empty walk.
    ASSERT_TRUE(fs::is_directory(kSourceRoot / "document")) << kSourceRoot << " is not the source root";
    std::vector<std::string> faults;
    const std::vector<fs::path> files = SourceFilesToCheck();
    for (const fs::path& file : files) {
        std::vector<std::string> found = layers::CheckFile(FromRoot(file), ReadText(file));
        faults.insert(faults.end(), found.begin(), found.end());
    }
    // The count is checked with EXPECT after the walk, so a short walk and its include faults are
    // reported together.
    EXPECT_GE(files.size(), kFewestSourceFiles) << "too few source files under " << kSourceRoot;
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the layers:\n" << Lines(faults);
}

}  // namespace
