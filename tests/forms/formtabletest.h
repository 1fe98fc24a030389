#pragma once

#include "formtable.h"

#include "resources/registerresources.h"

#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QObject>
#include <QSize>
#include <QString>

class QTableView;
class QWidget;

// The table checks every form test runs: a test derives from it, builds its form on window
// in initTestCase and registers its pages' tables (formtable.h) in the same executable.
class FormTableTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();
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
    void toolTipImagesExist();
    void rs232ToolTipPictureSize();

protected:
    // Sets the form up on a new window and shows it; sizeBeforeLayout keeps the size the form
    // gives, before the layouts first run (and perhaps grow it).
    template <typename Form> void buildForm(Form &form)
    {
        registerResources();
        window = new QMainWindow;
        form.setupUi(window);
        sizeBeforeLayout = window->size();
        window->show();
    }
    // The object name a window has after a form of this kind was set up on it.
    template <typename Form> static QString nameAfterSetUp(const QString &name)
    {
        QMainWindow named;
        named.setObjectName(name);
        Form form;
        form.setupUi(&named);
        return named.objectName();
    }
    // The headers both list views of a window form share.
    static void checkListViewHeaders(QTableView *transmit, QTableView *receive);

    QObject *object(const QString &name) const;
    // The objects of that name that belong to the form itself.
    QList<QObject *> formMembers(const QString &name) const;
    QWidget *widget(const QString &name) const;
    static QImage iconImage(const QIcon &icon);

    QMainWindow *window = nullptr;
    QSize sizeBeforeLayout;

private:
    void drive(QWidget *sender, QWidget *receiver, FormTable::Effect effect, bool on);
};
