#pragma once
// Readings and keys of the calibration page's answer lines: a register's answer is its name
// followed by ":"; values are read in the C locale and a text that is no number reads as 0.
#include <QString>

namespace CalManAnswer {

// The text after the first occurrence of key; empty when the line lacks the key.
QString valueAfter(const QString &line, const QString &key);
// Decimal integer with blanks around allowed; 0 for anything else.
int integerReading(const QString &text);
// Floating-point number ("." as point, optional exponent, blanks around); 0 otherwise, and
// ok (when given) says whether the text was a number.
double numberReading(const QString &text, bool *ok = nullptr);
// The answer key of a set-value panel's register entry: upper-cased, anything up to the
// first ">" dropped, ":" appended (">s0" and "#5 >S0" give "S0:").
QString setValueKey(const QString &registerEntry);
// The answer key of the free command: ">cs0gp ?" and "#3 >CS0GP?" give "CS0GP:".
QString freeCommandKey(const QString &command);
// The key of a monitor row: ">m0" gives "M0:" (with "#<address> " in front in address
// mode); a command without ">" is its own key.
QString monitorRowKey(const QString &command, bool addressMode, int address);
// An integration time 0..7 in decimal, "err" outside.
QString integrationTimeText(int value);
// A slider value as the panels show it (5 significant digits) and send it (6 digits).
QString shownSetValue(double value);
QString setValueCommand(const QString &registerEntry, double value);

} // namespace CalManAnswer
