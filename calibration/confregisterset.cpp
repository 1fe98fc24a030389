/*
 * Converts a register set to and from an INI file. read loads every key once into a lower-cased
 * table and builds each page and the tab's rows and LEDs from it. write clears the file and writes
 * every field back under the same key names. Reading and writing share the stem helpers, so both
 * directions use identical key paths. Defaults come from the setting structs or from the fallbacks
 * passed here.
 */
#include "calibration/confregisterset.h"

#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QVariant>

ConfPageSetting::ConfPageSetting()
{
    // Slider values that a file lacks start from these, because readPage passes them as fallbacks.
    sliders[0].registerValue = QStringLiteral("50000");
    sliders[1].registerValue = QStringLiteral("0.01");
}

namespace {

// The file's keys by their lower-case names: QSettings matches names exactly on this
// platform, the register-set files do not.
class KeyReader
{
public:
    explicit KeyReader(const QString &path)
    {
        if (!QFileInfo(path).isFile())
            return;
        // Values from an INI file come back as text, or as lists when they hold commas, so the
        // number and flag lookups convert them on each call.
        QSettings file(path, QSettings::IniFormat);
        for (const QString &key : file.allKeys())
            values.insert(key.toLower(), file.value(key));
    }
    QString text(const QString &key, const QString &fallback = QString()) const
    {
        // The key is lower-cased for the lookup too, so "TAB0/Caption" finds "tab0/caption".
        const auto found = values.constFind(key.toLower());
        if (found == values.constEnd())
            return fallback;
        // An unquoted value with commas comes back as a list.
        if (found->type() == QVariant::StringList)
            return found->toStringList().join(QLatin1Char(','));
        return found->toString();
    }
    // A missing key reads as false; a text converts as QVariant does, false for empty, "0" or
    // "false" and true otherwise.
    bool flag(const QString &key) const { return values.value(key.toLower(), false).toBool(); }
    int number(const QString &key, int fallback) const
    {
        // A key that is present but holds no number gives 0, not the fallback.
        return values.contains(key.toLower()) ? values.value(key.toLower()).toInt() : fallback;
    }
    unsigned unsignedNumber(const QString &key, unsigned fallback) const
    {
        // As with number, a present but non-numeric value gives 0 rather than the fallback.
        return values.contains(key.toLower()) ? values.value(key.toLower()).toUInt() : fallback;
    }

private:
    QHash<QString, QVariant> values;
};

ConfLedSetting readLed(const KeyReader &keys, const QString &stem)
{
    ConfLedSetting led;
    led.caption = keys.text(stem + QStringLiteral("/Caption"));
    led.command = keys.text(stem + QStringLiteral("/Cmd"));
    led.colorOn = keys.unsignedNumber(stem + QStringLiteral("/ColorOn"), 1);
    led.colorOff = keys.unsignedNumber(stem + QStringLiteral("/ColorOff"), 0);
    return led;
}

void writeLed(QSettings &file, const QString &stem, const ConfLedSetting &led)
{
    file.setValue(stem + QStringLiteral("/Caption"), led.caption);
    file.setValue(stem + QStringLiteral("/Cmd"), led.command);
    file.setValue(stem + QStringLiteral("/ColorOn"), led.colorOn);
    file.setValue(stem + QStringLiteral("/ColorOff"), led.colorOff);
}

QString sliderStem(const QString &section, int index)
{
    // Slider indices are 0-based here but 1-based in the file, so index 0 uses "TAB3/Slider1/".
    return section + QStringLiteral("/Slider%1/").arg(index + 1);
}

QString autoRowStem(const QString &section, int row)
{
    // Every page uses the ConfTab1RegGet key names, whatever its number.
    return section + QStringLiteral("/AutoUpdateRegister/ConfTab1RegGet%1/").arg(row);
}

ConfPageSetting readPage(const KeyReader &keys, int page)
{
    // Page sections are "TAB" plus the page number without padding, so page 7 reads "TAB7".
    const QString s = QStringLiteral("TAB%1").arg(page);
    ConfPageSetting p;
    p.caption = keys.text(s + QStringLiteral("/Caption"));
    p.addressMode = keys.flag(s + QStringLiteral("/AddressingMode/Enabled"));
    p.address = keys.number(s + QStringLiteral("/AddressingMode/Address"), 0);
    p.base = keys.number(s + QStringLiteral("/AddressingMode/Base"), 10);
    // The notation is stored as its character code, so 'G' is read back as 71. A file holding the
    // letter itself reads as 0.
    p.notation = keys.number(s + QStringLiteral("/NotationFormat"), 'G');
    // Number formatting asserts on a precision far beyond what the precision box allows.
    p.precision = qBound(ConfRegisterSetFile::MinPrecision,
                         keys.number(s + QStringLiteral("/Precision"), 6),
                         ConfRegisterSetFile::MaxPrecision);
    p.monitorRegisters[0] = keys.text(s + QStringLiteral("/M0Caption"));
    p.monitorRegisters[1] = keys.text(s + QStringLiteral("/M1Caption"));
    for (int i = 0; i < 2; ++i) {
        const QString stem = sliderStem(s, i);
        ConfSliderSetting &slider = p.sliders[i];
        slider.command = keys.text(stem + QStringLiteral("Cmd"));
        slider.autoUpdate = keys.flag(stem + QStringLiteral("AutoUpdate"));
        slider.minValue = keys.text(stem + QStringLiteral("MinValue"));
        slider.maxValue = keys.text(stem + QStringLiteral("MaxValue"));
        // Name and value keep their defaults ("CS0T", and 50000 or 0.01) when the file lacks them;
        // the other slider fields become empty.
        slider.registerName = keys.text(stem + QStringLiteral("RegName"), slider.registerName);
        slider.registerValue = keys.text(stem + QStringLiteral("RegValue"), slider.registerValue);
    }
    for (int n = 0; n < 6; ++n)
        p.leds[n] = readLed(keys, s + QStringLiteral("/StatusLED%1").arg(n));
    for (int n = 0; n < 10; ++n) {
        const QString stem = s + QStringLiteral("/CaliRegister%1/").arg(n);
        p.caliRegisters[n] = {keys.text(stem + QStringLiteral("Caption")),
                              keys.text(stem + QStringLiteral("Cmd"))};
    }
    for (int n = 0; n < 4; ++n) {
        const QString stem = autoRowStem(s, n);
        // An auto-update row's checkbox and register name sit under separate CheckBox and Edit
        // subkeys.
        p.autoRows[n] = {keys.flag(stem + QStringLiteral("CheckBox/Enabled")),
                         keys.text(stem + QStringLiteral("Edit/Caption"))};
    }
    return p;
}

void writePage(QSettings &file, int page, const ConfPageSetting &p)
{
    const QString s = QStringLiteral("TAB%1").arg(page);
    // Keys are written with the same mixed-case names and layout that readPage looks up.
    file.setValue(s + QStringLiteral("/Caption"), p.caption);
    file.setValue(s + QStringLiteral("/AddressingMode/Enabled"), p.addressMode);
    file.setValue(s + QStringLiteral("/AddressingMode/Address"), p.address);
    file.setValue(s + QStringLiteral("/AddressingMode/Base"), p.base);
    file.setValue(s + QStringLiteral("/NotationFormat"), p.notation);
    file.setValue(s + QStringLiteral("/Precision"), p.precision);
    file.setValue(s + QStringLiteral("/M0Caption"), p.monitorRegisters[0]);
    file.setValue(s + QStringLiteral("/M1Caption"), p.monitorRegisters[1]);
    for (int i = 0; i < 2; ++i) {
        const QString stem = sliderStem(s, i);
        const ConfSliderSetting &slider = p.sliders[i];
        file.setValue(stem + QStringLiteral("Cmd"), slider.command);
        file.setValue(stem + QStringLiteral("AutoUpdate"), slider.autoUpdate);
        file.setValue(stem + QStringLiteral("MinValue"), slider.minValue);
        file.setValue(stem + QStringLiteral("MaxValue"), slider.maxValue);
        file.setValue(stem + QStringLiteral("RegName"), slider.registerName);
        file.setValue(stem + QStringLiteral("RegValue"), slider.registerValue);
    }
    for (int n = 0; n < 6; ++n)
        writeLed(file, s + QStringLiteral("/StatusLED%1").arg(n), p.leds[n]);
    for (int n = 0; n < 10; ++n) {
        const QString stem = s + QStringLiteral("/CaliRegister%1/").arg(n);
        file.setValue(stem + QStringLiteral("Caption"), p.caliRegisters[n].caption);
        file.setValue(stem + QStringLiteral("Cmd"), p.caliRegisters[n].command);
    }
    for (int n = 0; n < 4; ++n) {
        const QString stem = autoRowStem(s, n);
        file.setValue(stem + QStringLiteral("CheckBox/Enabled"), p.autoRows[n].enabled);
        file.setValue(stem + QStringLiteral("Edit/Caption"), p.autoRows[n].registerName);
    }
}

} // namespace

