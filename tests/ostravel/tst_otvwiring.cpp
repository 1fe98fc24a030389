// The Ostravel page's connections: every one the page's set-up makes exists once the window is
// built. A connection exists when it can be taken apart again.
#include "mainwindow/zol_terminal_qt.h"

#include "support/connectiontable.h"

#include <QtTest>

namespace {

// Subclasses the main window only so the test can reach its otvTimers array, which the rows name
// as otvTimers0 to otvTimers6.
class WiredWindow : public Zol_Terminal_QT
{
public:
    // Maps a row's object name to an object: a name starting with "otvTimers" picks an element of
    // otvTimers by the index that follows, and every other name gives nullptr.
    QObject *named(const QString &name)
    {
        // The prefix is nine characters long, so mid(9) leaves just the index: "otvTimers4" gives
        // 4 and so &otvTimers[4]. QString::toInt returns 0 for text that is not a number, so a
        // name like "otvTimersX" would pick element 0.
        if (name.startsWith(QLatin1String("otvTimers")))
            return &otvTimers[name.mid(9).toInt()];
        // Names this method does not handle, such as "TabWidget" or "window" in the rows, come
        // back as nullptr from here.
        return nullptr;
    }
};

// The rows, as the connection table reads them.
const char *const rowText[] = {
    "TabWidget|currentChanged(int)|checkForChangeToOstravelTab(int)",
    "OtvStartComCheckBox|toggled(bool)|OtvStartComCheckBoxToggled(bool)",
    "window|interfaceDisconnected()|OtvOnInterfaceConnectionStateChange()",
    "window|interfaceConnected()|OtvOnInterfaceConnectionStateChange()",
    "otvTimers0|timeout()|OnTimerOtvStatus()",
    "otvTimers1|timeout()|OnTimerOtvSoll()",
    "otvTimers2|timeout()|OnTimerOtvMonitor()",
    "otvTimers3|timeout()|OnTimerOtvDigOutput()",
    "otvTimers4|timeout()|OnTimerOtvCaliCS()",
    "otvTimers5|timeout()|OnTimerOtvCaliCM()",
    "otvTimers6|timeout()|OnTimerOtvComCali()",
    "OtvS0Slider|valueChanged(double)|Otv_S0EditTextChanged(double)",
    "OtvS1Slider|valueChanged(double)|Otv_S1EditTextChanged(double)",
    "OtvSetS%1_100Button|clicked()|OtvSetS%1_100ButtonClicked()|0..1",
    "OtvSetS%1_50Button|clicked()|OtvSetS%1_50ButtonClicked()|0..1",
    "OtvSetS%1_20Button|clicked()|OtvSetS%1_20ButtonClicked()|0..1",
    "OtvSetS%1_10Button|clicked()|OtvSetS%1_10ButtonClicked()|0..1",
    "OtvSetS%1_1Button|clicked()|OtvSetS%1_1ButtonClicked()|0..1",
    "OtvSetS%1_01Button|clicked()|OtvSetS%1_01ButtonClicked()|0..1",
    "OtvSetS%1_0Button|clicked()|OtvSetS%1_0ButtonClicked()|0..1",
    "OtvSetS%1setButton|clicked()|OtvSetS%1setButtonClicked()|0..1",
    "OtvGetS0S1Button|clicked()|OtvGetS0S1ButtonClicked()",
    "OtvSetBonOFFButton|clicked()|OtvSetBonOFFClicked()",
    "OtvSetBonONButton|clicked()|OtvSetBonONClicked()",
    "OtvSetErcoButton|clicked()|OtvSetErcoButtonClicked()",
    "OtvVoltageLimitButton|toggled(bool)|toggleOtvVoltageOP(bool)",
    "OtvCurrentLimitButton|toggled(bool)|toggleOtvCurrentOP(bool)",
    "OtvVoltageLimitLineEdit|returnPressed()|OtvVoltageLimitButton.toggle()",
    "OtvCurrentLimitLineEdit|returnPressed()|OtvCurrentLimitButton.toggle()",
    "OtvRampSettingsRampGradientButton|toggled(bool)|toggleOtvRampGradient(bool)",
    "OtvRampSettingsRampBehaviorValueComboBox|textActivated(QString)|sendOtvRampBehavior(QString)",
    "OtvCheckSumComboBox|currentIndexChanged(int)|CheckSumChanged(int)",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CFN",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CFNNUM",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CFV",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CDACO",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CADR",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CCS",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CIP",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CMASK",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|PLRTY",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CMAC",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CLHN",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CPARS",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CLOGIN",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CTIME",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CDSV",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CDSC",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CIVS",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CIVSF",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CICS",
    "Otv%1SetButton|clicked()|Otv%1SetButtonClicked()|CICSF",
    "OtvSetIPButton|clicked()|OtvIPSetButtonClicked()",
    "OtvSetMaskButton|clicked()|OtvMaskSetButtonClicked()",
    "OtvSetGatewayButton|clicked()|OtvGatewaySetButtonClicked()",
    "OtvGetNetDataButton|clicked()|OtvGetNetDataClicked()",
    "OtvSetCaliOFFButton|clicked()|OtvSetCaliOFFClicked()",
    "OtvSetCaliONButton|clicked()|OtvSetCaliONClicked()",
    "OtvSetCS01TButton|clicked()|OtvSetCS01TButtonClicked()",
    "OtvSetGetCaliValCheckBox|toggled(bool)|OtvSetGetCaliValToggled(bool)",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs0op",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs0gp",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs0on",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs0gn",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cm0o",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cm0gp",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cm0gn",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs1op",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs1gp",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs1on",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cs1gn",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cm1o",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cm1gp",
    "Otv%1_Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|Cm1gn",
    "OtvCustom%1Button|toggled(bool)|OtvCSRegisterRadioButtonChanged(bool)|1..7",
    "OtvGetCalRegButton|clicked()|OtvGetCaliRegisterClicked()",
    "OtvSetCalRegButton|clicked()|OtvSetCaliRegisterClicked()",
    "OtvPlus%1_Button|clicked()|OtvCaliPlus%1()|10000",
    "OtvPlus%1_Button|clicked()|OtvCaliPlus%1()|1000",
    "OtvPlus%1_Button|clicked()|OtvCaliPlus%1()|100",
    "OtvPlus%1_Button|clicked()|OtvCaliPlus%1()|10",
    "OtvPlus%1_Button|clicked()|OtvCaliPlus%1()|1",
    "OtvMinus%1_Button|clicked()|OtvCaliMinus%1()|10000",
    "OtvMinus%1_Button|clicked()|OtvCaliMinus%1()|1000",
    "OtvMinus%1_Button|clicked()|OtvCaliMinus%1()|100",
    "OtvMinus%1_Button|clicked()|OtvCaliMinus%1()|10",
    "OtvMinus%1_Button|clicked()|OtvCaliMinus%1()|1",
};

} // namespace

// One window serves every row. It is built once before the first row and destroyed after the last,
// so each check sees the connections left by the window's own construction.
class TestOtvWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<WiredWindow> wired;

private slots:
    // Constructing the window runs the page's set-up, which has to have made every connection
    // listed in rowText before any row is checked.
    void initTestCase() { wired = std::make_unique<WiredWindow>(); }
    // Destroys the shared window once all rows have run.
    void cleanupTestCase() { wired.reset(); }

    // QtTest calls this before everyRowIsConnected. ConnectionTable::rows turns rowText into rows
    // and addRows adds them as data rows, so each connection is run and reported as its own data
    // row.
    void everyRowIsConnected_data() { ConnectionTable::addRows(ConnectionTable::rows(rowText)); }
    // Runs once for each data row added above, and checks only that row's connection.
    void everyRowIsConnected()
    {
        // The lambda lets checkRow resolve object names through named(). It captures this, so it
        // relies on wired still holding the window while the row runs.
        ConnectionTable::checkRow(wired.get(),
                                  [this](const QString &name) { return wired->named(name); });
    }
};

// QTEST_MAIN creates a QApplication, which the window's widgets need to exist.
QTEST_MAIN(TestOtvWiring)
#include "tst_otvwiring.moc"
