/*
 * Checks each binding of a loaded register set against one of three rules, empties those that fail
 * and collects a message for each. Refusals holds the messages. checkPage applies the rules to one
 * page, and clearRefused applies them to all pages and then to the tab's bit and set registers.
 */
#include "calibration/confregistersetfilter.h"

#include "calibration/calibrationcommandfilter.h"

#include <QRegularExpression>

namespace {

bool isRegisterName(const QString &text)
{
    // Accepts a single run of letters and digits after trimming: "M0" passes, while "M0 M1" and
    // "#3 >M0" do not.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]+$"));
    return name.match(text.trimmed()).hasMatch();
}

// "[#address ]>NAME" and, for a set-register row, a value after a blank.
bool isCalibrationCommand(const QString &text, bool withValue)
{
    static const QRegularExpression head(
        QStringLiteral("^\\s*(#[0-9]{1,3} ?)?>([A-Za-z0-9]+)\\s*$"));
    static const QRegularExpression command(
        QStringLiteral("^\\s*(#[0-9]{1,3} ?)?>([A-Za-z0-9]+)( [^\\x00-\\x1f]*)?$"));
    const QRegularExpressionMatch match = (withValue ? command : head).match(text);
    // Capture 2 is the register name, which the calibration filter must also accept.
    return match.hasMatch() && CalibrationCommandFilter::isCalibrationRegister(match.captured(2));
}

class Refusals
{
public:
    // Empties text when it is set and the rule refuses it.
    void check(QString &text, bool allowed, const QString &key, const char *why)
    {
        // Empty bindings are never reported, so an unset row costs no message.
        if (text.isEmpty() || allowed)
            return;
        lines << QStringLiteral("Register set: %1 = \"%2\" is not loaded: %3.")
                     .arg(key, text, QLatin1String(why));
        text.clear();
    }
    void writing(QString &name, const QString &key)
    {
        // The name is trimmed only for the test; a binding that is kept keeps its blanks.
        check(name, CalibrationCommandFilter::isCalibrationRegister(name.trimmed()), key,
              "not a calibration or configuration register");
    }
    void polled(QString &name, const QString &key)
    {
        check(name, isRegisterName(name), key, "not one register name");
    }

    QStringList lines;
};

void checkPage(Refusals &refusals, ConfPageSetting &page, int number)
{
    const QString s = QStringLiteral("TAB%1/").arg(number);
    for (int i = 0; i < 2; ++i) {
        const QString slider = s + QStringLiteral("Slider%1/").arg(i + 1);
        refusals.writing(page.sliders[i].command, slider + QStringLiteral("Cmd"));
        refusals.writing(page.sliders[i].registerName, slider + QStringLiteral("RegName"));
        refusals.polled(page.monitorRegisters[i], s + QStringLiteral("M%1Caption").arg(i));
    }
    for (std::size_t n = 0; n < page.caliRegisters.size(); ++n)
        refusals.writing(page.caliRegisters[n].command,
                         s + QStringLiteral("CaliRegister%1/Cmd").arg(n));
    for (std::size_t n = 0; n < page.leds.size(); ++n)
        refusals.polled(page.leds[n].command, s + QStringLiteral("StatusLED%1/Cmd").arg(n));
    for (std::size_t n = 0; n < page.autoRows.size(); ++n)
        refusals.polled(
            page.autoRows[n].registerName,
            s + QStringLiteral("AutoUpdateRegister/ConfTab1RegGet%1/Edit/Caption").arg(n));
}

} // namespace

namespace ConfRegisterSetFilter {

QStringList clearRefused(ConfRegisterSet &set)
{
    Refusals refusals;
    for (std::size_t page = 0; page < set.pages.size(); ++page)
        checkPage(refusals, set.pages[page], int(page));
    // Bit registers must be a bare command head, while set registers may carry a value.
    const char *why = "no command of a calibration or configuration register";
    for (std::size_t n = 0; n < set.bitRegisters.size(); ++n)
        refusals.check(set.bitRegisters[n], isCalibrationCommand(set.bitRegisters[n], false),
                       QStringLiteral("BitRegister/BitRegister%1/Caption").arg(n), why);
    for (std::size_t n = 0; n < set.setRegisters.size(); ++n)
        refusals.check(set.setRegisters[n], isCalibrationCommand(set.setRegisters[n], true),
                       QStringLiteral("SetReg/Reg%1/Caption").arg(n), why);
    return refusals.lines;
}

} // namespace ConfRegisterSetFilter
