#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// Expected facts about a window form, one table file per page (table_<page>.cpp).
// The form test (tst_mainform, tst_customerform) builds its form once and checks every
// page registered in its executable against it.
namespace FormTable {

// An object of the form, its exact class and a widget or object it lies in (nullptr: anywhere).
struct Object {
    const char *name;
    const char *className;
    const char *container;
};

// A property that holds text: "text", "toolTip", "statusTip", "whatsThis", "placeholderText",
// "title", "windowTitle", "inputMask", "prefix", "suffix", "plainText", "shortcut", "currentText".
struct Text {
    const char *name;
    const char *property;
    QString value;
};

// All item texts of a combo box, in index order; the count must match too.
struct Items {
    const char *name;
    QStringList texts;
};

// A page of a tab widget: its index, title and icon resource (nullptr: no icon).
struct Tab {
    const char *tabWidget;
    const char *page;
    int index;
    QString title;
    const char *icon;
};

// The icon of an action or button, as a resource path (nullptr: no icon).
struct Icon {
    const char *name;
    const char *resource;
};

// Any property after the set-up. Enumerations are given by key ("ScrollBarAlwaysOn"); the
// pseudo-properties "font.family", "font.pointSize" and "font.bold" read the widget's font,
// "hidden" and "ownEnabled" the widget's own flags whatever its parents are.
struct State {
    const char *name;
    const char *property;
    QVariant value;
};

// The actions of a menu, menu bar or tool bar in order: "|" is a separator, a menu stands by
// its object name.
struct ActionList {
    const char *container;
    QStringList actions;
};

// What a designer connection does to its receiver when the sender is driven.
enum class Effect {
    Enables,      // toggled(bool) -> setEnabled(bool)
    Disables,     // toggled(bool) -> setDisabled(bool)
    Hides,        // toggled(bool) -> setHidden(bool)
    MirrorsCheck, // toggled(bool) -> setChecked(bool)
    MirrorsValue, // valueChanged(int) -> setValue(int)
    MirrorsText,  // textChanged(QString) -> setText(QString)
};

struct Connection {
    const char *sender;
    const char *receiver;
    Effect effect;
};

// Pressing Tab in one widget moves the focus to the next.
struct TabStop {
    const char *from;
    const char *to;
};

struct Page {
    const char *name;
    std::vector<Object> objects;
    std::vector<Text> texts;
    std::vector<Items> items;
    std::vector<Tab> tabs;
    std::vector<Icon> icons;
    std::vector<State> states;
    std::vector<ActionList> actionLists;
    std::vector<Connection> connections;
    std::vector<TabStop> tabStops;
};

using PageMaker = std::function<Page()>;

// Every table file registers its page once, at namespace scope:
//     static const FormTable::Registration registration(terminalPage);
struct Registration {
    explicit Registration(PageMaker make);
};

std::vector<Page> pages();

} // namespace FormTable
