#pragma once
// A file opened now and read whole later. The open file keeps its bytes when
// its name is removed or given to another file meanwhile; a file written over
// in place (its length or modification time changed) is refused when read.

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/base/result.h"

namespace platform {

class HeldFile {
public:
    HeldFile() = default;
    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&& other) noexcept;
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile();

    // Holds a regular file of at most maxBytes; holds nothing when the path
    // names none or it cannot be opened.
    static HeldFile Open(const std::filesystem::path& path, size_t maxBytes);

    bool IsHeld() const { return fd_ >= 0; }
    // Reads the whole file as it was when opened, then lets it go; only while held.
    Result<std::string> ReadWholeText();

private:
    Result<std::string> ReadUnchanged() const;
    void Close();

    int fd_ = -1;
    std::filesystem::path path_;
    size_t maxBytes_ = 0;
    off_t size_ = 0;
    timespec modified_{};
};

}  // namespace platform
