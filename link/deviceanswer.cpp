/*
 * Matches one line against the addressed reply pattern and fills the answer's fields from its
 * three captures.
 */
#include "link/deviceanswer.h"

#include "link/lineprotocol.h"
#include "link/usablenumber.h"

DeviceAnswer DeviceAnswer::parse(const QString &line)
{
    DeviceAnswer answer;
    const QRegularExpressionMatch match = LineProtocol::replyRegExpAddressed().match(line);
    if (!match.hasMatch())
        return answer;
    answer.isAnswer = true;
    // The pattern admits only "#" and one or two digits here, so the address always reads.
    const QStringRef prefix = match.capturedRef(1);
    if (!prefix.isEmpty())
        answer.address = prefix.mid(1).toInt();
    answer.registerName = match.captured(2);
    answer.valueText = match.captured(3).simplified();
    // For example "#12>U1:  3.5 " gives address 12, register U1, value text "3.5" and value 3.5.
    // Text read as not finite is never converted, so value stays 0 and numeric stays false.
    answer.notFinite = UsableNumber::isNotFiniteText(answer.valueText);
    if (!answer.notFinite)
        answer.value = answer.valueText.toDouble(&answer.numeric);
    // Tested on the raw capture, since valueIsErrorCode skips leading spaces itself.
    answer.errorCode = LineProtocol::valueIsErrorCode(match.capturedRef(3));
    return answer;
}
