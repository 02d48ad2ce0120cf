#pragma once
// The SVG path text: the whole of lett_info.dat as one byte string, its lines
// joined without their line ends (a carriage return before a line feed is
// dropped too). A file that is missing or cannot be opened gives an empty text.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/held_file.h"
#include "platform/base/result.h"

std::string ReadLettInfo(const std::filesystem::path& file);

// The path text of a file opened at start-up and read on first use, so that
// it takes no memory until an export searches it. The text is the file as it
// was when opened, even if it was removed or replaced since; a file written
// over in place meanwhile gives an error instead.
class LettInfoFile {
public:
    LettInfoFile() = default;
    explicit LettInfoFile(const std::filesystem::path& file);

    // The text, read once and kept; the same error every time when it fails.
    platform::Result<std::string_view> Text();

private:
    platform::Result<std::string> ReadHeldFile();

    platform::HeldFile m_file;
    std::optional<platform::Result<std::string>> m_text;
};
