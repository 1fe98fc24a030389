#pragma once
#include <QAbstractTableModel>
#include <QByteArrayList>
#include <vector>

// The rows of the hex view: 16 bytes a row, one column per byte as two lower-case hexadecimal
// digits and a last column with the bytes as text. The rows live in a ring of fixed size, so
// appending at the cap drops the oldest rows without shifting the table.
class HexRowModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int BytesPerRow = 16;
    static constexpr int AsciiColumn = BytesPerRow;

    explicit HexRowModel(int maxRows, QObject *parent = nullptr);

    static int rowsFor(const QByteArray &data);

    // Each received chunk starts a new row; a chunk whose length is no multiple of 16 leaves a
    // shorter last row that the next chunk does not continue. The oldest rows go once maxRows
    // are held.
    void appendData(const QByteArrayList &chunks);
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
    void store(const QByteArray &chunk, int firstRow);

    std::vector<Row> ring;
    int head = 0;
    int count = 0;
};
