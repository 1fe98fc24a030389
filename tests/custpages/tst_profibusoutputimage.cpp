// The full window builds its PROFIBUS output image from the record its edition fills, and
// shows the image's text form only after the image is complete.
#include "mainwindow/zol_terminal_qt.h"

#include "support/scripteddialogs.h"

#include <QtTest>

namespace {

class RecordWindow : public Zol_Terminal_QT
{
public:
    ProfibusSetValues next;
    QStringList shownTexts;
    QByteArray imageWhenShown;

    void loadProfibusSetValues() override { profibusSetValues = next; }
    void updateProfibusInputText() override
    {
        shownTexts << profibusOutputText;
        imageWhenShown = profibusOutputFrame;
    }
    using Zol_Terminal_QT::ParseProfibusInputString;
    using Zol_Terminal_QT::profibusOutputFrame;
    using Zol_Terminal_QT::profibusOutputText;
};

} // namespace

class TestProfibusOutputImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ScriptedDialogs::install(); }
    void buildsFromTheEditionsRecordEachTime();
};

void TestProfibusOutputImage::buildsFromTheEditionsRecordEachTime()
{
    RecordWindow window;
    window.next.s0Value = 32768;
    window.next.s0Negative = true;
    window.next.syncByte = 0xA5;
    window.ParseProfibusInputString();
    QCOMPARE(window.profibusOutputFrame, QByteArray::fromHex("008000000100000000000000000000A5"));
    QCOMPARE(window.imageWhenShown, window.profibusOutputFrame);
    QCOMPARE(window.shownTexts,
             QStringList{"00 80 00 00 01 00 00 00  00 00 00 00 00 00 00 A5 "});

    // A new build starts from a cleared image: nothing of the previous one stays.
    window.next = ProfibusSetValues();
    window.next.bon = true;
    window.ParseProfibusInputString();
    QCOMPARE(window.profibusOutputFrame, QByteArray::fromHex("00000000000000010000000000000000"));
    QCOMPARE(window.shownTexts.size(), 2);
    QCOMPARE(window.shownTexts.last(), QString("00 00 00 00 00 00 00 01  00 00 00 00 00 00 00 00 "));
}

QTEST_MAIN(TestProfibusOutputImage)
#include "tst_profibusoutputimage.moc"
