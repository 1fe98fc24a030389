#pragma once
// The transmit and receive lists: rows of counter, time of day and line text, kept in a ring
// so that at the row cap the oldest row gives way in constant time. Rows are stored compactly
// (counter and milliseconds since midnight as integers, short texts inline as Latin-1 bytes)
// and formatted only when a view asks for them.
#include <QAbstractTableModel>
#include <QByteArray>
#include <QString>
#include <vector>

class LineListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int DefaultRowCap = 1000000;

    explicit LineListModel(QObject *parent = nullptr, int rowCap = DefaultRowCap);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Text of one cell as a view shows it; empty outside the table.
    QString cellText(int row, int column) const;

    // Without the time column a row has two cells: counter and text.
    void setTimeColumnShown(bool shown);
    bool timeColumnShown() const { return showTime; }
    // Shows the first cell of the newest row in red, for as long as the row is kept (the
    // stress test marks an answer it did not expect).
    void setNewestRowRed(bool red);

    // Rows are collected and handed to the views in one insert by commitRows(), so a chunk
    // of many lines costs one view update. Each row takes the next counter value.
    void addRow(const QByteArray &latin1Text, int msecsSinceMidnight);
    void addRow(const QString &text, int msecsSinceMidnight);
    void commitRows();
    // addRow and commitRows for one row.
    void appendRow(const QString &text, int msecsSinceMidnight);

    // Number of rows ever added (the counter of the next row).
    quint64 rowCounter() const { return nextCounter; }
    int rowCap() const { return cap; }
    // Bytes held by the stored rows, for the memory figures of the benchmark.
    qint64 storageBytes() const;

    // "hh:mm:ss,zzz" for a time of day in milliseconds.
    static QString formatTime(int msecsSinceMidnight);

private:
    static constexpr int InlineSize = 24;
    struct Row
    {
        quint64 counter = 0;
        quint32 msecs = 0;
        quint32 size = 0;
        char inlineText[InlineSize];
        QByteArray longText; // only for texts longer than InlineSize
        bool red = false;
    };

    const Row &rowAt(int row) const;
    void store(Row &slot, const QByteArray &text, int msecs);
    void dropOldest(int count);
    void rotateIn(int first);
    void clearPending();
    QString rowText(const Row &row) const;

    std::vector<Row> ring;
    std::vector<Row> pending;
    size_t head = 0; // slot of the oldest row once the ring is full
    int count = 0;
    int cap;
    quint64 nextCounter = 0;
    bool showTime = true;
};
