#include "widgets/hexrowmodel.h"

#include <algorithm>
#include <cstring>

namespace {
QString hexByte(unsigned char byte)
{
    static const char digits[] = "0123456789abcdef";
    const QChar text[2] = {QLatin1Char(digits[byte >> 4]), QLatin1Char(digits[byte & 0x0f])};
    return QString(text, 2);
}

// Only printable ASCII is shown as itself; control characters, DEL and every byte from 0x80
// up would garble the column, so they show as ".".
QString asciiText(const unsigned char *bytes, int length)
{
    QString text(length, QLatin1Char('.'));
    for (int i = 0; i < length; ++i) {
        if (bytes[i] >= 0x20 && bytes[i] <= 0x7e)
            text[i] = QLatin1Char(char(bytes[i]));
    }
    return text;
}
} // namespace

HexRowModel::HexRowModel(int maxRows, QObject *parent)
    : QAbstractTableModel(parent), ring(std::max(maxRows, 1))
{
}

int HexRowModel::rowsFor(const QByteArray &data)
{
    return (data.size() + BytesPerRow - 1) / BytesPerRow;
}

// All rows of the chunks are inserted in one step, and the rows they push out are removed in
// one step before, so the views do their bookkeeping (linear in the rows they hold) once per
// batch, not once per row. Rows that would be pushed out at once are never stored.
void HexRowModel::appendData(const QByteArrayList &chunks)
{
    const int capacity = int(ring.size());
    int newRows = 0;
    for (const QByteArray &chunk : chunks)
        newRows += rowsFor(chunk);
    if (newRows == 0)
        return;
    const int kept = std::min(newRows, capacity);
    dropOldest(std::max(0, count + kept - capacity));

    beginInsertRows(QModelIndex(), count, count + kept - 1);
    int skipped = newRows - kept;
    for (const QByteArray &chunk : chunks) {
        const int rows = rowsFor(chunk);
        store(chunk, std::min(skipped, rows));
        skipped = std::max(0, skipped - rows);
    }
    endInsertRows();
}

void HexRowModel::clear()
{
    beginResetModel();
    head = 0;
    count = 0;
    endResetModel();
}

int HexRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count;
}

int HexRowModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : BytesPerRow + 1;
}

QVariant HexRowModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count)
        return QVariant();
    const Row &row = rowAt(index.row());
    if (index.column() == AsciiColumn)
        return asciiText(row.bytes, row.length);
    if (index.column() < row.length)
        return hexByte(row.bytes[index.column()]);
    return QVariant();
}

QVariant HexRowModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == AsciiColumn)
        return QStringLiteral("ASCII");
    if (section >= 0 && section < BytesPerRow)
        return QString::number(section, 16).toUpper();
    return QVariant();
}

const HexRowModel::Row &HexRowModel::rowAt(int row) const
{
    return ring[(head + row) % int(ring.size())];
}

// Stores the rows of one chunk from its row firstRow on.
void HexRowModel::store(const QByteArray &chunk, int firstRow)
{
    const int capacity = int(ring.size());
    for (int offset = firstRow * BytesPerRow; offset < chunk.size(); offset += BytesPerRow) {
        Row &row = ring[(head + count) % capacity];
        row.length = std::min(BytesPerRow, chunk.size() - offset);
        std::memcpy(row.bytes, chunk.constData() + offset, size_t(row.length));
        ++count;
    }
}

void HexRowModel::dropOldest(int rows)
{
    if (rows <= 0)
        return;
    beginRemoveRows(QModelIndex(), 0, rows - 1);
    head = (head + rows) % int(ring.size());
    count -= rows;
    endRemoveRows();
}
