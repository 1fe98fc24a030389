#pragma once
// A floating tool window of custom command buttons: a list name, a column of rows and the
// Toggle Config, Toggle Stop and Save buttons. The rows' send and stop requests and the
// save request go to the main window, which runs the macros and writes the file.
#include <QList>
#include <QStringList>
#include <QWidget>

class CustomCommandButton;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

class CustomCommandButtonWindow : public QWidget
{
    Q_OBJECT

public:
    // `entries` holds pairs name, macro for buildButtonsFromList().
    CustomCommandButtonWindow(const QString &listName, const QStringList &savedEntries,
                              QWidget *parent = nullptr);

    // Rows with only the Send and Config buttons showing.
    void buildEmptyButtons();
    // Rows named and filled from the entries, only their Send buttons showing.
    void buildButtonsFromList();
    void restoreGeometrySettings();

    QList<CustomCommandButton *> buttons;
    QPushButton *saveButton;
    QPushButton *toggleConfigButton;
    QPushButton *toggleStopButton;
    QLineEdit *listNameEdit;
    QStringList entries;
    int buttonCount = 0;

signals:
    // `entries` holds pairs macro, name, one pair per row in order.
    void saveConfigurationList(const QString &listName, const QStringList &entries);
    void ccBtransmitMacroToInterface(const QString &macro);
    void ccBtransmitStopCommandToInterface();

public slots:
    void saveConfigurationButtonPressed();
    void forwardMacroToInterface(const QString &msg);
    void forwardStopCommandToInterface();
    void toggleWidgetConfigurationMode();
    void toggleShowStopButton();
    void closeCCBWCWidgetsOnClose();

private:
    CustomCommandButton *addRow();
    void beginLayout();
    void endLayout();
    QString geometryKey() const;

    QVBoxLayout *layout;
};
