/*
 * Formats the next request from requestCount, so the first request differs from every later one.
 */
#include "transfer/clistpacer.h"

QString CListPacer::request(bool addressed, int address) const
{
    const QString command
        = requestCount == 0 ? QStringLiteral(">CLIST") : QStringLiteral(">CLIST?");
    return addressed ? QStringLiteral("#%1 %2").arg(address).arg(command) : command;
}
