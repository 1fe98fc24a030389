// Answer routing: every received line to the parsers of the current tab and the features,
// the split of an answer into address, register and value, and the connection bar's
// calibration and login buttons, whose state follows the device's answers.
#include "mainwindow/zol_terminal_qt.h"

#include "link/deviceanswer.h"
#include "mainwindow/logintokens.h"

#include <QTime>

void Zol_Terminal_QT::ParseReceivedData(const QString &text, const QByteArray &bytes,
                                        bool isErrorReply)
{
    // The copy is needed because deliverAnswer takes a non-const reference. Every target gets this
    // same object in the router's order, so a later target would see a change made by an earlier
    // one, and the caller's text stays as it is.
    QString line = text;
    for (AnswerRouter::Target target : AnswerRouter::targets(routingState()))
        deliverAnswer(target, line, bytes, isErrorReply);
}

AnswerRouter::State Zol_Terminal_QT::routingState() const
{
    AnswerRouter::State state;
    // Outside the full form the state carries -1 instead of the tab widget's index.
    state.currentTab = fullForm ? ui.TabWidget->currentIndex() : -1;
    state.connectionBarActive = connectionBarActive;
    state.periodicSending = periodTimer.isActive();
    state.calListReading = calMan.listReadActive;
    state.comCaliReading = calMan.comCaliReadActive;
    state.stressTestRunning = stressTestRunning;
    state.confPolling = confPollingActive();
    state.otvCListCapture = otvCListCaptureActive;
    state.hexTesterRequests = hexTesterRequestsActive();
    state.calManMonitorShown = calManMonitorShown();
    state.calibrationSubPage = calibrationSubPage();
    // The watch covers both a running flash check and a firmware report that is still pending.
    state.morvelFirmwareWatch = morvelFlashCheckActive || morvelFirmwareReportPending;
    return state;
}

void Zol_Terminal_QT::deliverAnswer(AnswerRouter::Target target, QString &text,
                                    const QByteArray &bytes, bool isErrorReply)
{
    // These are defaults for the outputs, which parseDeviceResponse fills only when it succeeds.
    int address = -1;
    QString registerName;
    QString valueText;
    double value = 0;
    bool numeric = false;
    switch (target) {
    case AnswerRouter::CaliLoginState:
        // simplified collapses the blanks, so "cali:1   user" still matches the exact texts that
        // parseCaliLoginState compares.
        parseCaliLoginState(text.simplified());
        break;
    case AnswerRouter::PeriodStopTime:
        // Milliseconds since midnight, overwritten by each answer while the timer runs, so once
        // sending stops the field holds the time of the last answer.
        ui.TerminalPerSendStopTimeEdit->setText(
            QString::number(QTime::currentTime().msecsSinceStartOfDay()));
        break;
    case AnswerRouter::CalListAnswer:
        evaluateCListAnswer(text, isErrorReply);
        break;
    case AnswerRouter::ComCaliValues:
        ParseComCaliValues(text, isErrorReply);
        break;
    case AnswerRouter::StressTest:
        stressTestEvaluateReply(text);
        break;
    case AnswerRouter::CalManAnswer:
        evaluateCalManAnswer(text);
        break;
    case AnswerRouter::ConfPage:
        confParseReceivedData(text);
        break;
    case AnswerRouter::PlotTab:
        // A status word or an error is no point of a curve.
        if (parseDeviceResponse(text, &address, &registerName, &valueText, &value, &numeric)
            && numeric)
            parsePlotTabReceivedData(address, registerName, value);
        break;
    case AnswerRouter::OstravelTab:
        parseOstravelReceivedData(text, bytes);
        break;
    case AnswerRouter::OstravelCList:
        parseOtvReceivedCLISTData(text, bytes);
        break;
    case AnswerRouter::HexTester:
        htParseReceivedData(text);
        break;
    case AnswerRouter::CalManMonitor:
        calManMonitorReceived(bytes);
        break;
    case AnswerRouter::MorvelTab:
        // Morvel also takes answers whose value is not numeric; valueText carries those.
        if (parseDeviceResponse(text, &address, &registerName, &valueText, &value))
            delegateMorvelCommandToUI(address, registerName, valueText, value);
        break;
    case AnswerRouter::RuvTab:
        ruv_parseReceivedData(text);
        break;
    case AnswerRouter::TrivoPanel:
        trivoDataReceived(text);
        break;
    case AnswerRouter::MorvelFirmwareTexts:
        // Only addresses 0 to 3 and the three firmware registers are stored; any other answer
        // during the watch is dropped here.
        if (parseDeviceResponse(text, &address, &registerName, &valueText, &value)
            && address >= 0 && address <= 3
            && QStringList{"CFN", "CFV", "CFR"}.contains(registerName))
            morvelStoreFirmwareText(address, registerName, valueText);
        break;
    }
}

