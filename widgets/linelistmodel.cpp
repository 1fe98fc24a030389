/*
 * Rows wait in a pending vector until commitRows moves them into the ring, which grows by
 * push_back up to cap slots and then reuses them. Table row r lives in slot (head + r) % cap, so
 * dropping old rows only advances head; once count reaches cap, batches overwrite the oldest slots
 * and report a data change instead of inserts.
 */
#include "widgets/linelistmodel.h"

#include <QBrush>
#include <QColor>
#include <algorithm>
#include <cstring>

// A cap below 1 becomes 1, so the modulo in rowAt and commitRows never divides by zero.
LineListModel::LineListModel(QObject *parent, int rowCap)
    : QAbstractTableModel(parent), cap(std::max(1, rowCap))
{
}

int LineListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count;
}

int LineListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : (showTime ? 3 : 2);
}

QVariant LineListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count)
        return QVariant();
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    // Only the counter cell takes the red brush; the flag belongs to the row and moves with it.
    if (role == Qt::ForegroundRole && index.column() == 0 && rowAt(index.row()).red)
        return QBrush(QColor(Qt::red));
    return QVariant();
}

QString LineListModel::cellText(int row, int column) const
{
    // Bounds follow columnCount(), so column 2 is out of range while the time column is hidden and
    // column 1 then holds the text.
    if (row < 0 || row >= count || column < 0 || column >= columnCount())
        return QString();
    const Row &r = rowAt(row);
    if (column == 0)
        return QString::number(r.counter);
    if (showTime && column == 1)
        return formatTime(int(r.msecs));
    return rowText(r);
}

void LineListModel::setTimeColumnShown(bool shown)
{
    if (shown == showTime)
        return;
    beginResetModel();
    showTime = shown;
    endResetModel();
}

void LineListModel::setNewestRowRed(bool red)
{
    if (count == 0)
        return;
    // The newest row sits count - 1 slots after head; only its first cell's foreground is reported
    // changed.
    ring[(head + size_t(count - 1)) % size_t(cap)].red = red;
    emit dataChanged(index(count - 1, 0), index(count - 1, 0), {Qt::ForegroundRole});
}

void LineListModel::addRow(const QByteArray &latin1Text, int msecsSinceMidnight)
{
    pending.emplace_back();
    store(pending.back(), latin1Text, msecsSinceMidnight);
}

void LineListModel::addRow(const QString &text, int msecsSinceMidnight)
{
    addRow(text.toLatin1(), msecsSinceMidnight);
}

void LineListModel::appendRow(const QString &text, int msecsSinceMidnight)
{
    addRow(text, msecsSinceMidnight);
    commitRows();
}

// Only the newest cap rows of a batch can stay; the oldest stored rows make room for them.
void LineListModel::commitRows()
{
    if (pending.empty())
        return;
    const int total = int(pending.size());
    const int keep = std::min(total, cap);
    if (count == cap) {
        rotateIn(total - keep);
        return;
    }
    // Example: cap 5, head 0, 3 rows held and 4 pending give keep 4 and overflow 2; the two oldest
    // rows are removed, head moves to 2, and the four new rows fill slots 3, 4, 0 and 1.
    const int overflow = count + keep - cap;
    if (overflow > 0)
        dropOldest(overflow);
    beginInsertRows(QModelIndex(), count, count + keep - 1);
    for (int i = total - keep; i < total; ++i) {
        // The rows fill slots head .. head + count - 1 (modulo cap); the ring grows up to cap.
        const size_t slot = (head + size_t(count)) % size_t(cap);
        // A slot just past the vector's end is appended while the ring still grows; earlier slots
        // are overwritten.
        if (slot == ring.size())
            ring.push_back(std::move(pending[size_t(i)]));
        else
            ring[slot] = std::move(pending[size_t(i)]);
        ++count;
    }
    endInsertRows();
    clearPending();
}

qint64 LineListModel::storageBytes() const
{
    // Counts the ring's whole capacity, used or not, plus an amount for each row holding a long
    // text.
    qint64 bytes = qint64(ring.capacity() * sizeof(Row));
    for (const Row &r : ring)
        if (!r.longText.isNull())
            bytes += r.longText.capacity() + 24;
    return bytes;
}

QString LineListModel::formatTime(int msecs)
{
    // Example: 45296789 ms gives h 12, m 34, s 56, z 789 and the text "12:34:56,789"; the
    // terminating zero is not passed to fromLatin1.
    const int h = msecs / 3600000, m = msecs / 60000 % 60, s = msecs / 1000 % 60, z = msecs % 1000;
    char text[13] = {char('0' + h / 10), char('0' + h % 10), ':', char('0' + m / 10),
                     char('0' + m % 10), ':', char('0' + s / 10), char('0' + s % 10), ',',
                     char('0' + z / 100), char('0' + z / 10 % 10), char('0' + z % 10), 0};
    return QString::fromLatin1(text, 12);
}

const LineListModel::Row &LineListModel::rowAt(int row) const
{
    return ring[(head + size_t(row)) % size_t(cap)];
}

void LineListModel::store(Row &slot, const QByteArray &text, int msecs)
{
    slot.counter = nextCounter++;
    slot.red = false;
    slot.msecs = quint32(msecs);
    slot.size = quint32(text.size());
    // Texts of up to InlineSize bytes are copied into the row and the long text is made null,
    // which drops a long text the reused slot held and keeps storageBytes from counting it.
    if (text.size() <= InlineSize) {
        std::memcpy(slot.inlineText, text.constData(), size_t(text.size()));
        slot.longText = QByteArray();
    } else {
        slot.longText = text;
    }
}

// A full list keeps its row count: the newest rows take the oldest rows' slots and every row
// moves up. The views only repaint what they show; removing rows from the top would make them
// walk all their rows for every chunk.
void LineListModel::rotateIn(int first)
{
    // first skips the oldest rows of a batch larger than cap, as commitRows does.
    for (size_t i = size_t(first); i < pending.size(); ++i) {
        ring[head] = std::move(pending[i]);
        head = (head + 1) % size_t(cap);
    }
    clearPending();
    emit dataChanged(index(0, 0), index(count - 1, columnCount() - 1), {Qt::DisplayRole});
}

void LineListModel::clearPending()
{
    // A huge batch (filling the list at once) must not keep its room for the rest of the run.
    if (pending.capacity() > 4096)
        std::vector<Row>().swap(pending);
    else
        pending.clear();
}

void LineListModel::dropOldest(int rows)
{
    rows = std::min(rows, count);
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    head = (head + size_t(rows)) % size_t(cap);
    count -= rows;
    endRemoveRows();
}

QString LineListModel::rowText(const Row &row) const
{
    if (row.size <= InlineSize)
        return QString::fromLatin1(row.inlineText, int(row.size));
    return QString::fromLatin1(row.longText);
}
