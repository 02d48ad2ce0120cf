// The layer rules on small made-up files: which includes pass, which are
// reported, and that only real directives count.

#include "tests/layers/include_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using layers::CheckFile;

namespace {

struct FileCase {
    std::string_view path;
    std::string_view text;
    std::vector<std::string> faults;
};

const std::string kNoFolder = ": fix the path, or add its folder to tests/layers/include_rules.cpp";

const FileCase kFileCases[] = {
    // Dependencies point downward only.
    {"document/x.cpp", "#include \"view/my_view.h\"\n",
     {"document/x.cpp:1: folder document may not include view/my_view.h"}},
    {"view/x.cpp", "#include \"document/word.h\"\n", {}},
    {"shaper/x.cpp", "#include \"view/zoom_view.h\"\n",
     {"shaper/x.cpp:1: folder shaper may not include view/zoom_view.h"}},
    {"platform/base/x.cpp", "#include \"resources/strings.h\"\n",
     {"platform/base/x.cpp:1: folder platform/base may not include resources/strings.h"}},
    {"platform/view/x.h", "#include \"platform/ui/app_ui.h\"\n",
     {"platform/view/x.h:1: folder platform/view may not include platform/ui/app_ui.h"}},
    {"document/x.cpp", "#include \"tools/kelvtool/cmd.h\"\n",
     {"document/x.cpp:1: folder document may not include tools/kelvtool/cmd.h"}},
    {"app/x.cpp", "#include \"view/zoom_view.h\"\n#include \"platform/ui/app_ui.h\"\n#include \"glyphs/x.h\"\n", {}},
    // A file may include its own folder; the longest folder of the table holds a path.
    {"metrics/x.cpp", "#include \"metrics/rules.h\"\n", {}},
    {"platform/gfx/emf/player.cpp", "#include \"platform/gfx/surface.h\"\n", {}},
    {"platform/gfx/surface.cpp", "#include \"platform/gfx/emf/player.h\"\n", {}},
    {"app/catalogue/x.cpp", "#include \"app/my_app.h\"\n", {}},
    {"platform/base/x.cpp", "#include \"platform/gfx/surface.h\"\n",
     {"platform/base/x.cpp:1: folder platform/base may not include platform/gfx/surface.h"}},
    // Paths outside every folder of the table: typos, new folders, names without a folder.
    {"document/x.cpp", "#include \"docment/word.h\"\n",
     {"document/x.cpp:1: \"docment/word.h\" is in no folder of the layer table" + kNoFolder}},
    {"document/x.cpp", "#include \"viewer/x.h\"\n",
     {"document/x.cpp:1: \"viewer/x.h\" is in no folder of the layer table" + kNoFolder}},
    {"view/x.cpp", "#include \"platform/viewer/x.h\"\n",
     {"view/x.cpp:1: \"platform/viewer/x.h\" is in no folder of the layer table" + kNoFolder}},
    {"document/x.cpp", "#include \"word.h\"\n",
     {"document/x.cpp:1: \"word.h\" is in no folder of the layer table" + kNoFolder}},
    {"sound/x.cpp", "#include <vector>\n",
     {"sound/x.cpp: its folder is not in the layer table: add the folder to tests/layers/include_rules.cpp"}},
    // Qt only in app, platform/ui and the back ends of platform/base/qt and platform/gfx/qt.
    {"shaper/x.cpp", "#include <QString>\n", {"shaper/x.cpp:1: folder shaper may not include Qt header <QString>"}},
    {"view/x.cpp", "#include <QtCore/QString>\n#include <QtGlobal>\n",
     {"view/x.cpp:1: folder view may not include Qt header <QtCore/QString>",
      "view/x.cpp:2: folder view may not include Qt header <QtGlobal>"}},
    {"platform/gfx/image.cpp", "#include <QImage>\n",
     {"platform/gfx/image.cpp:1: folder platform/gfx may not include Qt header <QImage>"}},
    {"platform/gfx/qt/qimage_surface.cpp", "#include <QImage>\n#include \"platform/gfx/surface.h\"\n", {}},
    {"platform/base/qt/profile_qt.cpp", "#include <QSettings>\n", {}},
    {"platform/gfx/x.cpp", "#include \"platform/gfx/qt/qimage_surface.h\"\n",
     {"platform/gfx/x.cpp:1: folder platform/gfx may not include platform/gfx/qt/qimage_surface.h"}},
    {"platform/ui/x.cpp", "#include <QWidget>\n", {}},
    {"app/catalogue/x.cpp", "#include <QtCore/QString>\n", {}},
    {"metrics/x.cpp", "#include <vector>\n#include <queue>\n#include <sys/stat.h>\n", {}},
    // An angle include of a project path is checked like a quoted one.
    {"document/x.cpp", "#include <view/my_view.h>\n",
     {"document/x.cpp:1: folder document may not include view/my_view.h"}},
    // Unchecked folders include anything.
    {"tools/x.cpp", "#include \"glyphs/lett_info.h\"\n#include <QString>\n", {}},
    {"tests/view/x.cpp", "#include \"app/main_frame.h\"\n", {}},
    // Only directives count, written with any spacing, and the line numbers are the file's.
    {"document/x.cpp", "  #  include   \"view/my_view.h\"\n",
     {"document/x.cpp:1: folder document may not include view/my_view.h"}},
    {"document/x.cpp", "#include \"document/a.h\"\n\n#include \"view/my_view.h\"\n",
     {"document/x.cpp:3: folder document may not include view/my_view.h"}},
    {"document/x.cpp", "// #include \"view/my_view.h\"\n", {}},
    {"document/x.cpp", "/* #include \"view/my_view.h\" */\n", {}},
    {"document/x.cpp", "/*\n#include \"view/my_view.h\"\n*/\n", {}},
    {"document/x.cpp", "int a; /* about\n#include <QString>\n*/ int b;\n", {}},
    {"document/x.cpp", "const char* s = \"#include \\\"view/my_view.h\\\"\";\n", {}},
    {"document/x.cpp", "// see view/my_view.h\nint x = 1; // #include <QString>\n", {}},
    // A comment opener inside a literal opens no comment.
    {"document/x.cpp", "const char* s = \"/*\";\n#include \"view/my_view.h\"\n",
     {"document/x.cpp:2: folder document may not include view/my_view.h"}},
    {"document/x.cpp", "char c = '\"'; const char* s = \"/*\\\"\";\n#include <QString>\n",
     {"document/x.cpp:2: folder document may not include Qt header <QString>"}},
    // Includes through a macro or with no closing delimiter are the compiler's to judge.
    {"document/x.cpp", "#include KELV_HEADER\n#include \"view/my_view.h\n#include_next <QString>\n", {}},
};

TEST(IncludeRules, ReportsExactlyTheIncludesThatBreakTheLayers) {
    for (const FileCase& c : kFileCases) {
        SCOPED_TRACE(std::string(c.path) + " with\n" + std::string(c.text));
        EXPECT_EQ(CheckFile(c.path, c.text), c.faults);
    }
}

// Each row may include only rows above it, so the layers form no cycle, and
// every folder a row names is a row itself, so no typo hides in the table.
TEST(IncludeRules, EveryLayerIncludesOnlyLowerLayers) {
    const auto table = layers::LayerTable();
    for (size_t row = 0; row < table.size(); ++row) {
        for (std::string_view folder : table[row].may_include) {
            const auto lower = std::find_if(table.begin(), table.begin() + row,
                                            [&](const layers::Layer& layer) { return layer.folder == folder; });
            EXPECT_NE(lower, table.begin() + row) << table[row].folder << " may include " << folder
                                                  << ", which is no layer below it";
        }
    }
}

}  // namespace
