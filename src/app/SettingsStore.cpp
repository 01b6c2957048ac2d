/*
 * Wraps a native-format, per-user QSettings opened on one fixed group, and makes keys
 * case-insensitive by first finding the spelling already in the file. GetSetting and SaveSetting
 * both resolve the key through StoredKey. Both also sync with the disk, reading before a lookup
 * and writing after a store.
 */
#include "app/SettingsStore.h"

#include <QSettings>
#include <QStringList>
#include <stdexcept>

namespace fendrel {

namespace {
constexpr const char* kOrganisation = "Norvane";
constexpr const char* kApplication = "Fendrel";
constexpr const char* kSection = "Fendrel";
}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganisation,
                                            kApplication)) {
    // Every later key lives inside this group, and childKeys in StoredKey lists only the group's
    // keys.
    settings_->beginGroup(kSection);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::StoredKey(const QString& key) const {
    const QStringList keys = settings_->childKeys();
    for (const QString& stored : keys) {
        // The first case-insensitive match wins: "snapshot" finds a stored "Snapshot".
        if (stored.compare(key, Qt::CaseInsensitive) == 0) return stored;
    }
    return {};
}

QString SettingsStore::GetSetting(const QString& key, const QString& defaultValue) const {
    // Picks up a newer file written by another running copy.
    settings_->sync();
    const QString stored = StoredKey(key);
    if (stored.isEmpty()) return defaultValue;
    return settings_->value(stored).toString();
}

void SettingsStore::SaveSetting(const QString& key, const QString& value) {
    const QString stored = StoredKey(key);
    settings_->setValue(stored.isEmpty() ? key : stored, value);
    settings_->sync();
    // status() reports a failed sync, which is turned here into an exception naming the file.
    if (settings_->status() != QSettings::NoError) {
        throw std::runtime_error("Cannot write the settings file " + FileName().toStdString());
    }
}

QString SettingsStore::FileName() const { return settings_->fileName(); }

}  // namespace fendrel
