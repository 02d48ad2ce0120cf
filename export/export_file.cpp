#include "export/export_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/base/file_io.h"

namespace exporter {

namespace {

constexpr const char* kStemPrefix = "Kelvasha-";
constexpr const char* kNotSaved = "The export was not saved: ";
constexpr const char* kTimeFormat = "%y%m%d%H%M%S";
constexpr size_t kStemTimeLength = 12;
// Names tried after the plain one before giving up: far more exports than fit in one second.
constexpr int kMaxNumberedNames = 999;
constexpr int kFirstNumber = 2;
constexpr int kLastNumber = kFirstNumber + kMaxNumberedNames - 1;
constexpr int kPlainName = kFirstNumber - 1;  // the number of the name without one

std::string NameOf(std::string_view stem, int number, std::string_view extension) {
    std::string name(stem);
    if (number >= kFirstNumber) name += "-" + std::to_string(number);
    name += ".";
    name += extension;
    return name;
}

// The number of `name` among the names NameOf gives the stem, if it is one.
std::optional<int> NumberOf(std::string_view name, std::string_view stem, std::string_view extension) {
    if (name == NameOf(stem, kPlainName, extension)) return kPlainName;
    const std::string_view numbered = name.substr(std::min(name.size(), stem.size() + 1));  // past "<stem>-"
    int number = 0;
    std::from_chars(numbered.data(), numbered.data() + numbered.size(), number);  // up to the extension's dot
    if (number < kFirstNumber || number > kLastNumber || NameOf(stem, number, extension) != name) return std::nullopt;
    return number;
}

// Which numbers of the stem's names the folder holds, read in one pass, so
// that a taken name costs no system call of its own. A name taken later, or
// one the listing missed, is found taken when claimed.
std::vector<bool> TakenNumbers(const std::filesystem::path& folder, std::string_view stem, std::string_view extension) {
    std::vector<bool> taken(kLastNumber + 1);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (const auto number = NumberOf(it->path().filename().string(), stem, extension)) taken[*number] = true;
    return taken;
}

// What the temporary files of toolbar exports are named after, one name for
// each format whatever the time, so that the next export removes those that
// killed ones left: ".Kelvasha-export.png.kelvsave-XXXXXX".
std::string TemporaryKind(std::string_view extension) {
    return std::string(kStemPrefix) + "export." + std::string(extension);
}

platform::ReadError NotSaved(std::string_view reason) { return ExportFailure(kNotSaved + std::string(reason)); }

}  // namespace

const char* ExtensionOf(FileFormat format) {
    switch (format) {
        case FileFormat::Png: return "png";
        case FileFormat::Emf: return "emf";
        case FileFormat::Svg: return "svg";
    }
    return "";
}

std::string AutomaticStem(const std::tm& local) {
    char time[kStemTimeLength + 1] = {};
    if (std::strftime(time, sizeof time, kTimeFormat, &local) != kStemTimeLength) return kStemPrefix;
    return kStemPrefix + std::string(time);
}

ExportResult<std::filesystem::path> MakeExportFolder(const std::filesystem::path& folder) {
    const std::string notMade = "The export folder " + folder.string() + " could not be made: ";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ExportFailure(notMade + ec.message());
    if (!std::filesystem::is_directory(folder, ec)) return ExportFailure(notMade + "a file has its name");
    return folder;
}

ExportResult<std::filesystem::path> WriteUnderFreeName(const std::filesystem::path& folder, std::string_view stem,
                                                       std::string_view extension, std::span<const uint8_t> bytes,
                                                       const platform::NewFileCalls& calls) {
    platform::NewFile file(folder, TemporaryKind(extension), bytes, calls);
    if (file.error()) return NotSaved(*file.error());
    const std::vector<bool> taken = TakenNumbers(folder, stem, extension);
    for (int number = kPlainName; number <= kLastNumber; ++number) {
        if (taken[number]) continue;
        const std::filesystem::path path = folder / NameOf(stem, number, extension);
        const platform::NewFileResult result = file.Claim(path);
        if (result.outcome == platform::NewFileOutcome::Written) return path;
        if (result.outcome == platform::NewFileOutcome::Failed) return NotSaved(result.error);
    }
    return NotSaved("every name from " + NameOf(stem, kPlainName, extension) + " to " +
                    NameOf(stem, kLastNumber, extension) + " is taken in " + folder.string());
}

ExportResult<std::filesystem::path> WriteChosenFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    if (auto error = platform::WriteFileAtomically(path, bytes)) return NotSaved(*error);
    return path;
}

}  // namespace exporter
