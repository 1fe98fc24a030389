#pragma once
// One line of a device panel: title, device command and an on/off switch. The row never
// sends: it emits sendCommand and its owner sends the text to the device. Derived rows
// place the fields in the grid and add their own.
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QMenu;

class ZolCommandBoxRow : public QWidget
{
    Q_OBJECT

public:
    explicit ZolCommandBoxRow(QWidget *parent = nullptr);

    virtual QString getTitleText() const;
    virtual QString getCommandText() const;
    virtual bool isActive() const;
    virtual int getGridColumnCount() const;

signals:
    void sendCommand(QString command);

public slots:
    virtual void setTitleText(QString title);
    virtual void setCommandText(QString command);
    virtual void setActive(bool active);
    virtual void activate(bool active);
    virtual void showContextMenu(QPoint pos);

protected:
    // The entry that switches the row on or off, followed by a separator.
    void addActivateEntry(QMenu &menu);

    QGridLayout *gridLayout;
    QLineEdit *titleEdit;
    QLineEdit *commandEdit;
    QCheckBox *onOffSwitch;
};
