#pragma once
// Accepts version strings of four two-digit groups ("01.00.20.17") and zero-fills
// one-digit groups ("1.0.20.17" becomes "01.00.20.17"). Any single character separates
// the groups; the program itself writes dots.
#include <QRegExp>
#include <QValidator>

class ZolVersionStringValidator : public QValidator
{
    Q_OBJECT
public:
    explicit ZolVersionStringValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // Runs validate on a copy of text; on success hands back the zero-filled copy.
    bool hasAcceptableInput(const QString &text, QString *fixed) const;

private:
    QRegExp strictPattern;
    mutable QRegExp loosePattern; // keeps the groups of its last match for fixup
};
