// The Ostravel page's answer display: registers into their widgets, currents in milliamperes,
// the HOUT1 frame, the login level, the network routing, the history and the limit toggles.
#include "otvwindow.h"

#include <QSettings>
#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace {

// The status lamps of the page and the answers that light them.
QList<QPair<const char *, const char *>> otvLamps()
{
    // Thirteen pairs of answer register and lamp check box name; the lamp tests build every row
    // from this list and look each box up by its object name on the Ostravel tab.
    return {{"DVR", "OtvVRegCheckBox"},      {"DIR", "OtvIRegCheckBox"},
            {"DMAINS", "OtvDMainsCheckBox"}, {"DNOT1", "OtvTemp1CheckBox"},
            {"DNOT2", "OtvTemp2CheckBox"},   {"DNOT3", "OtvTemp3CheckBox"},
            {"DPFC", "OtvPfcCheckBox"},      {"DS15", "Otv15VCheckBox"},
            {"DHWR", "OtvDHwrCheckBox"},     {"DSD3", "Otv3VDisplCheckBox"},
            {"CDFIN", "OtvFineGetCheckBox"}, {"CILOCK", "OtvCiLockGetCheckBox"},
            {"BON", "OtvBONGetCheckBox"}};
}

} // namespace

// Every slot builds its own OtvBench, so each test and each data row starts with a new window,
// supply and pseudo-terminal, which close again when the bench goes out of scope.
class TestOtvAnswers : public QObject
{
    Q_OBJECT
private slots:
    void registersLandInTheirWidgets_data();
    void registersLandInTheirWidgets();
    void lampAnswersMoveOnlyTheirLamp_data();
    void lampAnswersMoveOnlyTheirLamp();
    void answersOnAnotherPageAreNotShown();
    void unparsableLineIsReported();
    void hout1FrameFillsTheFrameFields();
    void hout1StatusBitsEachToTheirOwnField_data();
    void hout1StatusBitsEachToTheirOwnField();
    void shortHout1FrameIsReported();
    void loginLevelNamesTheUserClass_data();
    void loginLevelNamesTheUserClass();
    void loginTokensAreSettings();
    void networkAnswersFollowTheRequest();
    void historyAnswersAppend();
    void localModeFramesThePage();
    void nominalValuesRangeTheSlidersWithoutSending();
    void rampBehaviourFollowsAnswersSilently();
    void currentLimitGoesOutInAmperes();
    void checksumBoxesAgree();
    void startBoxAndMonitorFormatsAreSettings();
};

