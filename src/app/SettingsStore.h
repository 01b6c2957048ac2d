#pragma once

#include <QString>

namespace fendrel {

// The per-user settings: application "Norvane", section "Fendrel". Keys are compared without regard
// to letter case; a key stored with an empty value is present. Every write reaches the disk at once.
class SettingsStore {
  public:
    // The store in $XDG_CONFIG_HOME/Norvane/Fendrel.conf (tests point XDG_CONFIG_HOME elsewhere).
    SettingsStore();

    QString GetSetting(const QString& key, const QString& defaultValue) const;
    void SaveSetting(const QString& key, const QString& value);
};

}  // namespace fendrel
