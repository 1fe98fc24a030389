/*
 * Turns one received line into a Response for the control page. DeviceAnswer::parse decides first
 * whether the line is a register answer. A line that is not an answer goes through fixed checks
 * for the no-ramp reply and the acknowledgement, and otherwise errorMessage looks up its code in
 * DeviceErrorTable. Every message is red rich text with the device's text escaped.
 */
#include "customer/deviceresponseparser.h"

#include "link/deviceanswer.h"
#include "link/deviceerrortable.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString tr(const char *text)
{
    // Uses the main window class's translation context, so one catalogue covers these texts.
    return QCoreApplication::translate("Zol_Kundenterminal_QT", text);
}

// "#" and one or two digits, as an answer's address.
bool isAddressWord(const QString &word)
{
    // \A and \z anchor the whole word: "#7" and "#12" match, while "#123" and "#7:" do not.
    static const QRegularExpression pattern(QStringLiteral("\\A#[0-9]{1,2}\\z"));
    return pattern.match(word).hasMatch();
}

QString unparsableError(const QString &line)
{
    return QStringLiteral("<font color='red'>%1</font>")
        .arg(tr("Can not parse error: %1").arg(line.toHtmlEscaped()));
}

} // namespace

DeviceResponseParser::Response DeviceResponseParser::parse(const QString &line, bool addressMode)
{
    Response response;
    const DeviceAnswer answer = DeviceAnswer::parse(line);
    if (!answer.isAnswer) {
        // The echoed ramp query followed by E5 marks a supply without ramp registers. It is tested
        // before anything else, so it never reaches the error table.
        if (line.contains(QLatin1String(">S0A?: E5")) || line.contains(QLatin1String(">S1A?: E5")))
            response.kind = Kind::RampsUnsupported;
        else if (line.startsWith(QLatin1String("E0")))
            response.kind = Kind::Acknowledged;
        else
            response.message = errorMessage(line, addressMode);
        return response;
    }
    if (answer.notFinite) {
        response.kind = Kind::NotFinite;
        response.message
            = QStringLiteral("<font color='red'>%1</font>")
                  .arg(tr("Error: Value is no finite number: %1").arg(line.toHtmlEscaped()));
        return response;
    }
    response.kind = Kind::Answer;
    // An answer without address counts as the device's own at address 0.
    response.address = answer.address == DeviceAnswer::NoAddress ? 0 : answer.address;
    response.registerName = answer.registerName;
    response.valueText = answer.valueText;
    response.value = answer.value;
    return response;
}

QString DeviceResponseParser::errorMessage(const QString &line, bool addressMode)
{
    // Skipping empty parts makes repeated blanks harmless: "#3  E12" gives the two words "#3" and
    // "E12".
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    // Without address mode an addressed reply comes from some other device on the bus: its
    // address word is no error code, and the explanation says whose error it is.
    const bool foreign = !addressMode && words.size() >= 2 && isAddressWord(words.first());
    // In address mode the first word is taken as the address without any check. A line of one word
    // always uses that word as the code.
    const bool codeSecond = words.size() >= 2 && (addressMode || foreign);
    const QString code = codeSecond ? words.at(1) : words.first();
    bool ok = false;
    // mid(1) drops the code's leading letter, so "E12" gives 12. A code that is not a number finds
    // no entry and gives the unparsable message.
    const int number = code.mid(1).trimmed().toInt(&ok);
    const DeviceErrorTable::Entry *entry = ok ? DeviceErrorTable::entry(number) : nullptr;
    if (!entry)
        return unparsableError(line);
    // This test comes after the lookup, so an empty result for the acknowledgement needs a table
    // entry for 0.
    if (number == 0)
        return {};
    const QString explanation = tr("Error: %1 Description: %2 Troubleshooting: %3")
                                    .arg(entry->code, entry->description.toHtmlEscaped(),
                                         entry->troubleshooting.toHtmlEscaped());
    if (foreign)
        return QStringLiteral("<font color='red'>%1</font>")
            .arg(tr("Address %1: %2").arg(words.first().mid(1), explanation));
    return QStringLiteral("<font color='red'>%1</font>").arg(explanation);
}

bool DeviceResponseParser::accepts(int address, bool addressMode, int deviceAddress)
{
    // Outside address mode every answer is taken. In address mode only an answer whose address
    // equals deviceAddress is taken, and an unaddressed answer has already become 0.
    return !addressMode || address == deviceAddress;
}