// Each row is one received line, the object name of the widget it should reach, the property read
// back and the value expected there; an empty QString means the widget was left untouched.
void TestOtvAnswers::registersLandInTheirWidgets_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    // The "#12 >" prefix is expected to be stripped, so the addressed line lands like the plain
    // one: 0.0015 A times 1000 is 1.5 mA, shown with two decimals as "1.50".
    QTest::newRow("addressed S1 in mA") << QByteArray("#12 >S1:0.0015") << "otvS1ReadEdit" << "text"
                                        << QVariant("1.50");
    QTest::newRow("S1 in mA") << QByteArray("S1:0.0015") << "otvS1ReadEdit" << "text"
                              << QVariant("1.50");
    // The register match is case sensitive: "s1" fills nothing, so the edit stays empty.
    QTest::newRow("lower-case register: no row") << QByteArray("s1:0.0015") << "otvS1ReadEdit"
                                                 << "text" << QVariant(QString());
    QTest::newRow("S0 one decimal") << QByteArray("S0:1234.56") << "otvS0ReadEdit" << "text"
                                    << QVariant("1234.6");
    // A value that does not read as a number still lands in the widget, as 0 with the one decimal
    // of S0.
    QTest::newRow("not a number reads 0") << QByteArray("S0:abc") << "otvS0ReadEdit" << "text"
                                          << QVariant("0.0");
    QTest::newRow("S1L in mA") << QByteArray("S1L:0.02") << "OtvCurrentLimitLabel" << "text"
                               << QVariant("20.00");
    QTest::newRow("S0R") << QByteArray("S0R:12.34") << "OtvRampSettingsRampGradientLabelValue"
                         << "text" << QVariant("12.3");
    QTest::newRow("CALI on") << QByteArray("CALI:1") << "OtvCaliModeGetCheckBox" << "text"
                             << QVariant("active");
    QTest::newRow("CALI enables Set") << QByteArray("CALI:1") << "OtvSetCS01TButton" << "enabled"
                                      << QVariant(true);
    QTest::newRow("BON on") << QByteArray("BON:1") << "OtvBONGetCheckBox" << "text"
                            << QVariant("BON ON");
    QTest::newRow("CDFIN off") << QByteArray("CDFIN:0") << "OtvFineGetCheckBox" << "text"
                               << QVariant("Fine OFF");
    QTest::newRow("DNOT2 lamp") << QByteArray("DNOT2:1") << "OtvTemp2CheckBox" << "checked"
                                << QVariant(true);
    // The lamps are lit only for a whole part of 1, so 2 leaves the box unchecked.
    QTest::newRow("DVR 2 is not 1") << QByteArray("DVR:2") << "OtvVRegCheckBox" << "checked"
                                    << QVariant(false);
    QTest::newRow("CADR") << QByteArray("CADR:17") << "OtvCADRSpin" << "value" << QVariant(17);
    QTest::newRow("CCS on") << QByteArray("CCS:1") << "OtvCheckSumDeviceCheckBox" << "text"
                            << QVariant("Checksum ACTIV (device)");
    QTest::newRow("CPLRTY 0") << QByteArray("CPLRTY:0") << "otvDevicePolarityValueLabel" << "text"
                              << QVariant("negative");
    QTest::newRow("CPLRTY text") << QByteArray("CPLRTY:1") << "OtvPLRTYEdit" << "text"
                                 << QVariant("1");
    // Runs of spaces inside the name fold to one and the ends are trimmed.
    QTest::newRow("CFN simplified") << QByteArray("CFN:  OTV   3000 ") << "OtvCFNEdit" << "text"
                                    << QVariant("OTV 3000");
    QTest::newRow("CMAC") << QByteArray("CMAC:00 11 22 33 44 55") << "OtvCMACEdit" << "text"
                          << QVariant("00 11 22 33 44 55");
    QTest::newRow("TIME") << QByteArray("TIME:1234") << "OtvTimeEdit" << "text" << QVariant("1234");
    QTest::newRow("CHAN") << QByteArray("CHAN:2") << "OtvActComChannelEdit" << "text"
                          << QVariant("2");
    QTest::newRow("ARC") << QByteArray("ARC:7") << "otvArcCounterValueLabel_2" << "text"
                         << QVariant("7");
    // A GW answer with no network request pending does not reach the gateway edit; see
    // networkAnswersFollowTheRequest for the routing.
    QTest::newRow("GW without request") << QByteArray("GW:10.0.0.1") << "OtvGatewayEdit" << "text"
                                        << QVariant(QString());
}

// Looks the widget up by object name anywhere below the window and compares the named Qt property,
// so text, enabled state, check state and spin value all go through one check.
void TestOtvAnswers::registersLandInTheirWidgets()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, widget);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    bench.window.receive(line);
    QObject *target = bench.window.findChild<QObject *>(widget);
    QVERIFY(target);
    QCOMPARE(target->property(qPrintable(property)), value);
}

// Each status lamp takes its own register: lit for a value whose whole part is 1, dark for 0
// and for 2; every other lamp keeps its state.
void TestOtvAnswers::lampAnswersMoveOnlyTheirLamp_data()
{
    // Rows are named after the line itself, for example "DNOT2:1.9".
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<bool>("lit");
    for (const auto &row : otvLamps()) {
        // "1" and "1.9" share the whole part 1 and must light the lamp; "0" and "2" must leave it
        // dark.
        for (const char *value : {"1", "1.9", "0", "2"}) {
            const QByteArray line = QByteArray(row.first) + ':' + value;
            // Only the first character decides, which for these four values picks out exactly
            // those whose whole part is 1.
            const bool lit = value[0] == '1';
            QTest::newRow(line.constData()) << line << QString(row.second) << lit;
        }
    }
}

