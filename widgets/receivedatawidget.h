#pragma once
#include <QWidget>

class QPlainTextEdit;

// Plain text window into which the receive path writes a time-stamped block per received chunk
// while the window is visible.
class ReceiveDataWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ReceiveDataWidget(QWidget *parent = nullptr);

    // The receive path appends its blocks here directly.
    QPlainTextEdit *textEdit() const { return edit; }

public slots:
    void clearPlainTextEditContent();
    void savePlainTextEditToFile();

private:
    QPlainTextEdit *edit;
};
