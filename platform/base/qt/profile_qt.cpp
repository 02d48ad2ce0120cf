/*
 * Backs Profile with one QSettings object, joining section and entry into a single slash-separated
 * key. The program's own store uses the native format in user scope under the organisation and
 * application names; an explicit path uses INI format. Reads and writes go through QSettings, and
 * Flush and Reload both call sync, which writes pending changes and takes in the file's.
 */
#include "platform/base/profile.h"

#include <QSettings>
#include <QString>

namespace platform {

namespace {

constexpr const char* kOrganisation = "Kelvasha";
constexpr const char* kApplication = "Kelvasha";

QString Key(const std::string& section, const std::string& entry) {
    // Key("Pens", "Size") gives "Pens/Size"; QSettings reads the slash as a group separator.
    return QString::fromStdString(section) + '/' + QString::fromStdString(entry);
}

}  // namespace

struct Profile::Impl {
    QSettings settings;
    Impl() : settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication) {}
    explicit Impl(const std::string& path) : settings(QString::fromStdString(path), QSettings::IniFormat) {}
};

Profile::Profile() : impl_(std::make_unique<Impl>()) {}
Profile::Profile(const std::string& iniPath) : impl_(std::make_unique<Impl>(iniPath)) {}
Profile::~Profile() = default;

int Profile::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const {
    QVariant value = impl_->settings.value(Key(section, entry));
    bool ok = false;
    // Going through text accepts " 12 " stored as a string; a missing entry or "abc" gives an
    // empty or unparsable string, so the default is returned.
    int result = value.toString().trimmed().toInt(&ok);
    return ok ? result : defaultValue;
}

std::string Profile::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) const {
    QVariant value = impl_->settings.value(Key(section, entry));
    // isValid tells a missing entry from one stored as "", which returns "" rather than the
    // default.
    return value.isValid() ? value.toString().toStdString() : defaultValue;
}

void Profile::WriteProfileInt(const std::string& section, const std::string& entry, int value) {
    // Stored as an integer, so GetProfileString on this entry returns its decimal text.
    impl_->settings.setValue(Key(section, entry), value);
}

void Profile::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value) {
    impl_->settings.setValue(Key(section, entry), QString::fromStdString(value));
}

void Profile::Flush() { impl_->settings.sync(); }

// Syncing reads the file again when it changed, after writing pending changes.
void Profile::Reload() { impl_->settings.sync(); }

std::string Profile::FileName() const { return impl_->settings.fileName().toStdString(); }

}  // namespace platform
