// Every library of a source folder against the layer rules: it may link only
// the libraries of the folders its folder may include, and Qt only where its
// folder may use Qt.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/layers/include_rules.h"
#include "tests/layers/source_text.h"

namespace fs = std::filesystem;

namespace {

using layers::kSourceRoot;
using layers::ReadText;

struct Library {
    std::string folder;
    std::vector<std::string> deps;
};

// The kelv_add_library calls of one folder's CMakeLists.txt, by library name.
void AddLibraries(const std::string& folder, const std::string& text, std::map<std::string, Library>& libraries) {
    constexpr std::string_view kCall = "kelv_add_library(";
    for (size_t at = text.find(kCall); at != std::string::npos; at = text.find(kCall, at + 1)) {
        const size_t end = text.find(')', at);
        std::istringstream words(text.substr(at + kCall.size(), end - at - kCall.size()));
        std::string name;
        words >> name;
        Library library{folder, {}};
        bool inDeps = false;
        for (std::string word; words >> word;) {
            if (word == "SOURCES" || word == "DEPS") inDeps = word == "DEPS";
            else if (inDeps) library.deps.push_back(word);
        }
        libraries[name] = library;
    }
}

std::map<std::string, Library> CheckedLibraries() {
    std::map<std::string, Library> libraries;
    for (const layers::Layer& layer : layers::LayerTable()) {
        const fs::path lists = kSourceRoot / layer.folder / "CMakeLists.txt";
        if (fs::exists(lists)) AddLibraries(std::string(layer.folder), ReadText(lists), libraries);
    }
    return libraries;
}

// What is wrong with one dependency of a library, or nothing.
std::string FaultOf(const std::map<std::string, Library>& libraries, const std::string& name, const std::string& dep) {
    const layers::Layer& layer = *layers::LayerNamed(libraries.at(name).folder);
    if (dep.starts_with("Qt6::")) return layer.may_use_qt ? "" : name + " may not link " + dep;
    const auto used = libraries.find(dep);
    if (used == libraries.end()) return name + " links " + dep + ", which no folder of the layer table builds";
    return layers::MayInclude(layer, used->second.folder) ? "" : name + " may not link " + dep;
}

TEST(LibraryLinks, EveryLibraryLinksOnlyWhatItsFolderMayUse) {
    const std::map<std::string, Library> libraries = CheckedLibraries();
    ASSERT_GE(libraries.size(), 10u) << "too few libraries found under " << kSourceRoot;
    std::string faults;
    for (const auto& [name, library] : libraries)
        for (const std::string& dep : library.deps)
            if (std::string fault = FaultOf(libraries, name, dep); !fault.empty()) faults += fault + "\n";
    EXPECT_EQ(faults, "");
}

}  // namespace