// Sets every lamp to the opposite of the expected state first, so the line's own lamp must change
// and any other lamp that moved shows as a mismatch.
void TestOtvAnswers::lampAnswersMoveOnlyTheirLamp()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, lamp);
    QFETCH(bool, lit);
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    QWidget *page = bench.window.ui.ostravelTab;
    for (const auto &row : otvLamps()) {
        auto *box = page->findChild<QCheckBox *>(row.second);
        QVERIFY2(box, row.second);
        box->setChecked(!lit);
    }
    bench.window.receive(line);
    for (const auto &row : otvLamps()) {
        // The target lamp must reach lit; every other lamp must still hold the preset !lit.
        const bool expected = lamp == QLatin1String(row.second) ? lit : !lit;
        QVERIFY2(page->findChild<QCheckBox *>(row.second)->isChecked() == expected, row.second);
    }
}

// connected() opens the link but does not switch to the Ostravel page, so the S1 answer must not
// reach its edit.
void TestOtvAnswers::answersOnAnotherPageAreNotShown()
{
    OtvBench bench;
    QVERIFY(bench.connected());
    bench.window.receive("S1:0.0015");
    QCOMPARE(bench.window.ui.otvS1ReadEdit->text(), QString());
}

// A value of only spaces cannot be parsed; the error text with the register name goes to the debug
// log.
void TestOtvAnswers::unparsableLineIsReported()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    bench.window.receive("S0:   ");
    QVERIFY(bench.window.ui.dbgEdit->toPlainText().contains(
        QStringLiteral("Error: Cannot parse response: S0:")));
}

// Copies the float's bit pattern into a 32-bit integer and writes it least significant byte first,
// giving the 4 bytes a HOUT1 frame carries per measured value.
static QByteArray floatBytes(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(4, '\0');
    qToLittleEndian(bits, bytes.data());
    return bytes;
}

// Frame layout after "HOUT1:": bytes 0–3 M0, 4–7 M1, byte 8 status bits, byte 9 regulation bits, 5
// bytes of 0x01, byte 14 the error code; 15 bytes in all.
void TestOtvAnswers::hout1FrameFillsTheFrameFields()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    // 0x41 sets bits 0 and 6 of byte 8 (fan and 15 V); 0x02 sets bit 1 of byte 9 (voltage
    // regulation).
    const QByteArray frame = floatBytes(250.0f) + floatBytes(0.0125f) + char(0x41) + char(0x02)
                             + QByteArray(5, '\x01') + char(9);
    bench.window.receive("HOUT1:" + frame);
    auto &ui = bench.window.ui;
    // Only the end of the copy field's text is checked here.
    QVERIFY(ui.OtvHOUT1CopyEdit->text().endsWith(QStringLiteral("da")));
    QCOMPARE(ui.OtvHout1M0Edit->text(), QStringLiteral("250.0"));
    // M1 is shown in milliamperes: 0.0125 A reads "12.50".
    QCOMPARE(ui.OtvHout1M1Edit->text(), QStringLiteral("12.50"));
    QCOMPARE(ui.OtvHout1FanEdit->text(), QStringLiteral("1"));
    QCOMPARE(ui.OtvHout115VEdit->text(), QStringLiteral("1"));
    // Bits 1 to 5 of byte 8 are clear in 0x41, so these five fields read "0".
    for (QLineEdit *bit : {ui.OtvHout1ISensEdit, ui.OtvHout1Temp1Edit, ui.OtvHout1Temp2Edit,
                           ui.OtvHout1Temp3Edit, ui.OtvHout1PfcEdit})
        QCOMPARE(bit->text(), QStringLiteral("0"));
    QCOMPARE(ui.OtvHout1VRegEdit->text(), QStringLiteral("1"));
    QCOMPARE(ui.OtvHout1IRegEdit->text(), QStringLiteral("0"));
    QCOMPARE(ui.OtvHout1ErrorCodeEdit->text(), QStringLiteral("9"));
}

