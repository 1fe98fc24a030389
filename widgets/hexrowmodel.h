#pragma once
#include <QAbstractTableModel>
#include <QByteArray>
#include <vector>

// The rows of the hex view: 16 bytes a row, one column per byte as two lower-case hexadecimal
// digits and a last column with the bytes as text. The rows live in a ring of fixed size, so
// appending at the cap drops the oldest row in constant time instead of shifting the table.
class HexRowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int BytesPerRow = 16;
    static constexpr int AsciiColumn = BytesPerRow;

    explicit HexRowModel(int maxRows, QObject *parent = nullptr);

    // Each call starts a new row; a last chunk shorter than 16 bytes leaves a shorter row that
    // the next call does not continue. The oldest rows go once maxRows are held.
    void appendData(const QByteArray &data);
    void clear();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        int length = 0;
        unsigned char bytes[BytesPerRow] = {};
    };

    const Row &rowAt(int row) const;
    void dropOldest(int rows);

    std::vector<Row> ring;
    int head = 0;
    int count = 0;
};
