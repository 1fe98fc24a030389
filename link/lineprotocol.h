#pragma once
// The device's line protocol: command and answer patterns, line terminators and the rule
// that marks an answer as an error reply.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace LineProtocol {

// Pattern texts. Groups of replyPatternAddressed: 1 address with "#", 2 register, 3 value;
// replyPattern: 1 register, 2 value; commandPattern: 1 address with "#", 2 register, 3 rest.
QString replyPatternAddressed();
QString replyPattern();
QString commandPattern();
QString errorReplyPattern();

// Compiled once. Each matches only the whole text, and "." also matches CR and LF, so a
// line that still carries its terminator is matched with the terminator in the last group.
const QRegularExpression &replyRegExpAddressed();
const QRegularExpression &commandRegExp();
const QRegularExpression &errorReplyRegExp();

// The characters of terminator mode 0 "\r\n", 1 "\n\r", 2 "\n", 3 "\r"; any other mode
// gives "\r\n".
QByteArray terminatorText(int mode);
// Item texts of the terminator choice; the index is the mode.
QStringList terminatorNames();

// The terminator found in received data: CR LF, else LF CR, else LF, else CR, whichever of
// these occurs first in that order anywhere in the buffer; empty when none occurs.
QByteArray detectTerminator(const QByteArray &buffer);

// Whether a text only asks: an optional "#" address, ">", one register name and "?" (blanks
// around the name allowed). Pollers send nothing else, so a set command bound to a polled
// row never goes out.
bool isQuery(const QString &text);

// errorReplyRegExp applied to the simplified value of an answer: its first non-blank
// character is "E" and the character after it a digit.
bool valueIsErrorCode(const QStringRef &value);

// True when the line is an answer (replyRegExpAddressed) whose simplified value matches
// errorReplyRegExp, or one that contains a device error text.
bool isErrorReply(const QString &line);

} // namespace LineProtocol