// One status bit of bytes 8 and 9 at a time, after a frame with all of them set: only that
// bit's field reads "1", so two swapped bits or a field left at "1" show.
void TestOtvAnswers::hout1StatusBitsEachToTheirOwnField_data()
{
    // Rows give the frame byte, the bit in it and the one field that should then read "1".
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("bit");
    QTest::addColumn<QString>("field");
    // Index in this array is the bit number in byte 8: bit 0 fan up to bit 6 the 15 V field.
    const char *const statusFields[] = {"OtvHout1FanEdit", "OtvHout1ISensEdit",
                                        "OtvHout1Temp1Edit", "OtvHout1Temp2Edit",
                                        "OtvHout1Temp3Edit", "OtvHout1PfcEdit", "OtvHout115VEdit"};
    // Index is the bit number in byte 9, for example bit 2, value 0x04, reaches the PWM field.
    const char *const regulationFields[] = {"OtvHout1IRegEdit", "OtvHout1VRegEdit",
                                            "OtvHout1PwmEdit", "OtvHout1Supply3VEdit",
                                            "OtvHout1HVReleaseEdit"};
    for (int bit = 0; bit < 7; ++bit)
        QTest::newRow(statusFields[bit]) << 8 << bit << statusFields[bit];
    for (int bit = 0; bit < 5; ++bit)
        QTest::newRow(regulationFields[bit]) << 9 << bit << regulationFields[bit];
    // An empty field name means no field may read "1", so bit 7 of byte 8 and bit 5 of byte 9 must
    // light nothing.
    QTest::newRow("byte 8 bit 7 is not shown") << 8 << 7 << QString();
    QTest::newRow("byte 9 bit 5 is not shown") << 9 << 5 << QString();
}

void TestOtvAnswers::hout1StatusBitsEachToTheirOwnField()
{
    QFETCH(int, byte);
    QFETCH(int, bit);
    QFETCH(QString, field);
    // All twelve bit fields, checked on each row against the one expected.
    const QStringList fields{"OtvHout1FanEdit",      "OtvHout1ISensEdit",   "OtvHout1Temp1Edit",
                             "OtvHout1Temp2Edit",    "OtvHout1Temp3Edit",   "OtvHout1PfcEdit",
                             "OtvHout115VEdit",      "OtvHout1IRegEdit",    "OtvHout1VRegEdit",
                             "OtvHout1PwmEdit",      "OtvHout1Supply3VEdit", "OtvHout1HVReleaseEdit"};
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    // 0x7F sets bits 0–6 of byte 8 and 0x1F bits 0–4 of byte 9, so after this frame every field
    // reads "1".
    QByteArray frame = floatBytes(1.0f) + floatBytes(1.0f) + char(0x7F) + char(0x1F)
                       + QByteArray(5, '\x01') + char(0);
    bench.window.receive("HOUT1:" + frame);
    // Indices 8 and 9 are counted in the frame without the "HOUT1:" prefix; clearing both then
    // setting one bit leaves a single bit set, for example byte 9 bit 1 gives 0x02.
    frame[8] = 0;
    frame[9] = 0;
    frame[byte] = char(1 << bit);
    bench.window.receive("HOUT1:" + frame);
    for (const QString &name : fields) {
        // Fields are looked up below the device tab by name.
        const auto *edit = bench.window.ui.OtvDeviceTab->findChild<QLineEdit *>(name);
        QVERIFY2(edit, qPrintable(name));
        QCOMPARE(edit->text(), QString(name == field ? "1" : "0"));
    }
}

