#pragma once
// The verdict on a script tester run, read from the script's output.
#include <QString>

class ScriptTesterVerdict
{
public:
    QString text;       // the verdict label's text
    QString styleSheet; // empty: the label keeps its style

    static ScriptTesterVerdict fromOutput(const QString &output);
};