namespace ConfRegisterSetFile {

ConfRegisterSet read(const QString &path)
{
    const KeyReader keys(path);
    ConfRegisterSet set;
    // Pages TAB0 to TAB19 are read whatever sections the file actually has.
    for (int page = 0; page < 20; ++page)
        set.pages[page] = readPage(keys, page);
    for (int n = 0; n < 10; ++n)
        set.bitRegisters[n] = keys.text(QStringLiteral("BitRegister/BitRegister%1/Caption").arg(n));
    for (int n = 0; n < 10; ++n)
        set.setRegisters[n] = keys.text(QStringLiteral("SetReg/Reg%1/Caption").arg(n));
    for (int n = 0; n < 15; ++n)
        set.leds[n] = readLed(keys, QStringLiteral("StatusLED%1").arg(n));
    return set;
}

bool write(const ConfRegisterSet &set, const QString &path, QString *error)
{
    QSettings file(path, QSettings::IniFormat);
    // Clearing first keeps old keys from surviving next to the written ones, including keys that
    // differ only in case and would compete on reading.
    file.clear();
    for (int page = 0; page < 20; ++page)
        writePage(file, page, set.pages[page]);
    for (int n = 0; n < 10; ++n)
        file.setValue(QStringLiteral("BitRegister/BitRegister%1/Caption").arg(n),
                      set.bitRegisters[n]);
    for (int n = 0; n < 10; ++n)
        file.setValue(QStringLiteral("SetReg/Reg%1/Caption").arg(n), set.setRegisters[n]);
    for (int n = 0; n < 15; ++n)
        writeLed(file, QStringLiteral("StatusLED%1").arg(n), set.leds[n]);
    // sync writes now, so that status reports the outcome of this write.
    file.sync();
    // Any status other than NoError counts as a failure.
    if (file.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("%1 could not be written.").arg(path);
    return false;
}

} // namespace ConfRegisterSetFile
