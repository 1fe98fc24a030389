/*
 * Writes the two lists row by row through WholeFileSave::writeAll, building each line in one
 * reused buffer; a row beyond the end of one list adds only the other list's cells.
 */
#include "mainwindow/terminal/csvlistexport.h"

#include "mainwindow/wholefilesave.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QIODevice>
#include <QtGlobal>

CsvListExport::CsvListExport(const QAbstractItemModel &transmitList,
                             const QAbstractItemModel &receiveList,
                             const SecretCommand &secretCommands)
    : transmit(transmitList)
    , receive(receiveList)
    , secrets(secretCommands)
{
}

int CsvListExport::lineCount() const
{
    return qMax(transmit.rowCount(), receive.rowCount());
}

bool CsvListExport::write(QIODevice &out, const std::function<void(int)> &progress) const
{
    const int lines = lineCount();
    // The wider list's column count bounds both lists; appendCells clips it to each list's own
    // width.
    const int columns = qMax(transmit.columnCount(), receive.columnCount());
    QByteArray line;
    for (int row = 0; row < lines; ++row) {
        line = QByteArray::number(row) + ';';
        appendCells(line, transmit, row, columns);
        appendCells(line, receive, row, columns);
        line += "\r\n";
        // A failed write ends the export at once, without the progress call for that row.
        if (!WholeFileSave::writeAll(out, line))
            return false;
        if (progress)
            progress(row);
    }
    return true;
}

// Blanks, tabs and line breaks inside a cell would break the line or its fields: a run of
// them becomes one blank.
void CsvListExport::appendCells(QByteArray &line, const QAbstractItemModel &list, int row,
                                int columns) const
{
    if (row >= list.rowCount())
        return;
    const int own = qMin(columns, list.columnCount());
    // Column 0 is skipped; the row index written at the start of the line takes its place.
    for (int column = 1; column < own; ++column) {
        line += secrets.masked(list.index(row, column).data().toString().simplified()).toUtf8();
        line += ';';
    }
}
