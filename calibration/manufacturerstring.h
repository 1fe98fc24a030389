#pragma once
// The module's manufacturer string (register CFN) and manufacturer number (register CFNNUM),
// composed from the six manufacturer fields.
#include <QString>

struct ManufacturerFields
{
    QString maker;
    QString type;
    QString order;
    QString position;
    QString device;
    QString additional;
};

class ManufacturerString
{
public:
    static constexpr int MaxLength = 50;

    // maker, " " type, " " order, "-" position, "-" device, "_" additional, each field
    // trimmed; an empty field adds neither text nor separator.
    static QString compose(const ManufacturerFields &fields);
    // order, position and device, trimmed, joined without separator.
    static QString number(const ManufacturerFields &fields);
    // Both texts fit the module's 50 characters.
    static bool fits(const ManufacturerFields &fields);
};
