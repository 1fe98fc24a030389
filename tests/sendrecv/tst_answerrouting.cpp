// The window's answer routing: the main tab it reads (one higher while the connection bar is
// active), the split of answers into address, register and value, and the connection bar's
// calibration and login buttons, which follow the device's answers.
#include "sendrecvwindow.h"

#include "mainwindow/logintokens.h"
#include "support/scripteddialogs.h"

#include <QSettings>
#include <QTemporaryDir>

#include <QtTest>

using Targets = QList<AnswerRouter::Target>;

// Drives a real SendRecvWindow and reads its internals (ui, deliveries, connection bar flags), so
// each test builds its own window and starts from a fresh state.
class TestAnswerRouting : public QObject
{
    Q_OBJECT
    QTemporaryDir settingsDir;

private slots:
    // The organization name and settings path must be set before any QSettings is built, so every
    // later settings read and write lands in the temporary directory.
    void initTestCase()
    {
        ScriptedDialogs::install();
        QVERIFY(settingsDir.isValid());
        QCoreApplication::setOrganizationName(QStringLiteral("sendrecv"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    }

    // The token comes from the settings; without an entry it is the device's default.
    void serviceLoginTokenIsASetting()
    {
        // With no entry stored, the default is returned. The key is removed again at the end, so
        // later tests see the default too.
        QCOMPARE(LoginTokens::service(), QStringLiteral("QEV_DRINKAL"));
        QSettings().setValue(QStringLiteral("LoginTokens/service"), QStringLiteral("QEV_OTHER"));
        QCOMPARE(LoginTokens::service(), QStringLiteral("QEV_OTHER"));
        QSettings().remove(QStringLiteral("LoginTokens/service"));
    }

    // Deliveries build up across both parses. The first, at index 4 without the bar, yields
    // CalManAnswer and PlotTab. The second, at index 5 with the bar, yields CaliLoginState,
    // CalManAnswer and MorvelTab.
    void windowRoutesByItsCurrentTab()
    {
        SendRecvWindow window;
        window.ui.TabWidget->setCurrentIndex(4);
        window.ParseReceivedData(QStringLiteral(">S0:12.5"), QByteArray(">S0:12.5\r\n"), false);
        window.connectionBarActive = true;
        window.ui.TabWidget->setCurrentIndex(5);
        window.ParseReceivedData(QStringLiteral("CALI:1\r\n"), QByteArray("CALI:1\r\n"), false);
        Targets targets;
        for (const auto &d : window.deliveries)
            targets.append(d.target);
        QCOMPARE(targets, (Targets{AnswerRouter::CalManAnswer, AnswerRouter::PlotTab,
                                   AnswerRouter::CaliLoginState, AnswerRouter::CalManAnswer,
                                   AnswerRouter::MorvelTab}));
        // The CALI:1 answer also reached the connection bar's calibration state, not just the
        // delivery list.
        QVERIFY(window.connectionBarCaliMode);
    }

    void periodicSendingNotesTheLastAnswer()
    {
        SendRecvWindow window;
        // A long interval keeps the timer active, so periodic sending counts as running, without
        // it firing during the test.
        window.periodTimer.start(100000);
        window.ParseReceivedData(QStringLiteral("S0:1"), QByteArray("S0:1\r\n"), false);
        bool ok = false;
        const int msecs = window.ui.TerminalPerSendStopTimeEdit->text().toInt(&ok);
        QVERIFY(ok);
        // The edit holds the answer's arrival time as milliseconds since midnight, so it is
        // checked against the current time with five seconds of slack.
        QVERIFY(qAbs(msecs - QTime::currentTime().msecsSinceStartOfDay()) < 5000);
    }

    // Address is -1 when no "#n" prefix is present, and at most two address digits are accepted.
    // Text that is not a number, such as ON or E5, still parses, with value 0.0 and numeric false.
    // Surrounding blanks in the value are simplified away, so "  1.5e3 " gives 1500.
    void parseDeviceResponse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("parsed");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("registerName");
        QTest::addColumn<QString>("valueText");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QString>("error");

        QTest::newRow("plain") << ">S0:12.5" << true << -1 << "S0" << "12.5" << 12.5 << true << "";
        QTest::newRow("terminator kept") << "S0:12.5\r\n" << true << -1 << "S0" << "12.5" << 12.5
                                         << true << "";
        QTest::newRow("address, status word")
            << "#3 >U:ON" << true << 3 << "U" << "ON" << 0.0 << false << "";
        QTest::newRow("error reply") << "S0:E5" << true << -1 << "S0" << "E5" << 0.0 << false
                                     << "";
        QTest::newRow("value simplified")
            << "#12 >M0:  1.5e3 " << true << 12 << "M0" << "1.5e3" << 1500.0 << true << "";
        // A failed parse writes "Error: Cannot parse response: " followed by the line to the
        // window's output.
        QTest::newRow("three address digits")
            << "#123 >S0:1" << false << 0 << "" << "" << 0.0 << false
            << "Error: Cannot parse response: #123 >S0:1";
        QTest::newRow("no colon") << "E5" << false << 0 << "" << "" << 0.0 << false
                                  << "Error: Cannot parse response: E5";
        QTest::newRow("no value") << "S0: " << false << 0 << "" << "" << 0.0 << false
                                  << "Error: Cannot parse response: S0: ";
    }
    void parseDeviceResponse()
    {
        QFETCH(QString, line);
        QFETCH(bool, parsed);
        QFETCH(int, address);
        QFETCH(QString, registerName);
        QFETCH(QString, valueText);
        QFETCH(double, value);
        QFETCH(bool, numeric);
        QFETCH(QString, error);

        SendRecvWindow window;
        // Only what the parse writes: the port scans of the construction report first.
        window.ui.dbgEdit->clear();
        // The starting values differ from what a correct parse writes: numeric starts inverted and
        // value starts at -1. A parser that leaves an output untouched therefore fails the
        // comparison.
        int gotAddress = 0;
        QString gotRegister, gotText;
        double gotValue = -1;
        bool gotNumeric = !numeric;
        QCOMPARE(window.parseDeviceResponse(line, &gotAddress, &gotRegister, &gotText, &gotValue,
                                            &gotNumeric),
                 parsed);
        // The output is checked on success too, where it must stay empty.
        QCOMPARE(window.output(), error);
        // On failure the out parameters carry no defined result, so they are not checked.
        if (!parsed)
            return;
        QCOMPARE(gotAddress, address);
        QCOMPARE(gotRegister, registerName);
        QCOMPARE(gotText, valueText);
        QCOMPARE(gotValue, value);
        QCOMPARE(gotNumeric, numeric);
    }

    // Answers are applied in order, so later rows test transitions. The prefix ">" is optional and
    // case does not matter. CALI:1 with USER gives dark red, and any other CALI:1 gives red.
    // CALI:0 clears the mode and the style. An unknown value such as 2 leaves the previous state.
    // LOGIN:SERVICE turns the login button green. A user login clears it. LOGIN:ADMIN after a
    // service login leaves it logged in and green.
    void caliAndLoginAnswersColourTheBarButtons_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("caliMode");
        QTest::addColumn<QString>("caliStyle");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("loginStyle");
        const QString red = QStringLiteral("background-color: rgb(255, 0, 0);");
        const QString darkRed = QStringLiteral("background-color: rgb(128, 0, 0);");
        const QString green = QStringLiteral("background-color: rgb(0, 255, 0);");

        QTest::newRow("user calibration") << QStringList{">CALI:1 USER"} << true << darkRed
                                          << false << "";
        QTest::newRow("calibration without >") << QStringList{"CALI:1"} << true << red << false
                                               << "";
        QTest::newRow("service calibration") << QStringList{"cali:1 service"} << true << red
                                             << false << "";
        QTest::newRow("calibration off") << QStringList{"CALI:1", ">CALI:0"} << false << ""
                                         << false << "";
        QTest::newRow("unknown value") << QStringList{"CALI:1", "cali:2"} << true << red << false
                                       << "";
        QTest::newRow("service login") << QStringList{">LOGIN:SERVICE"} << false << "" << true
                                       << green;
        QTest::newRow("user login") << QStringList{"LOGIN:SERVICE", "login:user"} << false << ""
                                    << false << "";
        QTest::newRow("other login") << QStringList{"LOGIN:SERVICE", "LOGIN:ADMIN"} << false << ""
                                     << true << green;
    }
    void caliAndLoginAnswersColourTheBarButtons()
    {
        QFETCH(QStringList, answers);
        QFETCH(bool, caliMode);
        QFETCH(QString, caliStyle);
        QFETCH(bool, loggedIn);
        QFETCH(QString, loginStyle);
        SendRecvWindow window;
        // Calls the state parser directly, bypassing routing, so the tab index plays no part here.
        for (const QString &answer : answers)
            window.parseCaliLoginState(answer);
        QCOMPARE(window.connectionBarCaliMode, caliMode);
        QCOMPARE(window.ui.ConnectBarInterfacesCaliLoginButton->styleSheet(), caliStyle);
        QCOMPARE(window.connectionBarLoggedIn, loggedIn);
        QCOMPARE(window.ui.ConnectBarInterfacesServiceLoginButton->styleSheet(), loginStyle);
    }
};

// Needs a full application object because the window creates widgets.
QTEST_MAIN(TestAnswerRouting)
#include "tst_answerrouting.moc"
