/*
 * Checks one source file's includes against a fixed table of layers. FolderOf maps a path to the
 * longest table folder, or unchecked folder, that contains it. CheckFile skips unchecked folders
 * and reports a folder with no row once. Otherwise it runs each directive found by IncludeLines
 * through FaultOf and prefixes each fault with "path:line". In FaultOf, an angle include outside
 * every project folder is checked only for Qt. A quoted one outside them is reported as unknown.
 * Any other include must be the file's own folder or one its row lists.
 */
#include "tests/layers/include_rules.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "tests/layers/include_lines.h"

namespace layers {
namespace {

// Fault messages name this file, so an unknown folder points the reader at the table to extend.
constexpr std::string_view kTableFile = "tests/layers/include_rules.cpp";

// One row per checked folder, lowest layer first. Columns: the folder; whether its
// files may include Qt; the project folders they may include besides their own.
const std::vector<Layer> kLayers = {
    {"resources",     false, {}},
    {"metrics",       false, {}},
    {"platform/base",    false, {}},
    {"platform/base/qt", true,  {"platform/base"}},
    {"platform/gfx",     false, {"platform/base"}},
    {"platform/gfx/qt",  true,  {"platform/base", "platform/gfx"}},
    {"platform/gfx/jobs", true, {"platform/base", "platform/gfx", "platform/gfx/qt"}},
    {"platform/gfx/drawer", true, {"platform/base", "platform/gfx", "platform/gfx/qt"}},
    {"platform/view",    false, {"platform/base", "platform/gfx"}},
    {"platform/ui",      true,  {"platform/base", "platform/base/qt", "platform/gfx", "platform/gfx/qt",
                                 "platform/gfx/jobs", "platform/view", "resources"}},
    {"document",      false, {"metrics", "platform/base", "platform/gfx", "resources"}},
    {"glyphs",        false, {"metrics", "platform/base", "platform/gfx"}},
    {"shaper",        false, {"metrics", "document"}},
    {"variants",      false, {"shaper", "metrics", "document"}},
    {"export",        false, {"glyphs", "metrics", "document", "platform/base", "platform/gfx", "resources"}},
    {"view",          false, {"export", "variants", "shaper", "glyphs", "metrics", "document", "platform/base",
                              "platform/gfx", "platform/view", "resources"}},
    {"app",           true,  {"view", "export", "variants", "shaper", "glyphs", "document", "metrics", "platform/ui",
                              "platform/view", "platform/gfx/drawer", "platform/gfx/qt", "platform/gfx", "platform/base/qt",
                              "platform/base", "resources"}},
};

// Tests, benchmarks, tools and fuzz targets may include anything.
constexpr std::array<std::string_view, 4> kUncheckedFolders = {"tests", "bench", "tools", "fuzz"};

bool IsUnder(std::string_view path, std::string_view folder) {
    // Requiring a '/' right after the folder keeps "platform/viewer/x.h" out of "platform/view"
    // and makes a bare folder name belong to no folder.
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

// What is wrong with one include of a file in `layer`, or nothing.
std::string FaultOf(const Layer& layer, const IncludeLine& include) {
    // An angle include names a project file too when its path starts with a folder of ours.
    const std::string_view target = FolderOf(include.path);
    const std::string may_not = "folder " + std::string(layer.folder) + " may not include ";
    // An angle path with no project folder, such as <vector> or <sys/stat.h>, can only break a
    // rule by being Qt.
    if (include.angle && target.empty())
        return IsQtHeader(include.path) && !layer.may_use_qt ? may_not + "Qt header <" + include.path + ">" : "";
    // A quoted path must resolve: "word.h" or the typo "docment/word.h" fall here, not into a
    // layer check.
    if (target.empty())
        return "\"" + include.path + "\" is in no folder of the layer table: fix the path, or add its folder to " +
               std::string(kTableFile);
    // An unchecked target such as "tools" is listed by no row, so including it is reported like
    // any upward include.
    return MayInclude(layer, target) ? "" : may_not + include.path;
}

}  // namespace

std::span<const Layer> LayerTable() { return kLayers; }

const Layer* LayerNamed(std::string_view folder) {
    const auto found = std::ranges::find(kLayers, folder, &Layer::folder);
    return found == kLayers.end() ? nullptr : &*found;
}

bool MayInclude(const Layer& layer, std::string_view folder) {
    return folder == layer.folder || std::ranges::find(layer.may_include, folder) != layer.may_include.end();
}

std::string_view FolderOf(std::string_view path) {
    std::string_view best;
    const auto consider = [&](std::string_view folder) {
        // Longest wins: "platform/gfx/qt/a.h" is under both "platform/gfx" and "platform/gfx/qt"
        // and gets the latter, while "platform/gfx/emf/player.cpp" gets "platform/gfx" because emf
        // has no row.
        if (IsUnder(path, folder) && folder.size() > best.size()) best = folder;
    };
    for (const Layer& layer : kLayers) consider(layer.folder);
    for (std::string_view folder : kUncheckedFolders) consider(folder);
    return best;
}

bool IsUnchecked(std::string_view folder) {
    return std::ranges::find(kUncheckedFolders, folder) != kUncheckedFolders.end();
}

bool IsQtHeader(std::string_view angle_path) {
    // 'Q' followed by 't' or a capital matches <QString> and <QtCore/QString> but not <queue>.
    return angle_path.size() > 1 && angle_path[0] == 'Q' &&
           (angle_path[1] == 't' || std::isupper(static_cast<unsigned char>(angle_path[1])));
}

std::vector<std::string> CheckFile(std::string_view path, std::string_view text) {
    const std::string_view folder = FolderOf(path);
    // A path under no table folder gives an empty folder, which is not unchecked, so it reaches
    // the null-row report, for example "sound/x.cpp".
    if (IsUnchecked(folder)) return {};
    const Layer* layer = LayerNamed(folder);
    if (!layer) return {std::string(path) + ": its folder is not in the layer table: add the folder to " +
                        std::string(kTableFile)};
    std::vector<std::string> faults;
    for (const IncludeLine& include : IncludeLines(text)) {
        const std::string fault = FaultOf(*layer, include);
        if (!fault.empty()) faults.push_back(std::string(path) + ":" + std::to_string(include.line) + ": " + fault);
    }
    return faults;
}

}  // namespace layers
