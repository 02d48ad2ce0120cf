#pragma once
// The stand-in pens that a test reads. A CTest run has the tool write them
// once, for all its tests, into the folder that KELV_STANDIN_PENS names; a
// test program started without that variable has the tool write them into a
// temporary folder of its own.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "glyphs/glyph_name_table.h"
#include "tools/standin_pen/pen_folder.h"

#include "tests/support/run_command.h"
#include "tests/support/temp_dir.h"

class StandInPenFolder {
public:
    StandInPenFolder() {
        if (const char* shared = std::getenv("KELV_STANDIN_PENS")) {
            path_ = shared;
            const bool written = std::filesystem::is_directory(path_ / "MetaFiles");
            made_ = {written ? 0 : 1, written ? "" : "KELV_STANDIN_PENS names " + path_.string() + ", which holds no pens"};
        } else {
            own_.emplace();
            path_ = own_->path();
            made_ = RunCommand(std::string(STANDINPEN_PATH) + " " + Quoted(path_.string()) + " 2>&1");
        }
    }

    const std::filesystem::path& path() const { return path_; }
    // The tool's exit code and output, or whether the shared folder holds pens.
    const CommandResult& made() const { return made_; }

private:
    std::optional<TempDir> own_;
    std::filesystem::path path_;
    CommandResult made_;
};

// The pens written once for the test program, kept for all its tests.
inline const StandInPenFolder& SharedStandInPens() {
    static const StandInPenFolder pens;
    return pens;
}

// The glyph file of `key` in a folder of written stand-in pens.
inline std::filesystem::path StandInGlyphFile(const std::filesystem::path& pens, int key) {
    const char* pen = key >= kPen10FirstKey ? standin_pen::kPen10Folder : standin_pen::kPen01Folder;
    return pens / pen / (std::string(GlyphFileBaseName(key)) + ".emf");
}

// Copies the stand-in glyph files of `keys` into `folder`.
inline void CopyStandInGlyphs(const std::filesystem::path& folder, const std::vector<int>& keys) {
    for (int key : keys) {
        const std::filesystem::path file = StandInGlyphFile(SharedStandInPens().path(), key);
        std::filesystem::copy_file(file, folder / file.filename(), std::filesystem::copy_options::overwrite_existing);
    }
}
