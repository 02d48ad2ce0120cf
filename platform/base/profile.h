#pragma once
// The per-user settings store: sections of named integer and string entries,
// read with a default and written when they change. Kept as an INI file at
// $XDG_CONFIG_HOME/Kelvasha/Kelvasha.conf (~/.config when the variable is unset).

#include <memory>
#include <string>

namespace platform {

class Profile {
public:
    // The program's own store.
    Profile();
    // A store kept in the given file, for tools and tests.
    explicit Profile(const std::string& iniPath);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // The default when the entry is missing or does not hold an integer.
    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    void WriteProfileInt(const std::string& section, const std::string& entry, int value);
    void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

    // Writes pending changes to the file now.
    void Flush();
    // Takes in what another program changed in the file since it was read.
    void Reload();
    std::string FileName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
