#pragma once
// Where an answer of the RUV bus belongs: the accelerator source at address 0, the COL set
// values at 2 and the CAP monitor at 3 (series "TQX140" only), otherwise a column module.
#include <QString>

namespace RuvAnswerDispatch {

enum class Table { AccSource, Col, CapMonitor, ColumnModules, None };

// Column modules answer from addresses 4 to 10, and from 1 to 3 when the series has no
// COL / CAP pair; address 1 with that pair and addresses above 10 belong to nothing.
Table tableFor(int address, bool series140);

// The text "#<address> ><register>" the calibration label and the command row compare with.
QString addressedName(int address, const QString &registerName);

// A command row takes an answer when its command, "?" turned into blanks and trimmed, names
// the answer's address and whole register: "#0 >MAV ?" takes MAV of 0, "#0 >MAVR?" does not.
bool commandRowTakes(const QString &rowCommand, int address, const QString &registerName);

} // namespace RuvAnswerDispatch
