// The set-value helpers the Morvel channels share with the customer control page, and the
// addressed command builders of the Morvel and RUV controllers.
#include "mainwindow/zol_terminal_qt.h"

#include "devicetabs/addressedcommand.h"

#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QSignalBlocker>
#include <qwt_slider.h>

// Set-value helpers of the set-value panels (the Morvel channels, the customer control page).

bool Zol_Terminal_QT::checkValueInRange(double limit, double value, QLineEdit *edit)
{
    if (!edit)
        return false;
    const bool inRange = qAbs(value) <= qAbs(limit);
    edit->setStyleSheet(inRange ? QStringLiteral("QLineEdit { background: rgb(255, 255, 255); }")
                                : QStringLiteral("QLineEdit { background: rgb(255, 0, 0); }"));
    return inRange;
}

void Zol_Terminal_QT::setupSliderScale(QwtSlider *slider, double minimum, double maximum)
{
    if (qAbs(minimum) == qAbs(maximum))
        return;
    const QSignalBlocker blocker(slider);
    slider->setScaleStepSize(qAbs(qAbs(maximum) - qAbs(minimum)) * 0.1);
    slider->setScale(minimum, maximum);
    slider->setTotalSteps(100);
    slider->setStepAlignment(true);
}

// Addressed command lines of the Morvel and RUV controllers.

QString Zol_Terminal_QT::formatAddressedCommand(int address, const QString &registerName,
                                                const QString &value) const
{
    return AddressedCommand::set(address, registerName, value);
}

QString Zol_Terminal_QT::formatAddressedCommandNoValue(int address, const QString &text) const
{
    return AddressedCommand::plain(address, text);
}

QString Zol_Terminal_QT::formatAddressedQuery(int address, const QString &registerName) const
{
    return AddressedCommand::query(address, registerName);
}

// A value shown in a label that the user edits in place: while editing, the edit takes the
// label's place and the button reads "send"; afterwards the label returns.
void Zol_Terminal_QT::showEditInsteadOfLabel(QLabel *label, QLineEdit *edit, QPushButton *button,
                                             const QString &buttonText, bool editing)
{
    QWidget *shown = editing ? static_cast<QWidget *>(edit) : label;
    QWidget *hidden = editing ? static_cast<QWidget *>(label) : edit;
    hidden->setFixedSize(0, 0);
    hidden->hide();
    shown->setFixedSize(50, 20);
    shown->show();
    edit->setEnabled(editing);
    button->setText(editing ? tr("send") : buttonText);
}
