#pragma once
// A check box drawn as an LED that shows a device state. It carries the command the owner
// polls and the LED colours of both states; the user edits them from its context menu.
// The left mouse button cannot toggle it: the owner sets the state from device answers.
#include "widgets/ledstylesheet.h"
#include "widgets/readonlyfilter.h"

#include <QCheckBox>
#include <memory>

class ConfCheckBoxMenuDlg;

class QKCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit QKCheckBox(QWidget *parent = nullptr);
    ~QKCheckBox() override;

    // Owners call this after writing the colours directly.
    void applyLedStyleSheet();

    QString command;
    ledColor colorChecked = 1;
    ledColor colorUnchecked = 0;

public slots:
    void showContextMenu(const QPoint &pos);
    void setCmdForButton();

private:
    ReadOnlyFilter m_readOnly;
    QAction *m_commandEntry;
    // One dialog for the LED's whole life from its first use, so it remembers its controls
    // between uses; made on demand, as a window may hold a great many LEDs.
    std::unique_ptr<ConfCheckBoxMenuDlg> m_dialog;
};
