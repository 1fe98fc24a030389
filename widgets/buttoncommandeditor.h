#pragma once
// The context-menu entry and settings dialog through which the user edits the command
// and caption of a command-carrying button.
#include <QString>
#include <memory>

class ConfButtonMenuDlg;
class QAbstractButton;
class QAction;
class QPoint;

class ButtonCommandEditor
{
public:
    ButtonCommandEditor(QAbstractButton *button, QString *command, const QString &entryText);
    ~ButtonCommandEditor();

    void showContextMenu(const QPoint &pos);
    void editCommand();

private:
    QAbstractButton *button_;
    QString *command_;
    QAction *entry_; // owned by the button
    // One dialog for the button's whole life from its first use, so it remembers its controls
    // between uses; made on demand, as a window may hold a great many such buttons.
    std::unique_ptr<ConfButtonMenuDlg> dialog_;
};
