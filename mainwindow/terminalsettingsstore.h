#pragma once
// The full window's settings file, an INI file whose keys are matched without regard to case:
// older files carry some keys in another spelling than the one the window writes today
// ("Otv_KRadio1_Name" and "OTV_KRadio1_Name" are one key). Writing a key replaces every
// spelling of it.
#include <QHash>
#include <QSettings>

class TerminalSettingsStore
{
public:
    // An empty path gives a store that reads only defaults and saves nothing.
    explicit TerminalSettingsStore(const QString &path);

    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);
    void clear();
    // The settings object itself, for copying whole stores.
    QSettings &settings() { return store; }
    // Saves the file; false when it cannot be written.
    bool sync();

private:
    QString storedSpelling(const QString &key) const;
    void indexKeys();

    QSettings store;
    bool writable;
    QHash<QString, QString> spellings; // lower-case key -> the spelling in the file
};
