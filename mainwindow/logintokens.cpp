#include "mainwindow/logintokens.h"

#include <QSettings>

QString LoginTokens::service()
{
    return QSettings().value(QStringLiteral("LoginTokens/service"), QStringLiteral("QEV_DRINKAL"))
        .toString();
}
