#pragma once

#include <QSettings>
#include <QStringList>

#include "app/SettingsStore.h"

// The keys in the store's file, sorted: every key the program has written so far.
inline QStringList StoredKeys(const fendrel::SettingsStore& store) {
    QSettings file(store.FileName(), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("Fendrel"));
    QStringList keys = file.childKeys();
    keys.sort();
    return keys;
}
