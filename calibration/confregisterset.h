#pragma once
// A register set of the Conf tab: what the user bound to the twenty register pages and to
// the tab's own rows, without live values. Kept in INI files, one section per page
// ("TAB0" ... "TAB19") and the sections "BitRegister", "SetReg" and "StatusLED0" ...
// "StatusLED14" for the tab's rows. Section and key names are read without regard to case;
// a missing key gives its default.
#include <QString>
#include <array>

struct ConfLedSetting
{
    QString caption;
    QString command;
    unsigned colorOn = 1;
    unsigned colorOff = 0;
};

struct ConfChoiceSetting
{
    QString caption;
    QString command;
};

struct ConfSliderSetting
{
    QString command;
    bool autoUpdate = false;
    QString minValue;
    QString maxValue;
    QString registerName = QStringLiteral("CS0T");
    QString registerValue;
};

struct ConfAutoRowSetting
{
    bool enabled = false;
    QString registerName;
};

struct ConfPageSetting
{
    ConfPageSetting();

    QString caption;
    bool addressMode = false;
    int address = 0;
    int base = 10;
    int notation = 'G'; // character code of the notation letter
    int precision = 6;
    QString monitorRegisters[2];
    ConfSliderSetting sliders[2];
    std::array<ConfLedSetting, 6> leds;
    std::array<ConfChoiceSetting, 10> caliRegisters;
    std::array<ConfAutoRowSetting, 4> autoRows;
};

struct ConfRegisterSet
{
    std::array<ConfPageSetting, 20> pages;
    std::array<QString, 10> bitRegisters;
    std::array<QString, 10> setRegisters;
    std::array<ConfLedSetting, 15> leds;
};

namespace ConfRegisterSetFile {
// The precision box's range; a file's precision is clamped to it.
constexpr int MinPrecision = 0;
constexpr int MaxPrecision = 10;
// The set in the file; every key the file lacks (all of them for a missing or unreadable
// file) takes its default.
ConfRegisterSet read(const QString &path);
// Writes the whole set, replacing whatever the file held; false with the reason when the
// file could not be written.
bool write(const ConfRegisterSet &set, const QString &path, QString *error);
} // namespace ConfRegisterSetFile
