#pragma once
#include <QByteArrayList>
#include <QTimer>
#include <QWidget>
#include <memory>

class HexRowModel;
class QItemSelection;
namespace Ui {
class QHexDialog;
}

// Hex dump of the received bytes, recording only between Start and Stop. It keeps the newest
// 1,001 rows and does not scroll by itself, so the user can read while data streams in.
// Received chunks reach the table at most every RefreshIntervalMs: a redraw per chunk would
// cost the receive path more than the chunk itself when a fast link streams.
class QHexDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 1001;
    static constexpr int RefreshIntervalMs = 40;

    explicit QHexDialog(QWidget *parent = nullptr);
    ~QHexDialog() override;

    bool isRunning() const { return running; }
    // Ignored while stopped: bytes that came before Start never show.
    void appendData(const QByteArray &bytes);

private slots:
    void startButtonClicked();
    void stopButtonClicked();
    void clearButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();
    void slotSelectionChange(const QItemSelection &selected, const QItemSelection &deselected);
    void showPending();

private:
    std::unique_ptr<Ui::QHexDialog> ui;
    HexRowModel *model;
    bool running = false;
    QByteArrayList pending;
    int pendingRows = 0;
    QTimer refreshTimer;
};
