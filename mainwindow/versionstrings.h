#pragma once
#include <QString>

class ZolVersionStringValidator;

// All digits of the version read as one decimal number; 0 when there are none.
int versionStringToInt(const QString &version);

// True when both are valid version strings and a is older than b.
bool compareVersionStrings(const ZolVersionStringValidator &validator, QString a, QString b);
