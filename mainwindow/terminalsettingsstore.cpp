/*
 * Wraps an INI QSettings file whose keys match regardless of case. A lower-case index maps each
 * key to the spelling stored in the file, and every lookup goes through that index. An empty path
 * makes the store read from /dev/null, skip indexing, and refuse setValue, clear and sync.
 */
#include "mainwindow/terminalsettingsstore.h"

TerminalSettingsStore::TerminalSettingsStore(const QString &path)
    : store(path.isEmpty() ? QStringLiteral("/dev/null") : path, QSettings::IniFormat),
      writable(!path.isEmpty())
{
    if (writable)
        indexKeys();
}

void TerminalSettingsStore::indexKeys()
{
    spellings.clear();
    for (const QString &key : store.allKeys())
        spellings.insert(key.toLower(), key);
}

QString TerminalSettingsStore::storedSpelling(const QString &key) const
{
    return spellings.value(key.toLower());
}

QVariant TerminalSettingsStore::value(const QString &key, const QVariant &defaultValue) const
{
    const QString stored = storedSpelling(key);
    return stored.isEmpty() ? defaultValue : store.value(stored, defaultValue);
}

bool TerminalSettingsStore::contains(const QString &key) const
{
    return !storedSpelling(key).isEmpty();
}

void TerminalSettingsStore::setValue(const QString &key, const QVariant &value)
{
    if (!writable)
        return;
    // Removing the old spelling first keeps one entry per key, ignoring case. Setting "Port" after
    // "port" leaves only "Port" in the file.
    remove(key);
    store.setValue(key, value);
    spellings.insert(key.toLower(), key);
}

void TerminalSettingsStore::remove(const QString &key)
{
    const QString stored = storedSpelling(key);
    if (stored.isEmpty())
        return;
    store.remove(stored);
    spellings.remove(key.toLower());
}

void TerminalSettingsStore::clear()
{
    if (!writable)
        return;
    store.clear();
    spellings.clear();
}

bool TerminalSettingsStore::sync()
{
    if (!writable)
        return false;
    store.sync();
    return store.status() == QSettings::NoError;
}
