#include "widgets/programsetup.h"

#include "widgets/programfont.h"

#include <QCoreApplication>
#include <QLocale>

void ProgramSetup::beforeApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brimwell"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brimwell.example"));
    QCoreApplication::setApplicationName(QStringLiteral("qoterm"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The contact page's web view renders through contexts shared with the application's;
    // the sharing has to be asked for before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void ProgramSetup::afterApplication()
{
    QLocale::setDefault(QLocale(QLocale::English));
    ProgramFont::install();
}
