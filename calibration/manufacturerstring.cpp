/*
 * Builds the manufacturer string and number from the fields and checks both against the module's
 * length limit; compose and number are independent, and fits runs both.
 */
#include "calibration/manufacturerstring.h"

namespace {

void appendField(QString &text, const QString &separator, const QString &field)
{
    const QString trimmed = field.trimmed();
    if (!trimmed.isEmpty())
        text += separator + trimmed;
}

} // namespace

QString ManufacturerString::compose(const ManufacturerFields &fields)
{
    QString text;
    // The maker gets no separator, so an empty maker leaves the string starting with one: type "X"
    // alone gives " X".
    appendField(text, QString(), fields.maker);
    appendField(text, QStringLiteral(" "), fields.type);
    appendField(text, QStringLiteral(" "), fields.order);
    appendField(text, QStringLiteral("-"), fields.position);
    appendField(text, QStringLiteral("-"), fields.device);
    appendField(text, QStringLiteral("_"), fields.additional);
    return text;
}

QString ManufacturerString::number(const ManufacturerFields &fields)
{
    return fields.order.trimmed() + fields.position.trimmed() + fields.device.trimmed();
}

bool ManufacturerString::fits(const ManufacturerFields &fields)
{
    return compose(fields).size() <= MaxLength && number(fields).size() <= MaxLength;
}
