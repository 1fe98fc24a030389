#pragma once
// One key of the full window's settings file: its default, how a read value reaches the
// widgets and where the written value comes from. A key without `current` is only read.
// The builders below bind the common widget kinds.
#include <QAbstractButton>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

class QKLcdNumber;

struct SettingBinding
{
    QString key;
    QVariant defaultValue;
    std::function<void(const QVariant &)> apply;
    std::function<QVariant()> current;
};

namespace Setting {

SettingBinding lineEdit(const QString &key, QLineEdit *edit, const QString &defaultText);
SettingBinding checkBox(const QString &key, QAbstractButton *box, bool defaultValue);
SettingBinding spinBox(const QString &key, QSpinBox *box, int defaultValue);
// A monitor display's format: "<prefix>Mon<n>Float" (fixed notation) and "<prefix>Mon<n>DecPoint".
void appendLcdFormat(QVector<SettingBinding> &bindings, const QString &prefix, int number,
                     QKLcdNumber *lcd);

// A plain-text field (QPlainTextEdit or QTextEdit).
template <typename TextEdit> SettingBinding plainText(const QString &key, TextEdit *edit)
{
    return {key, QString(), [edit](const QVariant &v) { edit->setPlainText(v.toString()); },
            [edit] { return QVariant(edit->toPlainText()); }};
}

// A button that carries a command: "<prefix><n>_Name" is its caption, "<prefix><n>_Cmd" its
// command.
template <typename Button>
void appendCommandButton(QVector<SettingBinding> &bindings, const QString &prefix, int number,
                         Button *button, const QString &defaultText)
{
    bindings.append({QStringLiteral("%1%2_Name").arg(prefix).arg(number), defaultText,
                     [button](const QVariant &v) { button->setText(v.toString()); },
                     [button] { return QVariant(button->text()); }});
    bindings.append({QStringLiteral("%1%2_Cmd").arg(prefix).arg(number), defaultText,
                     [button](const QVariant &v) { button->command = v.toString(); },
                     [button] { return QVariant(button->command); }});
}

} // namespace Setting
