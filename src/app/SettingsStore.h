#pragma once

#include <QString>
#include <memory>

class QSettings;

namespace fendrel {

// The per-user settings: application "Norvane", section "Fendrel". Keys are compared without regard
// to letter case; a key stored with an empty value is present. Every write reaches the disk at once.
//
// The file keeps each key spelled as it was first written ("Number Of Lines"); a later write with a
// different spelling replaces that key's value instead of adding a second key.
class SettingsStore {
  public:
    // The store in $XDG_CONFIG_HOME/Norvane/Fendrel.conf (tests point XDG_CONFIG_HOME elsewhere).
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The stored text of the key, or defaultValue when the key is absent. Never fails. Sees what
    // another running copy of the program has written since.
    QString GetSetting(const QString& key, const QString& defaultValue) const;
    // Stores the value and writes the file; throws std::runtime_error when the file cannot be written.
    void SaveSetting(const QString& key, const QString& value);

    // The full path of the file that holds the values.
    QString FileName() const;

  private:
    // The key as the file spells it, or the empty text when no stored key matches.
    QString StoredKey(const QString& key) const;

    std::unique_ptr<QSettings> settings_;
};

}  // namespace fendrel