// Thirteen bytes is two short of the 15-byte frame, so the frame must be rejected.
void TestOtvAnswers::shortHout1FrameIsReported()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // The marker text must survive, showing that a short frame writes no field.
    ui.OtvHout1M0Edit->setText(QStringLiteral("before"));
    bench.window.receive("HOUT1:" + QByteArray(13, '\x01'));
    QCOMPARE(ui.OtvHOUT1CopyEdit->text(), QStringLiteral("ORBEK: unvollst. Daten"));
    QVERIFY(ui.dbgEdit->toPlainText().contains(
        QStringLiteral("ORBEK: unvollst. Daten HOUT1, Terminal-Parser Fehler")));
    QCOMPARE(ui.OtvHout1M0Edit->text(), QStringLiteral("before"));
}

void TestOtvAnswers::loginLevelNamesTheUserClass_data()
{
    // Rows pair the token after "LOGIN:" with the level name expected in the access edit; these
    // are the tokens in effect without a LoginTokens setting.
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<QString>("level");
    QTest::newRow("logout") << QByteArray("QEV_WEMDIB") << "LOGOUT";
    QTest::newRow("security") << QByteArray("QEV_PANTOFEL") << "SECURITY";
    QTest::newRow("admin") << QByteArray("QEV_KUVER") << "ADMIN";
    QTest::newRow("user") << QByteArray("QEV_BOLM") << "USER";
    QTest::newRow("service") << QByteArray("QEV_DRINKAL") << "SERVICE";
    QTest::newRow("open") << QByteArray("QEV_ZIDA") << "OPEN";
    // Token matching is case sensitive: the lower-case form of the user token reads "UNKNOWN".
    QTest::newRow("case differs") << QByteArray("qev_bolm") << "UNKNOWN";
    QTest::newRow("no token") << QByteArray("SOMETHING") << "UNKNOWN";
}

// Only the service class frames the page red; every other answer restores the blue border.
void TestOtvAnswers::loginLevelNamesTheUserClass()
{
    QFETCH(QByteArray, token);
    QFETCH(QString, level);
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // The service answer first frames the page red, so every row checks whether its own answer
    // keeps or clears that border.
    bench.window.receive("LOGIN:QEV_DRINKAL");
    bench.window.receive("LOGIN:" + token);
    QCOMPARE(ui.OtvActAccessEdit->text(), level);
    // The double space is part of the expected style sheet text.
    const bool red = ui.OtvTabWidget->styleSheet().contains(QLatin1String("3px solid  red"));
    QCOMPARE(red, level == QLatin1String("SERVICE"));
}

// Stores a different user token in the default QSettings before the bench is built, so the window
// reads it at start.
void TestOtvAnswers::loginTokensAreSettings()
{
    QSettings().setValue(QStringLiteral("LoginTokens/user"), QStringLiteral("OTHER_USER"));
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    bench.window.receive("LOGIN:OTHER_USER");
    // The stored token now names the user class, and the built-in user token no longer matches
    // anything.
    QCOMPARE(bench.window.ui.OtvActAccessEdit->text(), QStringLiteral("USER"));
    bench.window.receive("LOGIN:QEV_BOLM");
    QCOMPARE(bench.window.ui.OtvActAccessEdit->text(), QStringLiteral("UNKNOWN"));
    // Removes the key again so later tests see the built-in tokens.
    QSettings().remove(QStringLiteral("LoginTokens/user"));
}

