#pragma once

#include "formtable.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QString>

class QMainWindow;
class QWidget;

// The table checks every form test runs: a test derives from it, builds its form on window
// in initTestCase and registers its pages' tables (formtable.h) in the same executable.
class FormTableTest : public QObject {
    Q_OBJECT

private slots:
    void objects_data();
    void objects();
    void texts_data();
    void texts();
    void comboItems_data();
    void comboItems();
    void tabs_data();
    void tabs();
    void icons_data();
    void icons();
    void states_data();
    void states();
    void actionLists_data();
    void actionLists();
    void tabStops_data();
    void tabStops();
    void connections_data();
    void connections();

protected:
    QObject *object(const QString &name) const;
    QWidget *widget(const QString &name) const;
    static QImage iconImage(const QIcon &icon);

    QMainWindow *window = nullptr;

private:
    void drive(QWidget *sender, QWidget *receiver, FormTable::Effect effect, bool on);
};
