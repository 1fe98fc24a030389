// Developer tool: opens the full main window with all its device pages, so they can be looked
// at under an X server (the program itself opens only the customer window). Built with the
// tests, never installed.
//   qoterm_fullwindow [main-tab-index]
#include "mainwindow/zol_terminal_qt.h"
#include "widgets/programsetup.h"

#include <QApplication>

#include <cstdio>

namespace {

class FullWindow : public Zol_Terminal_QT
{
public:
    // The full window keeps its settings while it is the window in use: read once it is
    // built (then the reconnect box may ask for a connect), written every ten minutes and
    // when it closes.
    void keepSettings()
    {
        ReadSettings();
        scheduleAutoConnect();
        connect(&settingsTimer, &QTimer::timeout, this, &FullWindow::WriteSettings);
    }
    void closeEvent(QCloseEvent *event) override
    {
        WriteSettings();
        Zol_Terminal_QT::closeEvent(event);
    }

    bool showTab(int index)
    {
        if (index < 0 || index >= ui.TabWidget->count())
            return false;
        ui.TabWidget->setCurrentIndex(index);
        return true;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    ProgramSetup::beforeApplication();
    QApplication app(argc, argv);
    ProgramSetup::afterApplication();

    FullWindow window;
    window.keepSettings();
    if (argc > 1) {
        bool ok = false;
        const int index = QString::fromLocal8Bit(argv[1]).toInt(&ok);
        if (!ok || !window.showTab(index)) {
            std::fprintf(stderr, "qoterm_fullwindow: no main tab %s\n", argv[1]);
            return 2;
        }
    }
    window.show();
    return app.exec();
}