// Right after start and after "Get IP" the next answers go to the network group; later ones to
// "Common Values". The supply answers the three queries itself.
void TestOtvAnswers::networkAnswersFollowTheRequest()
{
    OtvBench bench;
    // The simulated supply answers the IP, MASK and GW queries with these values once Get IP sends
    // them.
    bench.supply.setValue(QStringLiteral("IP"), QStringLiteral("10.0.0.5"));
    bench.supply.setValue(QStringLiteral("MASK"), QStringLiteral("255.255.0.0"));
    bench.supply.setValue(QStringLiteral("GW"), QStringLiteral("10.0.0.1"));
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // After start only the first IP answer reaches the network group; the second IP and the MASK
    // go to the common-value edits, and the network mask edit stays empty.
    bench.window.receive("IP:1.2.3.4");
    bench.window.receive("IP:1.2.3.5");
    bench.window.receive("MASK:255.0.0.0");
    QCOMPARE(ui.OtvIPEdit->text(), QStringLiteral("1.2.3.4"));
    QCOMPARE(ui.OtvCIPEdit->text(), QStringLiteral("1.2.3.5"));
    QCOMPARE(ui.OtvCMASKEdit->text(), QStringLiteral("255.0.0.0"));
    QCOMPARE(ui.OtvMaskEdit->text(), QString());
    // The click sends the three queries and arms the network routing for their answers.
    ui.OtvGetNetDataButton->click();
    // Waits for the gateway, as the last of the three answers, by polling the event loop until the
    // text matches or the timeout runs out.
    QTRY_COMPARE(ui.OtvGatewayEdit->text(), QStringLiteral("10.0.0.1"));
    QCOMPARE(ui.OtvIPEdit->text(), QStringLiteral("10.0.0.5"));
    QCOMPARE(ui.OtvMaskEdit->text(), QStringLiteral("255.255.0.0"));
    // The marker is sent after the click, so everything received before it is exactly the three
    // queries, in this order.
    QCOMPARE(bench.receivedUpToMarker(), (QStringList{">IP ?", ">MASK ?", ">GW ?"}));
    // With the three answers in, the routing is spent: new IP and MASK answers fill only the
    // common-value edits.
    bench.window.receive("IP:10.0.0.6");
    bench.window.receive("MASK:255.255.255.0");
    QCOMPARE(ui.OtvIPEdit->text(), QStringLiteral("10.0.0.5"));
    QCOMPARE(ui.OtvCIPEdit->text(), QStringLiteral("10.0.0.6"));
    QCOMPARE(ui.OtvCMASKEdit->text(), QStringLiteral("255.255.255.0"));
}

// Each answer appends one line, with the text after "HIS:" and runs of spaces folded to one.
void TestOtvAnswers::historyAnswersAppend()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    bench.window.receive("HIS:0001 power on");
    bench.window.receive("HIS:0002   overtemp   PFC");
    QCOMPARE(bench.window.ui.OtvHistoryTextEdit->toPlainText(),
             QStringLiteral("0001 power on\n0002 overtemp PFC"));
}

// CDLOC:1 frames the whole tab widget red, clears the remote mode box and names local mode in the
// second status label; CDLOC:0 brings back the blue frame and checks remote again.
void TestOtvAnswers::localModeFramesThePage()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    bench.window.receive("CDLOC:1");
    QVERIFY(ui.TabWidget->styleSheet().contains(QLatin1String("3px solid  red")));
    QVERIFY(!ui.OtvRemoteModeCheckBox->isChecked());
    QVERIFY(bench.window.statusLabel2->text().contains(QLatin1String("LOCAL MODE active")));
    bench.window.receive("CDLOC:0");
    QVERIFY(ui.TabWidget->styleSheet().contains(QLatin1String("rgb(0, 124, 186)")));
    QVERIFY(ui.OtvRemoteModeCheckBox->isChecked());
}

