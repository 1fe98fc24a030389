/*
 * Holds the device's line formats as pattern texts and compiles each pattern used for matching
 * only once. It also picks and detects line terminators, recognises queries, and spots error
 * replies.
 */
#include "link/lineprotocol.h"

#include "link/deviceerrortable.h"

namespace LineProtocol {

namespace {

QRegularExpression compileExact(const QString &pattern)
{
    // The anchoring makes a match cover the whole line. Because the dot also matches line breaks,
    // a line that still carries its terminator matches too, with the terminator ending up in the
    // last capture.
    QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                  QRegularExpression::DotMatchesEverythingOption);
    expression.optimize();
    return expression;
}

} // namespace

// Checked in place because it runs on every line.
bool valueIsErrorCode(const QStringRef &value)
{
    int i = 0;
    while (i < value.size() && value.at(i).isSpace())
        ++i;
    // For example " E4" gives true, while "E", "e4" and "EX" give false.
    return i + 1 < value.size() && value.at(i) == QLatin1Char('E')
           && value.at(i + 1) >= QLatin1Char('0') && value.at(i + 1) <= QLatin1Char('9');
}

QString replyPatternAddressed()
{
    return QStringLiteral("^\\s?(#[0-9]{1,2})?\\s?>?([A-Za-z0-9]+):(.*\\S+.*)$");
}

QString replyPattern()
{
    return QStringLiteral("^\\s?>([A-Za-z0-9]+):(.*\\S+.*)$");
}

QString commandPattern()
{
    return QStringLiteral("(#[0-9]{1,2})?[ ]?>([A-Za-z0-9]+)(.*\\S+.*)");
}

QString errorReplyPattern()
{
    return QStringLiteral("E[0-9]{1,2}.*");
}

const QRegularExpression &replyRegExpAddressed()
{
    static const QRegularExpression expression = compileExact(replyPatternAddressed());
    return expression;
}

const QRegularExpression &commandRegExp()
{
    static const QRegularExpression expression = compileExact(commandPattern());
    return expression;
}

const QRegularExpression &errorReplyRegExp()
{
    static const QRegularExpression expression = compileExact(errorReplyPattern());
    return expression;
}

QByteArray terminatorText(int mode)
{
    switch (mode) {
    case 1:
        return QByteArrayLiteral("\n\r");
    case 2:
        return QByteArrayLiteral("\n");
    case 3:
        return QByteArrayLiteral("\r");
    // Mode 0 and any unknown mode give CR LF.
    default:
        return QByteArrayLiteral("\r\n");
    }
}

QStringList terminatorNames()
{
    return {QStringLiteral("CR+LF"), QStringLiteral("LF+CR"), QStringLiteral("LF"),
            QStringLiteral("CR")};
}

QByteArray detectTerminator(const QByteArray &buffer)
{
    // CR LF is tried before LF and CR, so a buffer holding "\r\n" gives CR LF rather than the
    // single LF it also contains. A buffer with no terminator gives an empty array.
    for (int mode : {0, 1, 2, 3}) {
        const QByteArray candidate = terminatorText(mode);
        if (buffer.contains(candidate))
            return candidate;
    }
    return {};
}

bool isQuery(const QString &text)
{
    // This pattern does not use compileExact, and \z ends the match at the very end of the text.
    // So "#3 >U1 ?" matches, but the same text followed by a terminator does not.
    static const QRegularExpression query(
        QStringLiteral("^(#[0-9A-Za-z]+ ?)?> *[A-Za-z0-9]+ *\\? *\\z"));
    return query.match(text).hasMatch();
}

bool isErrorReply(const QString &line)
{
    const QRegularExpressionMatch match = replyRegExpAddressed().match(line);
    if (!match.hasMatch())
        return false;
    // A line counts as an error reply only if it parses as an answer. Its value must then start
    // with E and a digit, or the line must contain any device error text.
    return valueIsErrorCode(match.capturedRef(3)) || DeviceErrorTable::matchErrorString(line);
}

} // namespace LineProtocol
