#include "platform/base/temporary_save_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

constexpr std::string_view kInfix = ".kelvsave-";
constexpr std::string_view kRandomPart = "XXXXXX";  // mkstemp puts letters and digits here
constexpr size_t kMaxNameBytes = 255;               // the longest file name Linux file systems take

// ".<target name>.kelvsave-", the target's name cut short where a long one
// would leave no room for the rest.
std::string NamePrefix(const std::filesystem::path& target) {
    std::string name = target.filename().string();
    name.resize(std::min(name.size(), kMaxNameBytes - 1 - kInfix.size() - kRandomPart.size()));
    return "." + name + std::string(kInfix);
}

// ASCII only: the letters mkstemp picks, whatever the locale.
bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsRandomPart(std::string_view text) {
    return text.size() == kRandomPart.size() && std::all_of(text.begin(), text.end(), IsLetterOrDigit);
}

// A running save holds the lock on its file; only a file nobody holds is left over.
void RemoveUnlessLocked(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
    ::close(fd);
}

}  // namespace

TemporarySaveFile::TemporarySaveFile(const std::filesystem::path& folder, const std::filesystem::path& target)
    : name_((folder / NamePrefix(target)).string() + std::string(kRandomPart)) {
    fd_ = ::mkostemp(name_.data(), O_CLOEXEC);
    // Unlocked on a file system without locks, where no save removes it then,
    // or when a save that took it for stale holds it, which fails the rename.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX | LOCK_NB);
}

TemporarySaveFile::~TemporarySaveFile() {
    if (fd_ < 0) return;
    if (!released_) ::unlink(name_.c_str());
    ::close(fd_);
}

void RemoveStaleTemporarySaveFiles(const std::filesystem::path& folder, const std::filesystem::path& target) {
    const std::string prefix = NamePrefix(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(prefix) && IsRandomPart(std::string_view(name).substr(prefix.size())))
            RemoveUnlessLocked(it->path());
    }
}

}  // namespace platform
