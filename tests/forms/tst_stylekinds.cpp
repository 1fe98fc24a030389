/*
 * Loads every named style sheet from the XML catalogue into kinds in initTestCase, which must run
 * first because each _data function builds its rows from that map. The tests then apply each sheet
 * to a check box and require no parse warnings, load every resource image a sheet cites, check
 * that the indicator kinds draw a disabled box differently when checked and unchecked, and check
 * which kinds keep a disabled caption black.
 */
#include "resources/registerresources.h"

#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// The catalogue of style kinds that the form fragments cite by name: every kind must be a
// style sheet Qt accepts, and every image it names must be among the program's resources.
class tst_StyleKinds : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void kindParses_data();
    void kindParses();
    void imagesExist_data();
    void imagesExist();
    void ledShowsItsState_data();
    void ledShowsItsState();
    void blackTextStaysBlackWhenDisabled_data();
    void blackTextStaysBlackWhenDisabled();

private:
    // Kind name to style-sheet text, filled once in initTestCase and read by every data function
    // and test.
    QMap<QString, QString> kinds;
};

// qInstallMessageHandler takes a plain function pointer, so the collected messages live in this
// file-level list rather than in the test object.
static QStringList parseWarnings;

static void collectWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    parseWarnings << message;
}

void tst_StyleKinds::initTestCase()
{
    registerResources();
    QFile file(STYLE_KINDS_FILE);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText reads through the kind's closing tag and returns its text, so the loop
        // resumes after that element.
        if (xml.isStartElement() && xml.name() == QLatin1String("kind")) {
            const QString name = xml.attributes().value("name").toString();
            // A repeated name fails the setup instead of letting the later sheet silently replace
            // the earlier one in the map.
            QVERIFY2(!kinds.contains(name), qPrintable(name + " twice"));
            kinds.insert(name, xml.readElementText());
        }
    }
    QVERIFY(!xml.hasError());
    QVERIFY(kinds.size() >= 90);
}

void tst_StyleKinds::kindParses_data()
{
    QTest::addColumn<QString>("sheet");
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.value();
}

void tst_StyleKinds::kindParses()
{
    QFETCH(QString, sheet);
    QCheckBox box("caption");
    parseWarnings.clear();
    // The handler is swapped in only around polishing and grabbing and the previous one restored
    // before the check, so a failed QVERIFY leaves the normal handler in place; filter then keeps
    // only messages containing "parse".
    QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    box.setStyleSheet(sheet);
    box.ensurePolished();
    box.grab();
    qInstallMessageHandler(previous);
    QVERIFY2(parseWarnings.filter("parse").isEmpty(), qPrintable(parseWarnings.join('\n')));
}

void tst_StyleKinds::imagesExist_data()
{
    QTest::addColumn<QString>("path");
    // Captures the resource path inside url(...): in "url(:/images/a.png)" the capture is
    // ":/images/a.png"; paths not starting with ":/" are not matched.
    const QRegularExpression url("url\\((:/[^)]+)\\)");
    QSet<QString> seen;
    for (const QString &sheet : kinds) {
        auto it = url.globalMatch(sheet);
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            // Several kinds cite the same image; seen keeps one row per path so each image is
            // loaded once.
            if (!seen.contains(path))
                QTest::newRow(qPrintable(path)) << path;
            seen.insert(path);
        }
    }
}

void tst_StyleKinds::imagesExist()
{
    QFETCH(QString, path);
    QVERIFY(!QImage(path).isNull());
}

static QStringList indicatorKinds()
{
    return {"led-green", "led-green-bare", "led-green-indent", "led-red", "led-red-bare", "led-yellow",
            "led-yellow-bare", "led-blue", "led-rose", "led-green-red", "led-red-green", "led-blue-red",
            "led-blue-red-bare", "led-square", "led-square-bare", "led-ppm", "switch-slide", "switch-big",
            "switch-toggle", "switch-toggle-inverted", "switch-disc", "switch-address"};
}

void tst_StyleKinds::ledShowsItsState_data()
{
    QTest::addColumn<QString>("kind");
    for (const QString &kind : indicatorKinds())
        QTest::newRow(qPrintable(kind)) << kind;
}

// A status lamp is a disabled check box: its two states must look different.
void tst_StyleKinds::ledShowsItsState()
{
    QFETCH(QString, kind);
    QVERIFY(kinds.contains(kind));
    QCheckBox box;
    box.setStyleSheet(kinds.value(kind));
    box.setEnabled(false);
    // Sized to its hint so both grabs cover the same area and can be compared pixel for pixel.
    box.resize(box.sizeHint());
    const QImage off = box.grab().toImage();
    box.setChecked(true);
    const QImage on = box.grab().toImage();
    QVERIFY(off != on);
}

void tst_StyleKinds::blackTextStaysBlackWhenDisabled_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("black");
    QTest::newRow("led-green") << "led-green" << true;
    QTest::newRow("led-red-green") << "led-red-green" << true;
    QTest::newRow("led-green-bare") << "led-green-bare" << false;
    QTest::newRow("led-blue-red-bare") << "led-blue-red-bare" << false;
}

// Kinds with black text keep a disabled lamp's caption black; bare kinds show it greyed.
void tst_StyleKinds::blackTextStaysBlackWhenDisabled()
{
    QFETCH(QString, kind);
    QFETCH(bool, black);
    QCheckBox box("MMMMMMMM");
    box.setStyleSheet(kinds.value(kind));
    box.setEnabled(false);
    box.resize(box.sizeHint());
    const QImage image = box.grab().toImage();
    // Starts at 255, the lightest grey, and keeps the lowest grey level from half the hint's width
    // to the right edge, away from the indicator a left-to-right check box draws at its left.
    // Below 40 counts as black: a darkest pixel of 0 passes for led-green, while a bare kind must
    // stay at 40 or above.
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = box.sizeHint().width() / 2; x < image.width(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    QCOMPARE(darkest < 40, black);
}

QTEST_MAIN(tst_StyleKinds)
#include "tst_stylekinds.moc"