// The sliders take their range from the nominal values; until then no set value can go out.
void TestOtvAnswers::nominalValuesRangeTheSlidersWithoutSending()
{
    // Before any nominal value the S1 slider, its 100% button and the get button for both values
    // are all disabled.
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    QVERIFY(!ui.OtvS1Slider->isEnabled());
    QVERIFY(!ui.OtvSetS1_100Button->isEnabled());
    QVERIFY(!ui.OtvGetS0S1Button->isEnabled());
    // A percent set value asked for before the range is known; the empty list at the end shows it
    // was never sent.
    bench.window.OtvSetS1Percent(100);
    // Zero and negative nominal currents are ignored: the slider stays disabled at its unset upper
    // bound of 100.
    bench.window.receive("CS1T:0");
    bench.window.receive("CS1T:-1");
    QVERIFY(!ui.OtvS1Slider->isEnabled());
    QCOMPARE(ui.OtvS1Slider->upperBound(), 100.0);
    // 0.5 A gives the slider a range of 0 to 500 mA with scale steps of 50, a tenth of the range.
    bench.window.receive("CS1T:0.5");
    QCOMPARE(ui.OtvS1Slider->lowerBound(), 0.0);
    QCOMPARE(ui.OtvS1Slider->upperBound(), 500.0);
    QCOMPARE(ui.OtvS1Slider->scaleStepSize(), 50.0);
    QVERIFY(ui.OtvS1Slider->isEnabled());
    QVERIFY(ui.otvS1SetEdit->isEnabled());
    // The get button needs both nominal values, so it stays off until CS0T also arrives.
    QVERIFY(!ui.OtvGetS0S1Button->isEnabled());
    // Repeating the same CS1T before CS0T must leave the enabled state as it is.
    bench.window.receive("CS1T:0.5");
    bench.window.receive("CS0T:5000");
    QCOMPARE(ui.OtvS0Slider->upperBound(), 5000.0);
    QVERIFY(ui.OtvGetS0S1Button->isEnabled());
    // Ranging the sliders must send nothing to the supply.
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
}

void TestOtvAnswers::rampBehaviourFollowsAnswersSilently()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    QComboBox *box = bench.window.ui.OtvRampSettingsRampBehaviorValueComboBox;
    // The ramp behaviour box holds four entries; answers select among them.
    QCOMPARE(box->count(), 4);
    bench.window.receive("S0B:2");
    QCOMPARE(box->currentText(), QStringLiteral("2"));
    // 7 matches no entry, so the selection stays at "2".
    bench.window.receive("S0B:7");
    QCOMPARE(box->currentText(), QStringLiteral("2"));
    // Selecting from an answer must not echo a command back to the supply.
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    // textActivated is the signal for a choice by the user, unlike a change of the index from
    // code, so this must send the new value.
    emit box->textActivated(QStringLiteral("3")); // the user's choice
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S0B 3"});
}

// Typed in milliamperes, sent in amperes, once per closing of the editor; the edit keeps
// what was typed, so closing it again sends the same limit.
void TestOtvAnswers::currentLimitGoesOutInAmperes()
{
    OtvBench bench;
    QVERIFY(bench.onQuietPage());
    auto &ui = bench.window.ui;
    // The first click opens the limit editor and turns the button into "send" without sending
    // anything.
    ui.OtvCurrentLimitButton->click();
    QCOMPARE(ui.OtvCurrentLimitButton->text(), QStringLiteral("send"));
    QCOMPARE(bench.receivedUpToMarker(), QStringList());
    ui.OtvCurrentLimitLineEdit->setText(QStringLiteral("500"));
    // Return closes the editor: 500 mA goes out as 0.5 A and the button reads "Current" again.
    QTest::keyClick(ui.OtvCurrentLimitLineEdit, Qt::Key_Return);
    QCOMPARE(ui.OtvCurrentLimitButton->text(), QStringLiteral("Current"));
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S1L 0.5"});
    // Opening the editor again shows the last typed value, so the next click sends the same limit
    // once more.
    ui.OtvCurrentLimitButton->click();
    QCOMPARE(ui.OtvCurrentLimitLineEdit->text(), QStringLiteral("500"));
    ui.OtvCurrentLimitButton->click();
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S1L 0.5"});
    // Open, clear, close: an empty editor sends no limit, since the final list holds only the
    // voltage command.
    ui.OtvCurrentLimitButton->click();
    ui.OtvCurrentLimitLineEdit->clear();
    ui.OtvCurrentLimitButton->click();
    // The voltage limit goes out as typed, with no unit change: 3000 is sent as 3000.
    ui.OtvVoltageLimitButton->click();
    ui.OtvVoltageLimitLineEdit->setText(QStringLiteral("3000"));
    ui.OtvVoltageLimitButton->click();
    QCOMPARE(bench.receivedUpToMarker(), QStringList{">S0L 3000"});
}

