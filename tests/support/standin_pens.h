#pragma once
// The stand-in pens that a test reads. A CTest run has the tool write them
// once, for all its tests, into the folder that KELV_STANDIN_PENS names; a
// test program started without that variable has the tool write them into a
// temporary folder of its own.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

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
