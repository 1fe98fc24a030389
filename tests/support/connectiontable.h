#pragma once
// Tables of the connections a window must have made, one text row per connection:
//   "sender|signal|[receiver.]slot[|values]"
// A slot without receiver is the window's. With values ("a..b" for numbers, or one word),
// "%1" in sender and slot takes each in turn. A connection exists when it can be taken apart
// again, so checking a row disconnects it: one window serves a whole table.
#include <QObject>
#include <QStringList>
#include <QtTest>
#include <functional>

namespace ConnectionTable {

struct Row
{
    QString sender;
    QString signal;
    QString receiver; // empty: the window
    QString slot;
};

inline Row splitRow(const QString &sender, const QString &signal, const QString &slot)
{
    const int dot = slot.indexOf('.');
    if (dot < 0 || dot > slot.indexOf('('))
        return {sender, signal, QString(), slot};
    return {sender, signal, slot.left(dot), slot.mid(dot + 1)};
}

inline QStringList values(const QString &text)
{
    const QStringList range = text.split(QStringLiteral(".."));
    if (range.size() != 2)
        return {text};
    QStringList numbers;
    for (int i = range[0].toInt(); i <= range[1].toInt(); ++i)
        numbers.append(QString::number(i));
    return numbers;
}

template<std::size_t N>
QList<Row> rows(const char *const (&texts)[N])
{
    QList<Row> result;
    for (const char *text : texts) {
        const QStringList parts = QString::fromLatin1(text).split('|');
        const Row row = splitRow(parts[0], parts[1], parts[2]);
        if (parts.size() < 4) {
            result.append(row);
            continue;
        }
        for (const QString &value : values(parts[3]))
            result.append({row.sender.arg(value), row.signal, row.receiver, row.slot.arg(value)});
    }
    return result;
}

// The columns and rows of a data function; a row that repeats gets a number.
inline void addRows(const QList<Row> &rows)
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("slot");
    QHash<QString, int> seen;
    for (const Row &row : rows) {
        const QString name = row.sender + ' ' + row.slot;
        const int n = ++seen[name];
        QTest::newRow(qPrintable(n == 1 ? name : name + QStringLiteral(" #%1").arg(n)))
            << row.sender << row.signal << row.receiver << row.slot;
    }
}

// The test function of such a table: finds the objects by name (`find` may know members that
// are no named objects) and takes the connection apart.
inline void checkRow(QObject *window, const std::function<QObject *(const QString &)> &find)
{
    QFETCH(QString, sender);
    QFETCH(QString, signal);
    QFETCH(QString, receiver);
    QFETCH(QString, slot);
    auto lookUp = [&](const QString &name) {
        if (name == QLatin1String("window"))
            return window;
        QObject *member = find(name);
        return member ? member : window->findChild<QObject *>(name);
    };
    QObject *from = lookUp(sender);
    QVERIFY2(from, qPrintable(sender + " is missing"));
    QObject *to = receiver.isEmpty() ? window : lookUp(receiver);
    QVERIFY2(to, qPrintable(receiver + " is missing"));
    QVERIFY2(QObject::disconnect(from, '2' + signal.toLatin1(), to, '1' + slot.toLatin1()),
             qPrintable(sender + ' ' + signal + " is not connected to " + receiver + ' ' + slot));
}

} // namespace ConnectionTable
