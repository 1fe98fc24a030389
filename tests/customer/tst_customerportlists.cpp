// The connection page's port lists: the first GPIB listener with the address fields it sets,
// the bus calls that fail, and rescans that list every converter and instrument once.
#include "customer/zol_kundenterminal_qt.h"

#include "linksim/fakeftdi.h"
#include "support/scripteddialogs.h"

#include <QNetworkInterface>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QtTest>
#include <dlfcn.h>

namespace {

class Window : public Zol_Kundenterminal_QT
{
public:
    explicit Window(const QString &folder) : Zol_Kundenterminal_QT(nullptr, folder) {}

    using Zol_Kundenterminal_QT::gpibModel;
    using Zol_Kundenterminal_QT::form;
};

// A control of the fake GPIB library the windows load.
template <typename Function>
Function gpibFake(const char *name)
{
    void *library = dlopen(GPIB_FAKE_LIBRARY, RTLD_NOW);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

// A listener as the bus search returns it: secondary address in the high byte.
int listener(int primary, int secondary = 0)
{
    return secondary << 8 | primary;
}

QStringList texts(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

} // namespace

class tst_CustomerPortLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void gpibListsTheFirstListener_data();
    void gpibListsTheFirstListener();
    void rescansListEveryEntryOnce();
    void localAddressesAreTheInterfacesLoopbackLast();
    void serialScanListsConfiguredPaths();

private:
    std::unique_ptr<QTemporaryDir> folder;
};

void tst_CustomerPortLists::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("BrimwellTest"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_customerportlists"));
    QSettings().clear();
    // The full window loads the GPIB library named here when it is first built.
    QSettings().setValue("GpibLibrary", GPIB_FAKE_LIBRARY);
}

void tst_CustomerPortLists::init()
{
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/custwin_XXXXXX");
    QVERIFY(folder->isValid());
    ScriptedDialogs::install();
    gpibFake<void (*)(int)>("zolgpibfake_reset")(5);
}

void tst_CustomerPortLists::cleanup()
{
    platform::setFtdiApi(nullptr);
}

void tst_CustomerPortLists::gpibListsTheFirstListener_data()
{
    QTest::addColumn<QList<int>>("listeners");
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<QString>("entry"); // empty: nothing listed
    QTest::addColumn<QStringList>("messages"); // as the pane shows them, blanks collapsed
    // The address fields afterwards: primary, secondary, the checked button, and whether
    // the secondary address can be edited.
    QTest::addColumn<int>("pad");
    QTest::addColumn<int>("sad");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("sadEnabled");

    QTest::newRow("no secondary address")
        << QList<int>{listener(5)} << "" << "GPIB0::5::0::INSTR"
        << QStringList{"Finding all instruments on the bus...", "Number of instruments found = 1",
                       "The instrument at Result[0]: PAD = 5 SAD = NONE",
                       "GPIB port found: GPIB0::5::0::INSTR"}
        << 5 << 96 << "noSAD_Button" << false;
    QTest::newRow("secondary address")
        << QList<int>{listener(7, 100)} << "" << "GPIB0::7::100::INSTR"
        << QStringList{"Number of instruments found = 1",
                       "The instrument at Result[0]: PAD = 7 SAD = 100",
                       "GPIB port found: GPIB0::7::100::INSTR"}
        << 7 << 100 << "enabSAD_Button" << true;
    QTest::newRow("three listeners, the first listed")
        << QList<int>{listener(3), listener(4, 98), listener(9)} << "" << "GPIB0::3::0::INSTR"
        << QStringList{"Number of instruments found = 3",
                       "The instrument at Result[0]: PAD = 3 SAD = NONE"}
        << 3 << 96 << "noSAD_Button" << false;
    // The fields keep what they held before the rescan.
    QTest::newRow("no listener") << QList<int>{} << "" << ""
                                 << QStringList{"Number of instruments found = 0"} << 12 << 110
                                 << "allSAD_Button" << true;
    QTest::newRow("search fails") << QList<int>{listener(5)} << "FindLstn" << ""
                                  << QStringList{"Finding all instruments on the bus...",
                                                 "Unable to issue FindLstn call"}
                                  << 12 << 110 << "allSAD_Button" << true;
    QTest::newRow("interface clear fails") << QList<int>{listener(5)} << "SendIFC" << ""
                                           << QStringList{} << 12 << 110 << "allSAD_Button"
                                           << true;
}

void tst_CustomerPortLists::gpibListsTheFirstListener()
{
    QFETCH(QList<int>, listeners);
    QFETCH(QString, failingCall);
    QFETCH(QString, entry);
    QFETCH(QStringList, messages);
    QFETCH(int, pad);
    QFETCH(int, sad);
    QFETCH(QString, checked);
    QFETCH(bool, sadEnabled);
    Window w(folder->path());
    w.form.padSpinBox->setValue(12);
    w.form.sadSpinBox->setValue(110);
    w.form.sadSpinBox->setEnabled(true);
    w.form.allSAD_Button->setChecked(true);
    QVector<unsigned short> found;
    for (int value : listeners)
        found << static_cast<unsigned short>(value);
    gpibFake<void (*)(const unsigned short *, int)>("zolgpibfake_setListeners")(found.constData(),
                                                                               found.size());
    if (!failingCall.isEmpty())
        gpibFake<void (*)(const char *)>("zolgpibfake_failCall")(qPrintable(failingCall));
    w.form.dbgEdit->clear();

    w.form.refreshButton->click();

    QCOMPARE(texts(w.form.gpibPadComboBox), entry.isEmpty() ? QStringList() : QStringList{entry});
    QCOMPARE(w.gpibModel->stringList(), texts(w.form.gpibPadComboBox));
    QCOMPARE(w.form.gpibPadComboBox->currentText(), entry);
    const QString pane = w.form.dbgEdit->toPlainText();
    for (const QString &message : messages)
        QVERIFY2(pane.contains(message), qPrintable(message + " not in: " + pane));
    QCOMPARE(pane.count("The instrument at Result["), entry.isEmpty() ? 0 : 1);
    if (messages.isEmpty())
        QVERIFY2(!pane.contains("GPIB") && !pane.contains("instruments"), qPrintable(pane));
    QCOMPARE(w.form.padSpinBox->value(), pad);
    QCOMPARE(w.form.sadSpinBox->value(), sad);
    // The frame around the addresses follows the advanced settings, the field itself the bus.
    QCOMPARE(w.form.sadSpinBox->isEnabledTo(w.form.gpibAddressFrame), sadEnabled);
    for (QRadioButton *button : {w.form.allSAD_Button, w.form.noSAD_Button, w.form.enabSAD_Button})
        QCOMPARE(button->isChecked(), button->objectName() == checked);
}

// Each rescan starts from empty lists: converters and the instrument appear once, and each
// list shows its first entry, whatever was chosen before.
void tst_CustomerPortLists::rescansListEveryEntryOnce()
{
    FakeFtdi usb;
    usb.addConverter("Supply", "FT1");
    usb.addConverter("Second supply", "FT2");
    platform::setFtdiApi(&usb);
    Window w(folder->path());
    w.form.UsbPortComboBox->setCurrentIndex(1);
    w.form.dbgEdit->clear();

    w.form.refreshButton->click();
    w.form.refreshButton->click();

    QCOMPARE(texts(w.form.UsbPortComboBox), (QStringList{"Supply (FT1)", "Second supply (FT2)"}));
    QCOMPARE(w.form.UsbPortComboBox->currentIndex(), 0);
    QCOMPARE(texts(w.form.gpibPadComboBox), QStringList{"GPIB0::5::0::INSTR"});
    for (QComboBox *box : {w.form.ComPortComboBox, w.form.localIPComboBox}) {
        const QStringList listed = texts(box);
        QCOMPARE(listed.size(), QSet<QString>(listed.begin(), listed.end()).size());
        QCOMPARE(box->currentIndex(), listed.isEmpty() ? -1 : 0);
    }
    QCOMPARE(w.form.dbgEdit->toPlainText().count("USB port found: Supply (FT1)"), 2);
}

// The host name may resolve to a loopback address only; the list offers every interface's
// IPv4 address, one that reaches the network first.
void tst_CustomerPortLists::localAddressesAreTheInterfacesLoopbackLast()
{
    QStringList expected;
    QStringList loopback;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            (address.isLoopback() ? loopback : expected) << address.toString();
    expected += loopback;
    Window w(folder->path());
    w.form.dbgEdit->clear();

    w.form.refreshButton->click();

    QCOMPARE(texts(w.form.localIPComboBox), expected);
    QCOMPARE(w.form.localIPComboBox->currentIndex(), expected.isEmpty() ? -1 : 0);
    for (const QString &address : expected)
        QVERIFY(w.form.dbgEdit->toPlainText().contains("Local IP adress: " + address));
}

// Device paths from the settings that exist follow the system's ports, as in the full window.
void tst_CustomerPortLists::serialScanListsConfiguredPaths()
{
    const QString device = folder->filePath("tty-stand-in");
    QFile file(device);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QSettings().setValue("SerialPortPaths", QStringList{folder->filePath("no-such-tty"), device});
    Window w(folder->path());
    w.form.dbgEdit->clear();

    w.form.refreshButton->click();
    QSettings().remove("SerialPortPaths");

    const QStringList listed = texts(w.form.ComPortComboBox);
    QVERIFY2(!listed.isEmpty() && listed.last() == device, qPrintable(listed.join(", ")));
    QCOMPARE(listed.count(device), 1);
    QVERIFY(!listed.contains(folder->filePath("no-such-tty")));
    QCOMPARE(w.form.ComPortComboBox->currentIndex(), 0);
    QVERIFY(w.form.dbgEdit->toPlainText().contains("COM port found: " + device));
}

QTEST_MAIN(tst_CustomerPortLists)
#include "tst_customerportlists.moc"
