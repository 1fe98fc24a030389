#pragma once
// The Morvel firmware flash window: only widgets; the main window drives them. Its own close
// control asks the main window to hide it (onClose), so the tab's polling can resume.
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QCheckBox;
class QSpinBox;
class QTextEdit;

class MorvelFlashtool : public QMainWindow
{
    Q_OBJECT
public:
    explicit MorvelFlashtool(QWidget *parent = nullptr);

    QLineEdit *fileEdit;
    QPushButton *fileButton;
    QCheckBox *targetAddressButton;
    QCheckBox *allAddressesButton;
    QSpinBox *addressBox;
    QPushButton *restartButton;
    QPushButton *startButton;
    QPushButton *versionButton;
    QPushButton *clearButton;
    QProgressBar *progressBar;
    QLineEdit *fileCrcEdit;
    QLineEdit *deviceCrcEdit;
    QLabel *versionLabels[4][3]; // controller #0..#3; CFN, CFV, CFR
    QTextEdit *messageView;

signals:
    void onClose();

protected:
    void closeEvent(QCloseEvent *event) override;
};
