// Axis label texts of the time and value scale draws.
#include "plot/timescaledraw.h"
#include "plot/timescaledrawhhmm.h"
#include "plot/timescaledrawmillisec.h"
#include "plot/zolyscaledraw.h"

#include <QtTest>

#include <memory>

class TestScaleDraws : public QObject
{
    Q_OBJECT

private slots:
    void elapsedTime_data();
    void elapsedTime();
    void valueLabels_data();
    void valueLabels();
};

void TestScaleDraws::elapsedTime_data()
{
    QTest::addColumn<int>("kind"); // 0 hh:mm:ss, 1 with milliseconds, 2 hh:mm
    QTest::addColumn<qint64>("base");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");

    const qint64 day = 24LL * 3600 * 1000;
    // A base far from zero checks that labels count from the base and not from the epoch: base +
    // 3723000 ms is 1 h 2 min 3 s.
    const qint64 base = 1700000000000LL;
    QTest::newRow("zero at base zero") << 0 << qint64(0) << 0.0 << "00:00:00";
    // 61999.9 ms is 61 s plus a fraction, and the fraction is dropped rather than rounded up to
    // 00:01:02.
    QTest::newRow("fraction cut") << 0 << qint64(0) << 61999.9 << "00:01:01";
    QTest::newRow("since base") << 0 << base << double(base + 3723000) << "01:02:03";
    QTest::newRow("last millisecond of the day") << 1 << qint64(0) << double(day - 1)
                                                 << "23:59:59.999";
    // Exactly one day, a value before the base, NaN and a value far out of range all give an empty
    // label.
    QTest::newRow("one day is no time") << 0 << qint64(0) << double(day) << "";
    QTest::newRow("before base") << 0 << base << double(base - 1) << "";
    QTest::newRow("milliseconds") << 1 << base << double(base + 1234) << "00:00:01.234";
    // 5 h 7 min 59 s shows as 05:07: the seconds are dropped, not rounded up to the next minute.
    QTest::newRow("hours and minutes") << 2 << qint64(0) << double(5 * 3600000 + 7 * 60000 + 59000)
                                       << "05:07";
    QTest::newRow("not a number") << 0 << qint64(0) << qQNaN() << "";
    QTest::newRow("far beyond range") << 0 << qint64(0) << 1e300 << "";
}

void TestScaleDraws::elapsedTime()
{
    QFETCH(int, kind);
    QFETCH(qint64, base);
    QFETCH(double, value);
    QFETCH(QString, label);
    // Each kind builds a different TimeScaleDraw subclass behind the base pointer, so the virtual
    // label() picks the format by kind.
    std::unique_ptr<TimeScaleDraw> draw;
    if (kind == 0)
        draw = std::make_unique<TimeScaleDraw>(base);
    else if (kind == 1)
        draw = std::make_unique<TimeScaleDrawMillisec>(base);
    else
        draw = std::make_unique<TimeScaleDrawHHMM>(base);
    QCOMPARE(draw->label(value).text(), label);
}

void TestScaleDraws::valueLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");

    // Up to seven digits print in plain form, rounded to a whole number here: 1234567.8 becomes
    // 1234568.
    QTest::newRow("seven digits") << 1234567.8 << "1234568";
    // From eight digits the label switches to exponent form with a capital E, seven significant
    // digits and a two-digit exponent.
    QTest::newRow("eight digits go exponential") << 12345678.0 << "1.234568E+07";
    QTest::newRow("small") << 0.000012345 << "1.2345E-05";
    QTest::newRow("negative") << -12.5 << "-12.5";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestScaleDraws::valueLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(ZolyScaleDraw().label(value).text(), label);
}

QTEST_MAIN(TestScaleDraws)
#include "tst_scaledraws.moc"
