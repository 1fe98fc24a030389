#pragma once
// The transmit and receive lists side by side as CSV: one line per row index, the index,
// then every cell of the transmit row and of the receive row except the row counter, each
// followed by ";", lines ended by CR LF. Cells a list does not have add nothing. A cell that
// carries a login token or confirmation word shows it masked.
#include "mainwindow/secretcommand.h"

#include <QByteArray>

#include <functional>

class QAbstractItemModel;
class QIODevice;

class CsvListExport
{
public:
    CsvListExport(const QAbstractItemModel &transmitList, const QAbstractItemModel &receiveList,
                  const SecretCommand &secrets = SecretCommand());

    // Lines the export writes: the longer list's row count.
    int lineCount() const;

    // Writes every line to out; progress gets each line's index after it is written. False
    // at the first line that could not be written.
    bool write(QIODevice &out, const std::function<void(int)> &progress = {}) const;

private:
    void appendCells(QByteArray &line, const QAbstractItemModel &list, int row,
                     int columns) const;

    const QAbstractItemModel &transmit;
    const QAbstractItemModel &receive;
    SecretCommand secrets;
};
