// The TRIVO tab's window-free logic: key areas, key commands and calibration mode, display
// texts, the register listing, the answer-driven reads and the timed EEPROM write.
#include "devicetabs/trivocalibrationlisting.h"
#include "devicetabs/trivodisplaytext.h"
#include "devicetabs/trivoeepromwriter.h"
#include "devicetabs/trivokeymap.h"
#include "devicetabs/trivokeypad.h"
#include "devicetabs/trivoreader.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Every slot builds its own keypad, reader or writer, so no state passes from one slot to the
// next. The writer and the silence tests need a running event loop, which QSignalSpy::wait and
// QTest::qWait supply.
class TestTrivoLogic : public QObject
{
    Q_OBJECT

private slots:
    // Rows probe the borders of the key areas. An area includes its top and left borders but not
    // its right and bottom ones, so with key 0's corner at (60, 160) and a width of 190, x = 250
    // already lies outside.
    void keyAt_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("key");
        QTest::newRow("cross centre") << QPointF(1300, 430) << 13;
        // x = 262 falls in the gap between the two areas, so no key answers.
        QTest::newRow("between keys 0 and 1") << QPointF(262, 170) << -1;
        QTest::newRow("top left corner of key 0") << QPointF(60, 160) << 0;
        QTest::newRow("right edge of key 0") << QPointF(250, 200) << -1;
        QTest::newRow("bottom edge of key 4") << QPointF(300, 565) << -1;
        // Keys 13 and 12 meet at x = 1419. A point on that border belongs to key 12 alone, while
        // 1418.9 is still inside key 13.
        QTest::newRow("edge of keys 13 and 12") << QPointF(1419, 400) << 12;
        QTest::newRow("just left of that edge") << QPointF(1418.9, 400) << 13;
        QTest::newRow("outside the picture") << QPointF(-5, -5) << -1;
    }
    void keyAt()
    {
        QFETCH(QPointF, point);
        QFETCH(int, key);
        QCOMPARE(TrivoKeyMap::keyAt(point), key);
    }

    // The list must hold one area per key, in key order. Every area is 190 by 190, and its centre
    // maps back to its own index, so no centre falls into a neighbour.
    void everyKeyCentreHitsItsKey()
    {
        const QList<QRectF> areas = TrivoKeyMap::areas();
        QCOMPARE(areas.size(), TrivoKeyMap::KeyCount);
        for (int key = 0; key < areas.size(); ++key) {
            QCOMPARE(areas.at(key).size(), QSizeF(190, 190));
            QCOMPARE(TrivoKeyMap::keyAt(areas.at(key).center()), key);
        }
    }

    // These are the commands a fresh keypad returns for each key outside calibration mode. Keys 9
    // and 10 follow their step with a query of register 0.
    void plainKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("1") << 1 << QStringList{"T2"};
        QTest::newRow("2") << 2 << QStringList{"T4"};
        QTest::newRow("4") << 4 << QStringList{"T1"};
        QTest::newRow("5") << 5 << QStringList{"T3"};
        QTest::newRow("6 outside calibration") << 6 << QStringList{"TX"};
        QTest::newRow("9 queries the register") << 9 << QStringList{"T+", "/C0?"};
        QTest::newRow("10") << 10 << QStringList{"T-", "/C0?"};
        QTest::newRow("11") << 11 << QStringList{"TL"};
        QTest::newRow("12") << 12 << QStringList{"TR"};
        // Keys 3 and 6 change meaning in calibration mode. Outside it, key 3 returns no command at
        // all and key 6 sends TX.
        QTest::newRow("3 outside calibration") << 3 << QStringList{};
        // Key 14 lies past the last key, 13, and yields an empty step.
        QTest::newRow("unknown") << 14 << QStringList{};
    }
    void plainKeys()
    {
        QFETCH(int, key);
        QFETCH(QStringList, commands);
        // The keypad is constructed per row, so every row starts outside calibration mode with the
        // cursor at 0.
        TrivoKeypad keypad;
        QCOMPARE(keypad.press(key).commands, commands);
    }

    // Keys 7, 8 and 13 ask the caller for a transfer instead of sending commands. Once key 0 has
    // started calibration mode, key 13 returns neither a transfer nor a command.
    void transferKeys()
    {
        TrivoKeypad keypad;
        QCOMPARE(keypad.press(7).transfer, TrivoKeypad::Transfer::ReadEeprom);
        QCOMPARE(keypad.press(8).transfer, TrivoKeypad::Transfer::WriteEeprom);
        QCOMPARE(keypad.press(13).transfer, TrivoKeypad::Transfer::ResetBox);
        keypad.press(0);
        QCOMPARE(keypad.press(13).transfer, TrivoKeypad::Transfer::None);
        QVERIFY(keypad.press(13).commands.isEmpty());
    }

    // The first key 0 press enters calibration mode and starts the blinking. Later presses only
    // advance the register index, so startBlink stays false.
    void firstKey0StartsCalibrationAtIndex0()
    {
        TrivoKeypad keypad;
        const TrivoKeypad::Step step = keypad.press(0);
        QVERIFY(step.startBlink);
        QVERIFY(step.showIndex);
        QCOMPARE(step.commands, (QStringList{"TM", "/C0?"}));
        QVERIFY(keypad.calibrationMode());
        QVERIFY(!keypad.press(0).startBlink);
        QCOMPARE(keypad.caliIndex(), 0u); // no count yet: wraps at once
    }

    // With 12 registers the index runs from 0 to 11. The entering press shows 0 and eleven more
    // reach 11. The next press wraps to 0 and queries /C0? again, and key 3 steps back from 0 to
    // 11 with TB and /C11?.
    void registerIndexWraps()
    {
        TrivoKeypad keypad;
        keypad.setCaliCount(12);
        keypad.press(0);
        for (int i = 0; i < 11; ++i)
            keypad.press(0);
        QCOMPARE(keypad.caliIndex(), 11u);
        QCOMPARE(keypad.press(0).commands, (QStringList{"TM", "/C0?"}));
        QCOMPARE(TrivoDisplayText::index(keypad.caliIndex()), QStringLiteral("CAL  0"));
        QCOMPARE(keypad.press(3).commands, (QStringList{"TB", "/C11?"}));
        QCOMPARE(TrivoDisplayText::index(keypad.caliIndex()), QStringLiteral("CAL 11"));
    }

    // In calibration mode but with no count, key 3 has no register to step to. It sends nothing,
    // shows no index and leaves the index at 0.
    void key3WithoutCountDoesNothing()
    {
        TrivoKeypad keypad;
        keypad.press(0);
        const TrivoKeypad::Step step = keypad.press(3);
        QVERIFY(step.commands.isEmpty());
        QVERIFY(!step.showIndex);
        QCOMPARE(keypad.caliIndex(), 0u);
    }

    // Key 6 in calibration mode reports leaveCalibration and clears the mode, after which key 3 is
    // inert again, as in plainKeys.
    void key6LeavesCalibration()
    {
        TrivoKeypad keypad;
        keypad.press(0);
        const TrivoKeypad::Step step = keypad.press(6);
        QVERIFY(step.leaveCalibration);
        QVERIFY(!keypad.calibrationMode());
        QVERIFY(keypad.press(3).commands.isEmpty());
    }

    // The cursor has six positions, 0 to 5, and wraps both ways. Key 12 moves it from 0 to 5, key
    // 11 from 5 to 0 and on to 1, and clear returns it to 0.
    void cursorWraps()
    {
        TrivoKeypad keypad;
        keypad.press(12);
        QCOMPARE(keypad.cursorPos(), 5u);
        keypad.press(11);
        QCOMPARE(keypad.cursorPos(), 0u);
        keypad.press(11);
        QCOMPARE(keypad.cursorPos(), 1u);
        keypad.clear();
        QCOMPARE(keypad.cursorPos(), 0u);
    }

    // The cursor counts from the right end of the six-character value: position p blanks character
    // 5 - p. So position 0 blanks the final 4 of 012.34, position 2 the decimal point and position
    // 5 the leading zero.
    void blinkAlternates_data()
    {
        QTest::addColumn<int>("cursorMoves"); // presses of key 11
        QTest::addColumn<QString>("blanked");
        QTest::newRow("last digit") << 0 << "012.3 ";
        QTest::newRow("decimal point") << 2 << "012 34";
        QTest::newRow("first digit") << 5 << " 12.34";
    }
    // blinkStep alternates, starting with the full text. The first and third calls return it
    // unchanged, and the second returns it with the cursor character replaced by a blank.
    void blinkAlternates()
    {
        QFETCH(int, cursorMoves);
        QFETCH(QString, blanked);
        TrivoKeypad keypad;
        for (int i = 0; i < cursorMoves; ++i)
            keypad.press(11);
        const QString stored = TrivoDisplayText::value(QStringLiteral("12.34"));
        QCOMPARE(stored, QStringLiteral("012.34"));
        QCOMPARE(keypad.blinkStep(stored), stored);
        QCOMPARE(keypad.blinkStep(stored), blanked);
        QCOMPARE(keypad.blinkStep(stored), stored);
    }

    // value trims surrounding whitespace and pads with leading zeros to six characters. For a
    // negative number the zeros go after the minus sign, so -1.5, four characters long, becomes
    // -001.5.
    void rightDisplay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("padded") << "12.34" << "012.34";
        QTest::newRow("negative") << "-1.5" << "-001.5";
        QTest::newRow("reset") << "0.00" << "000.00";
        // The blank and the CR LF are removed first, leaving the four characters 12.5, which gain
        // two zeros.
        QTest::newRow("trimmed") << " 12.5\r\n" << "0012.5";
        // Eight characters already exceed the field and are shown uncut.
        QTest::newRow("long stays") << "1234.567" << "1234.567";
        // The field is six characters: five gain one zero, six and seven stay as they are.
        QTest::newRow("five") << "1.234" << "01.234";
        QTest::newRow("six") << "123.45" << "123.45";
        QTest::newRow("seven") << "1234.56" << "1234.56";
        QTest::newRow("negative six") << "-123.4" << "-123.4";
    }

    // One blank after "CAL" from index 10 on, two below.
    void leftDisplay_data()
    {
        QTest::addColumn<uint>("index");
        QTest::addColumn<QString>("shown");
        QTest::newRow("9") << 9u << "CAL  9";
        QTest::newRow("10") << 10u << "CAL 10";
    }
    void leftDisplay()
    {
        QFETCH(uint, index);
        // QTEST fetches the shown column by name, so only index needs a QFETCH.
        QTEST(TrivoDisplayText::index(index), "shown");
    }
    void rightDisplay()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TrivoDisplayText::value(text), shown);
    }

    // A listing row is 27 characters, the width of the dash line. CAL and the right-aligned index
    // fill the first nine (CAL followed by five blanks and 0 here, or by four blanks and 11 for
    // index 11), and the trimmed value ends the row.
    void listingRow()
    {
        const QString row = TrivoCalibrationListing::row(0, QStringLiteral(" 1.2345\r\n"));
        QCOMPARE(row, QStringLiteral("CAL     0            1.2345"));
        QCOMPARE(row.size(), 27);
        QCOMPARE(TrivoCalibrationListing::dashLine().size(), 27);
    }

    // A calibration read is driven by answers. Start returns the first query, each value yields a
    // listing row and the query for the next register, and E2 ends the read.
    void calibrationReadEndsAtE2()
    {
        TrivoReader reader;
        QCOMPARE(reader.startCalibration(), QStringLiteral("/C0?"));
        QStringList sent{"/C0?"};
        QStringList rows;
        for (int i = 0; i < 12; ++i) {
            // The values are 0, 0.5, 1 and so on; their text matters only for the rows.
            const TrivoReader::Outcome out = reader.answer(QString::number(i * 0.5));
            QCOMPARE(out.kind, TrivoReader::Outcome::Next);
            rows << out.row;
            sent << out.command;
        }
        // Twelve values move the query on to /C12?, which the E2 reply then answers.
        QCOMPARE(sent.last(), QStringLiteral("/C12?"));
        QCOMPARE(rows.size(), 12);
        QVERIFY(rows.last().startsWith(QStringLiteral("CAL    11")));
        // E2 finishes the read and the register count becomes the 12 values received. The reader
        // stops, so a later value is reported as NotReading.
        QCOMPARE(reader.answer(QStringLiteral("E2")).kind, TrivoReader::Outcome::Finished);
        QCOMPARE(reader.registerCount(), 12u);
        QVERIFY(!reader.running());
        QCOMPARE(reader.answer(QStringLiteral("12.5")).kind, TrivoReader::Outcome::NotReading);
    }

    // Each decimal answer to an /E query becomes one byte of the file: 12, 255 and 0 give 0x0C,
    // 0xFF and 0x00. The file appears under the chosen name only when E2 ends the read.
    void eepromReadWritesTheFileWhenComplete()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("box.bin"));
        TrivoReader reader;
        QString error;
        QCOMPARE(reader.startEeprom(path, &error), QStringLiteral("/E0?"));
        // A value answer brings the query for the next address.
        QCOMPARE(reader.answer(QStringLiteral("12")).command, QStringLiteral("/E1?"));
        reader.answer(QStringLiteral("255"));
        reader.answer(QStringLiteral("0"));
        QVERIFY(!QFile::exists(path)); // nothing under the name before the read is complete
        QCOMPARE(reader.answer(QStringLiteral("E2")).kind, TrivoReader::Outcome::Finished);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\x0C\xFF\x00", 3));
    }

    // Only the low byte of a value is kept: 300 - 256 = 44 = 0x2C. Text that is not a number, x
    // here, is stored as 0.
    void eepromValuesKeepTheirLowByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("box.bin"));
        TrivoReader reader;
        QString error;
        reader.startEeprom(path, &error);
        reader.answer(QStringLiteral("300"));
        reader.answer(QStringLiteral("x"));
        reader.answer(QStringLiteral("E2"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\x2C\x00", 2));
    }

    // This runs for both kinds of read. After one good value, an E5 reply fails the read with a
    // message naming E5, stops the reader and resets the index and register count to 0.
    void errorReplyEndsTheRead_data()
    {
        QTest::addColumn<bool>("eeprom");
        QTest::newRow("calibration") << false;
        QTest::newRow("eeprom") << true;
    }
    void errorReplyEndsTheRead()
    {
        QFETCH(bool, eeprom);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("box.bin"));
        // A file with known content under the target name, so any truncation or write by the
        // failed read would show.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        TrivoReader reader;
        QString error;
        if (eeprom)
            reader.startEeprom(path, &error);
        else
            reader.startCalibration();
        reader.answer(QStringLiteral("7"));
        const TrivoReader::Outcome out = reader.answer(QStringLiteral("E5"));
        QCOMPARE(out.kind, TrivoReader::Outcome::Failed);
        QVERIFY(out.message.contains(QStringLiteral("E5")));
        QVERIFY(!reader.running());
        QCOMPARE(reader.index(), 0u);
        QCOMPARE(reader.registerCount(), 0u);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old")); // an unfinished read leaves the file alone
    }

    // The EEPROM holds 4096 bytes: the 4096th value (address 4095) is the last a read takes;
    // a value in place of E2 after it ends the read, and an EEPROM file stays unwritten.
    void readEndsAtTheEepromSize_data()
    {
        QTest::addColumn<bool>("eeprom");
        QTest::newRow("calibration") << false;
        QTest::newRow("eeprom") << true;
    }
    // All 4096 values count as Next in either kind of read, and one further value where E2 should
    // come fails it.
    void readEndsAtTheEepromSize()
    {
        QFETCH(bool, eeprom);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("box.bin"));
        TrivoReader reader;
        QString error;
        if (eeprom)
            reader.startEeprom(path, &error);
        else
            reader.startCalibration();
        for (int value = 0; value < 4096; ++value)
            QCOMPARE(reader.answer(QStringLiteral("7")).kind, TrivoReader::Outcome::Next);
        const TrivoReader::Outcome out = reader.answer(QStringLiteral("7"));
        QCOMPARE(out.kind, TrivoReader::Outcome::Failed);
        QVERIFY2(out.message.contains(QStringLiteral("more than 4096")), qPrintable(out.message));
        QVERIFY(!reader.running());
        // In the calibration row the path is never handed to the reader, so this check matters
        // only for the EEPROM row.
        QVERIFY(!QFile::exists(path));
    }

    // The argument sets the spacing between bytes in milliseconds, as the 30 ms writer below shows
    // by its timing. An image of 4097 bytes is refused by start without any signal, while one of
    // exactly 4096 bytes is accepted.
    void writerRefusesAnImageBeyondTheEeprom()
    {
        TrivoEepromWriter writer(10);
        QSignalSpy commands(&writer, &TrivoEepromWriter::command);
        QSignalSpy finished(&writer, &TrivoEepromWriter::finished);
        QVERIFY(!writer.start(QByteArray(4097, 'a')));
        QVERIFY(!writer.running());
        QCOMPARE(commands.count(), 0);
        QCOMPARE(finished.count(), 0);
        QVERIFY(writer.start(QByteArray(4096, 'a')));
        // Stopped so the accepted 4096-byte write sends no more commands.
        writer.stop();
    }

    // The argument is the silence timeout in milliseconds. After one answer and 20 ms without
    // another, timedOut carries a message containing did not answer and the read is over.
    void silenceEndsTheRead()
    {
        TrivoReader reader(20);
        QSignalSpy timedOut(&reader, &TrivoReader::timedOut);
        reader.startCalibration();
        reader.answer(QStringLiteral("1.0"));
        QVERIFY(timedOut.wait(2000));
        QVERIFY(!reader.running());
        QVERIFY(timedOut.at(0).at(0).toString().contains(QStringLiteral("did not answer")));
    }

    // When the file cannot be opened, startEeprom returns an empty command and fills error, and no
    // read begins.
    void unopenableFileStartsNothing()
    {
        TrivoReader reader;
        QString error;
        QVERIFY(reader.startEeprom(QStringLiteral("/nonexistent/dir/box.bin"), &error).isEmpty());
        QVERIFY(!error.isEmpty());
        QVERIFY(!reader.running());
    }

    // Each byte goes out as /E, its address, a blank and its decimal value. The first is sent
    // inside start and the rest one per interval, and finished follows the last.
    void writerSendsOneByteEachInterval()
    {
        TrivoEepromWriter writer(30);
        QStringList sent;
        QList<qint64> at;
        QElapsedTimer clock;
        connect(&writer, &TrivoEepromWriter::command, this, [&](const QString &text) {
            sent << text;
            at << clock.elapsed();
        });
        QSignalSpy finished(&writer, &TrivoEepromWriter::finished);
        clock.start();
        writer.start(QByteArray("\x0C\xFF", 2));
        QCOMPARE(sent, QStringList{"/E0 12"}); // the first at once
        QVERIFY(finished.wait(2000));
        QCOMPARE(sent, (QStringList{"/E0 12", "/E1 255"}));
        // At least 25 ms apart for a 30 ms interval, which leaves a margin for timer inaccuracy.
        QVERIFY(at.at(1) - at.at(0) >= 25);
        QVERIFY(!writer.running());
    }

    // An empty image emits finished inside start, with no command at all.
    void writerOfAnEmptyImageFinishesAtOnce()
    {
        TrivoEepromWriter writer;
        QSignalSpy commands(&writer, &TrivoEepromWriter::command);
        QSignalSpy finished(&writer, &TrivoEepromWriter::finished);
        writer.start(QByteArray());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(commands.count(), 0);
    }

    // Stopping right after start means only the byte that start sent itself goes out. Over 60 ms,
    // six 10 ms intervals, neither a second command nor finished arrives.
    void stoppedWriterSendsNothingMore()
    {
        TrivoEepromWriter writer(10);
        QSignalSpy commands(&writer, &TrivoEepromWriter::command);
        QSignalSpy finished(&writer, &TrivoEepromWriter::finished);
        writer.start(QByteArray(5, 'a'));
        writer.stop();
        QTest::qWait(60);
        QCOMPARE(commands.count(), 1);
        QCOMPARE(finished.count(), 0);
    }
};

// Timers and signal waits need only a core event loop, so no GUI application is created.
QTEST_GUILESS_MAIN(TestTrivoLogic)
#include "tst_trivologic.moc"
