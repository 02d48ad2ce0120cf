#pragma once
// The layers of the source tree: which folder's files may include which other
// folders, and where Qt may be used. Paths are written from the source root
// with '/', as in "document/word.h".

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

struct Layer {
    std::string_view folder;
    bool may_use_qt;
    std::vector<std::string_view> may_include;  // project folders besides its own
};

// Every checked folder, lowest layer first.
std::span<const Layer> LayerTable();

// The folder of the table, checked or not, that holds `path` (the longest
// matching one); empty when no folder of the table does.
std::string_view FolderOf(std::string_view path);
// True for the folders whose files may include anything: tests, benchmarks, tools, fuzz targets.
bool IsUnchecked(std::string_view folder);
// The row of a checked folder, or null.
const Layer* LayerNamed(std::string_view folder);
// Whether files of `layer` may use those of `folder`: its own or one it may include.
bool MayInclude(const Layer& layer, std::string_view folder);
// True for an angle include of Qt: a class header (<QString>) or a module one (<QtCore/QString>).
bool IsQtHeader(std::string_view angle_path);

// The includes in `text`, the file at `path`, that break the layers, each as
// "path:line: what is wrong".
std::vector<std::string> CheckFile(std::string_view path, std::string_view text);

}  // namespace layers