bool Zol_Terminal_QT::parseDeviceResponse(const QString &line, int *address,
                                          QString *registerName, QString *valueText,
                                          double *value, bool *numeric)
{
    // Either failed check prints an error and leaves every output untouched, so callers act only
    // on true.
    const DeviceAnswer answer = DeviceAnswer::parse(line);
    if (!answer.isAnswer) {
        printErrorMessage(tr("Error: Cannot parse response: %1").arg(line));
        return false;
    }
    if (answer.notFinite) {
        printErrorMessage(tr("Error: Value is no finite number: %1").arg(line));
        return false;
    }
    *address = answer.address;
    *registerName = answer.registerName;
    *valueText = answer.valueText;
    *value = answer.value;
    // Callers that pass only five arguments leave numeric null, so it is written only when it is
    // given.
    if (numeric)
        *numeric = answer.numeric;
    return true;
}

void Zol_Terminal_QT::parseCaliLoginState(const QString &line)
{
    // Lowercasing makes the matches case-insensitive. remove drops every ">" in the line, so
    // ">cali:1" becomes "cali:1".
    QString s = line.toLower();
    if (s.startsWith(QLatin1Char('>')))
        s.remove(QLatin1Char('>'));
    QPushButton *caliButton = ui.ConnectBarInterfacesCaliLoginButton;
    // These are exact matches: "cali:1" and "cali:1 service" both turn the button bright red,
    // "cali:1 user" turns it dark red, and any other line leaves the button and the flag as they
    // are.
    if (s == QLatin1String("cali:0")) {
        connectionBarCaliMode = false;
        caliButton->setStyleSheet(QString());
    } else if (s == QLatin1String("cali:1") || s == QLatin1String("cali:1 service")) {
        connectionBarCaliMode = true;
        caliButton->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);"));
    } else if (s == QLatin1String("cali:1 user")) {
        connectionBarCaliMode = true;
        caliButton->setStyleSheet(QStringLiteral("background-color: rgb(128, 0, 0);"));
    }
    QPushButton *loginButton = ui.ConnectBarInterfacesServiceLoginButton;
    // Only these two exact texts change the login state; one line can change at most one of the
    // two buttons.
    if (s == QLatin1String("login:service")) {
        connectionBarLoggedIn = true;
        loginButton->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
    } else if (s == QLatin1String("login:user")) {
        connectionBarLoggedIn = false;
        loginButton->setStyleSheet(QString());
    }
}

void Zol_Terminal_QT::onSendServiceCommand()
{
    // The button toggles: while logged in it sends ">LOGIN USER", otherwise ">LOGIN " followed by
    // the token from LoginTokens::service().
    transmitMacroToInterface(connectionBarLoggedIn
                                 ? QStringLiteral(">LOGIN USER")
                                 : QStringLiteral(">LOGIN ") + LoginTokens::service());
}

void Zol_Terminal_QT::onSendCaliCommand()
{
    // The command is chosen from connectionBarCaliMode, which parseCaliLoginState sets from the
    // device's answers.
    transmitMacroToInterface(connectionBarCaliMode ? QStringLiteral(">CALI 0")
                                                   : QStringLiteral(">CALI 1"));
}
