/*
 * Keeps the per-user settings in memory as a tree of applications, sections and keys, read from
 * one JSON file on first access and written back whole. FindSetting and GetSetting only read that
 * tree. SaveSetting adds any missing application, section or key, marks the store dirty and writes
 * at once unless a batch is open; the outermost endBatch then writes once. reload writes any
 * pending change before forgetting the tree, so the next access reads the file again. Names match
 * without regard to case at every level.
 */
#include "platform/settings.h"

#include <QHash>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <vector>

namespace rarizarez {

const QString& appName() {
    static const QString name = QStringLiteral("Rarizarez");
    return name;
}


namespace {

// Names keep their first spelling and are found without regard to case.
// Order of insertion is kept so the file reads like the program wrote it.
struct Entry {
    QString name;
    QString value;
};
struct Section {
    QString name;
    std::vector<Entry> keys;
    // The price list alone reads some three hundred keys at every start:
    // keys are found through their case-folded names.
    QHash<QString, std::size_t> index;

    // The index is rebuilt whenever its count differs from the key count. This catches sections
    // that load filled, or that its merge extended, by pushing keys straight into the vector
    // without touching the index.
    Entry* find(const QString& key) {
        if (index.size() != qsizetype(keys.size())) {
            index.clear();
            for (std::size_t i = 0; i < keys.size(); ++i)
                index.insert(keys[i].name.toCaseFolded(), i);
        }
        auto it = index.constFind(key.toCaseFolded());
        return it == index.constEnd() ? nullptr : &keys[*it];
    }
    // Appends and indexes together, so the counts stay equal and find needs no rebuild.
    void add(const QString& key, const QString& value) {
        keys.push_back({key, value});
        index.insert(key.toCaseFolded(), keys.size() - 1);
    }
};
struct App {
    QString name;
    std::vector<Section> sections;
};

// A linear scan that returns the first item whose name matches without regard to case, or null.
template <class T> T* findByName(std::vector<T>& list, const QString& name) {
    for (T& item : list)
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

// A single store shared by the whole process. batchDepth counts open batches, and dirty marks
// changes that have not reached the file.
struct Store {
    bool loaded = false;
    int batchDepth = 0;
    bool dirty = false;
    std::vector<App> apps;

    void load() {
        // loaded is set before the file is opened, so a missing, unreadable or damaged file is
        // tried only once. Until reload, every such case leaves an empty store.
        if (loaded)
            return;
        loaded = true;
        apps.clear();
        QFile f(SettingsStore::filePath());
        if (!f.open(QIODevice::ReadOnly))
            return;
        // At most 64 MiB is read; a longer file is cut off and fails to parse.
        const QByteArray bytes = f.read(64 * 1024 * 1024);
        QJsonParseError perr{};
        const QJsonDocument doc = QJsonDocument::fromJson(bytes, &perr);
        if (perr.error != QJsonParseError::NoError || !doc.isArray())
            return;
        // [ {name, sections: [ {name, keys: [[key, value], ...]} ]} ]
        for (const QJsonValue& a : doc.array()) {
            const QJsonObject ao = a.toObject();
            App app{ao.value(QLatin1String("name")).toString(), {}};
            for (const QJsonValue& s : ao.value(QLatin1String("sections")).toArray()) {
                const QJsonObject so = s.toObject();
                Section sec{so.value(QLatin1String("name")).toString(), {}, {}};
                for (const QJsonValue& k : so.value(QLatin1String("keys")).toArray()) {
                    const QJsonArray kv = k.toArray();
                    // Entries that are not a pair of strings are skipped. A repeated key within
                    // one section overwrites the earlier value.
                    if (kv.size() != 2 || !kv[0].isString() || !kv[1].isString())
                        continue;
                    if (Entry* e = findByName(sec.keys, kv[0].toString()))
                        e->value = kv[1].toString();
                    else
                        sec.keys.push_back({kv[0].toString(), kv[1].toString()});
                }
                // A repeated section appends its keys to the first one of that name, while a
                // repeated application is dropped whole.
                if (Section* existing = findByName(app.sections, sec.name))
                    existing->keys.insert(existing->keys.end(), sec.keys.begin(), sec.keys.end());
                else
                    app.sections.push_back(std::move(sec));
            }
            if (!findByName(apps, app.name))
                apps.push_back(std::move(app));
        }
    }

    void write() {
        QJsonArray root;
        for (const App& app : apps) {
            QJsonArray sections;
            for (const Section& sec : app.sections) {
                QJsonArray keys;
                for (const Entry& e : sec.keys)
                    keys.append(QJsonArray{e.name, e.value});
                sections.append(QJsonObject{{QStringLiteral("name"), sec.name}, {QStringLiteral("keys"), keys}});
            }
            root.append(QJsonObject{{QStringLiteral("name"), app.name}, {QStringLiteral("sections"), sections}});
        }
        const QString path = SettingsStore::filePath();
        // The folder is created first, because on a first run the config folder may not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QSaveFile writes to a temporary file and replaces the target only on commit. If open
        // fails, dirty stays set, so a later write can try again.
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return;
        f.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
        f.commit();
        dirty = false;
    }
};

Store& store() {
    // Created on first use and alive until the program exits.
    static Store s;
    return s;
}

} // namespace

QString SettingsStore::filePath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // With no config location, the store falls back to ~/.config under the home folder.
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.config");
    return dir + QStringLiteral("/Rarizarez/settings.json");
}

void SettingsStore::reload() {
    Store& s = store();
    // Pending batched changes are written first, because clearing the tree would otherwise lose
    // them.
    if (s.dirty)
        s.write();
    s.loaded = false;
    s.apps.clear();
}

void SettingsStore::beginBatch() { ++store().batchDepth; }

void SettingsStore::endBatch() {
    Store& s = store();
    // An endBatch without a matching beginBatch does nothing. Nested batches write only when the
    // outermost one closes and something changed.
    if (s.batchDepth > 0 && --s.batchDepth == 0 && s.dirty)
        s.write();
}

std::optional<QString> FindSetting(const QString& app, const QString& section, const QString& key) {
    Store& s = store();
    s.load();
    App* a = findByName(s.apps, app);
    // A missing application or section yields nothing and creates nothing.
    Section* sec = a ? findByName(a->sections, section) : nullptr;
    Entry* e = sec ? sec->find(key) : nullptr;
    if (!e)
        return std::nullopt;
    return e->value;
}

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue) {
    return FindSetting(app, section, key).value_or(defaultValue);
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value) {
    Store& s = store();
    s.load();
    App* a = findByName(s.apps, app);
    if (!a) {
        s.apps.push_back({app, {}});
        a = &s.apps.back();
    }
    Section* sec = findByName(a->sections, section);
    if (!sec) {
        a->sections.push_back({section, {}, {}});
        sec = &a->sections.back();
    }
    if (Entry* e = sec->find(key)) {
        // An unchanged value is skipped only when nothing is pending. With the store dirty, it
        // falls through so that earlier unwritten changes are written now.
        if (e->value == value && !s.dirty)
            return;
        e->value = value;
    } else {
        sec->add(key, value);
    }
    s.dirty = true;
    if (s.batchDepth == 0)
        s.write();
}

} // namespace rarizarez