// No link is opened; the page's checksum box and the general checksum box follow each other's
// index in both directions.
void TestOtvAnswers::checksumBoxesAgree()
{
    OtvBench bench;
    auto &ui = bench.window.ui;
    QCOMPARE(ui.OtvCheckSumComboBox->count(), 3);
    // Index 1 is the two-byte checksum.
    QCOMPARE(ui.OtvCheckSumComboBox->itemText(1), QStringLiteral("2-BYTE"));
    ui.OtvCheckSumComboBox->setCurrentIndex(2);
    QCOMPARE(ui.checkSumComboBox->currentIndex(), 2);
    ui.checkSumComboBox->setCurrentIndex(0);
    QCOMPARE(ui.OtvCheckSumComboBox->currentIndex(), 0);
}

// Fixed notation shows M1 in milliamperes, exponential notation as received; a missing start
// key clears the box.
void TestOtvAnswers::startBoxAndMonitorFormatsAreSettings()
{
    // Writes the window's own settings file directly, then reads it back into the widgets.
    OtvBench bench;
    OtvWindow &w = bench.window;
    const QString path = w.getTerminalSettingsFilePath();
    {
        QSettings file(path, QSettings::IniFormat);
        // Clearing first leaves only the three keys below, so every other value falls back to its
        // default.
        file.clear();
        file.setValue(QStringLiteral("OTV_StartCommunication"), true);
        file.setValue(QStringLiteral("OTV_Mon1Float"), true);
        file.setValue(QStringLiteral("OTV_Mon1DecPoint"), 2);
    }
    w.ReadSettings();
    QVERIFY(w.ui.OtvStartComCheckBox->isChecked());
    QVERIFY(w.ui.OtvM1LcdNumber->fixedNotation);
    QCOMPARE(w.ui.OtvM1LcdNumber->decimals, 2);
    // M0 has no keys in the file, so it takes exponential notation with 5 decimals.
    QVERIFY(!w.ui.OtvM0LcdNumber->fixedNotation);
    QCOMPARE(w.ui.OtvM0LcdNumber->decimals, 5);
    // Cleared before the link opens, so onQuietPage starts no polling even though the setting
    // asked for it.
    w.ui.OtvStartComCheckBox->setChecked(false); // no polling in this test
    QVERIFY(bench.onQuietPage());
    w.receive("M1:0.0125");
    // Fixed notation shows M1 in milliamperes: 0.0125 A reads 12.5.
    QCOMPARE(w.ui.OtvM1LcdNumber->value(), 12.5);
    w.receive("M0:0.0125");
    // M0 in exponential notation shows the value as received.
    QCOMPARE(w.ui.OtvM0LcdNumber->value(), 0.0125);
    w.ui.OtvM0LcdNumber->decimals = 3;
    // Writing stores the changed decimals, the unchanged M1 notation and the start box, now
    // unchecked.
    w.WriteSettings();
    QSettings file(path, QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("OTV_Mon0DecPoint")).toInt(), 3);
    QCOMPARE(file.value(QStringLiteral("OTV_Mon1Float")).toBool(), true);
    QCOMPARE(file.value(QStringLiteral("OTV_StartCommunication")).toBool(), false);
    // sync() puts the removal in the file before ReadSettings opens it again.
    file.remove(QStringLiteral("OTV_StartCommunication"));
    file.sync();
    w.ui.OtvStartComCheckBox->setChecked(true);
    w.ReadSettings();
    // With the key gone the start box is cleared, although it was checked just before.
    QVERIFY(!w.ui.OtvStartComCheckBox->isChecked());
}

// Builds the application and runs every private slot of the test class, each data-driven slot once
// per row.
QTEST_MAIN(TestOtvAnswers)
#include "tst_otvanswers.moc"
