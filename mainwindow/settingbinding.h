#pragma once
// One key of the full window's settings file: its default, how a read value reaches the
// widgets and where the written value comes from. A key without `current` is only read.
#include <QString>
#include <QVariant>
#include <functional>

struct SettingBinding
{
    QString key;
    QVariant defaultValue;
    std::function<void(const QVariant &)> apply;
    std::function<QVariant()> current;
};
