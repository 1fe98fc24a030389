#include "mainwindow/settingbinding.h"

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

} // namespace Setting
