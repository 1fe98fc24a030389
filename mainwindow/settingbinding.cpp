/*
 * Binds widgets to settings keys through SettingBinding values that pair a key and default with an
 * `apply` lambda, which pushes a read value into the widget, and a `current` lambda, which reads
 * the widget back. Each lambda captures the widget pointer, so a binding is usable only while that
 * widget lives.
 */
#include "mainwindow/settingbinding.h"

#include "widgets/qklcdnumber.h"

namespace Setting {

SettingBinding lineEdit(const QString &key, QLineEdit *edit, const QString &defaultText)
{
    return {key, defaultText, [edit](const QVariant &v) { edit->setText(v.toString()); },
            [edit] { return QVariant(edit->text()); }};
}

SettingBinding checkBox(const QString &key, QAbstractButton *box, bool defaultValue)
{
    return {key, defaultValue, [box](const QVariant &v) { box->setChecked(v.toBool()); },
            [box] { return QVariant(box->isChecked()); }};
}

SettingBinding spinBox(const QString &key, QSpinBox *box, int defaultValue)
{
    return {key, defaultValue, [box](const QVariant &v) { box->setValue(v.toInt()); },
            [box] { return QVariant(box->value()); }};
}

void appendLcdFormat(QVector<SettingBinding> &bindings, const QString &prefix, int number,
                     QKLcdNumber *lcd)
{
    // For prefix "HT_" and number 0 the base is "HT_Mon0", which gives the keys "HT_Mon0Float"
    // (default false) and "HT_Mon0DecPoint" (default 5). Both keys write straight into the
    // display's fields.
    const QString key = QStringLiteral("%1Mon%2").arg(prefix).arg(number);
    bindings.append({key + QStringLiteral("Float"), false,
                     [lcd](const QVariant &v) { lcd->fixedNotation = v.toBool(); },
                     [lcd] { return QVariant(lcd->fixedNotation); }});
    bindings.append({key + QStringLiteral("DecPoint"), 5,
                     [lcd](const QVariant &v) { lcd->decimals = v.toInt(); },
                     [lcd] { return QVariant(lcd->decimals); }});
}

} // namespace Setting
