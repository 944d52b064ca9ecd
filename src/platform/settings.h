#pragma once
// The per-user settings store: application, section and key names compare
// without regard to case and keep their spelling; keys may hold any
// character ("A/C", "Contingency %"); every value is a text; every read has a
// default; nothing is deleted. The store is one file in the per-user config
// folder, written atomically; a damaged file reads as absent keys.

#include <QString>

#include <optional>

namespace rarizarez {

// The application name under which the program keeps its settings.
const QString& appName();

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// The key's value, or nothing when the key is absent.
std::optional<QString> FindSetting(const QString& app, const QString& section, const QString& key);

class SettingsStore {
public:
    // The file behind the store.
    static QString filePath();
    // Forgets what was read, so the next access reads the file again (a
    // restart of the program in the same process, or another instance).
    static void reload();
    // Writes made between begin and end reach the file once, at the end.
    static void beginBatch();
    static void endBatch();
};

// Keeps writes together for the lifetime of the scope.
class SettingsBatch {
public:
    SettingsBatch() { SettingsStore::beginBatch(); }
    ~SettingsBatch() { SettingsStore::endBatch(); }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
};

} // namespace rarizarez
