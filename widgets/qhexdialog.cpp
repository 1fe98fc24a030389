#include "widgets/qhexdialog.h"

#include "resources/registerresources.h"
#include "ui_qhexdialog.h"
#include "widgets/hexrowmodel.h"

#include <QIcon>

QHexDialog::QHexDialog(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::QHexDialog>()), model(new HexRowModel(MaxRows, this))
{
    ui->setupUi(this);
    registerResources();
    setWindowIcon(QIcon(QStringLiteral(":/images/images/icon_hex.png")));
    ui->tableView->setModel(model);
    for (int column = 0; column < HexRowModel::BytesPerRow; ++column)
        ui->tableView->setColumnWidth(column, 30);
    ui->saveButton->hide();
    ui->loadButton->hide();
    refreshTimer.setSingleShot(true);
    refreshTimer.setInterval(RefreshIntervalMs);

    connect(ui->startButton, &QPushButton::clicked, this, &QHexDialog::startButtonClicked);
    connect(ui->stopButton, &QPushButton::clicked, this, &QHexDialog::stopButtonClicked);
    connect(ui->clearButton, &QPushButton::clicked, this, &QHexDialog::clearButtonClicked);
    connect(ui->saveButton, &QPushButton::clicked, this, &QHexDialog::saveButtonClicked);
    connect(ui->loadButton, &QPushButton::clicked, this, &QHexDialog::loadButtonClicked);
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &QHexDialog::slotSelectionChange);
    connect(&refreshTimer, &QTimer::timeout, this, &QHexDialog::showPending);
}

QHexDialog::~QHexDialog() = default;

// Only the newest MaxRows rows can ever show, so older waiting chunks are dropped at once;
// the waiting data stays bounded even while the GUI thread is too busy to show it.
void QHexDialog::appendData(const QByteArray &bytes)
{
    if (!running || bytes.isEmpty())
        return;
    pending.append(bytes);
    pendingRows += HexRowModel::rowsFor(bytes);
    while (pendingRows - HexRowModel::rowsFor(pending.first()) >= MaxRows)
        pendingRows -= HexRowModel::rowsFor(pending.takeFirst());
    if (!refreshTimer.isActive())
        refreshTimer.start();
}

void QHexDialog::showPending()
{
    model->appendData(pending);
    pending.clear();
    pendingRows = 0;
}

void QHexDialog::startButtonClicked()
{
    running = true;
}

void QHexDialog::stopButtonClicked()
{
    running = false;
}

void QHexDialog::clearButtonClicked()
{
    pending.clear();
    pendingRows = 0;
    model->clear();
}

// Saving and loading dumps are not offered: their buttons stay hidden and do nothing.
void QHexDialog::saveButtonClicked() {}

void QHexDialog::loadButtonClicked() {}

// Shows the selected byte as its character (or ".") in the status line and as tool tip.
void QHexDialog::slotSelectionChange(const QItemSelection &selected, const QItemSelection &)
{
    const QModelIndexList indexes = selected.indexes();
    const int row = indexes.isEmpty() ? 0 : indexes.last().row();
    const int column = indexes.isEmpty() ? 0 : indexes.last().column();
    const QString ascii = model->index(row, HexRowModel::AsciiColumn).data().toString();
    if (column >= ascii.size())
        return;
    const QString character = ascii.mid(column, 1);
    ui->StatusEdit->setText(character);
    ui->tableView->setToolTip(character);
}
