/*
 * Checks a built form window against every registered FormTable page. Each data function turns one
 * kind of table row into test rows named "page/what", and the matching test looks up the named
 * object and compares it. Lookups go through object(), which answers the window's own name with
 * the window and otherwise takes the first child of that name that is not inside a composed
 * widget. The connections test drives a sender and then restores both ends, so later tests see the
 * form as it was set up.
 */
#include "formtabletest.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QHeaderView>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMetaProperty>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using FormTable::Effect;

// Lets Effect be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(FormTable::Effect)

// A form may have no row of a kind (the customer form has no designer connections).
#define SKIP_WITHOUT_ROWS()                                                                     \
    do {                                                                                       \
        if (!QTest::currentDataTag())                                                          \
            QSKIP("no rows of this kind in the tables");                                       \
    } while (false)

static QString rowName(const FormTable::Page &page, const QString &what)
{
    // For example, page "P" with what "x.text" gives the row name "P/x.text".
    return QString::fromLatin1(page.name) + QLatin1Char('/') + what;
}

void FormTableTest::cleanupTestCase()
{
    // Deleting the window also deletes its child widgets, which the tests looked up as pointers.
    delete window;
}

// Pictures that rich-text tool tips show must be in the resources, or the tip shows a
// broken image.
void FormTableTest::toolTipImagesExist()
{
    // Only sources that begin with ':' are captured, so only pictures in the resources are
    // checked.
    const QRegularExpression source(QStringLiteral("<img src=\"(:[^\"]+)\""));
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // globalMatch visits each picture when one tip shows several.
        auto match = source.globalMatch(w->toolTip());
        while (match.hasNext()) {
            const QString path = match.next().captured(1);
            QVERIFY2(QFile::exists(path), qPrintable(w->objectName() + QLatin1String(": ") + path));
        }
    }
}

void FormTableTest::rs232ToolTipPictureSize()
{
    // A missing resource gives a null image, whose size differs from the expected one, so it fails
    // here too.
    QCOMPARE(QImage(QStringLiteral(":/images/images/BaudrateZEMOK.png")).size(), QSize(614, 310));
}

void FormTableTest::checkListViewHeaders(QTableView *transmit, QTableView *receive)
{
    // Both views share these header settings; only the three checks after the loop differ between
    // them.
    for (QTableView *view : {transmit, receive}) {
        QVERIFY(view->horizontalHeader()->isHidden());
        QVERIFY(view->verticalHeader()->isHidden());
        QVERIFY(view->horizontalHeader()->cascadingSectionResizes());
        QCOMPARE(view->horizontalHeader()->minimumSectionSize(), 30);
        QVERIFY(view->horizontalHeader()->stretchLastSection());
        QCOMPARE(view->verticalHeader()->minimumSectionSize(), 24);
        QCOMPARE(view->verticalHeader()->defaultSectionSize(), 24);
    }
    QVERIFY(!transmit->verticalHeader()->stretchLastSection());
    QVERIFY(!receive->horizontalHeader()->highlightSections());
    QVERIFY(receive->verticalHeader()->highlightSections());
}

// Widgets of the program that build their own inner form (the calibration register stepper,
// the set-value control, the Conf tab's register pages) bring object names of their own;
// those are not members of the form.
static bool insideComposedWidget(const QObject *o, const QObject *window)
{
    // The walk starts at the parent, so a composed widget's own object name still counts as a form
    // member.
    for (const QObject *p = o->parent(); p && p != window; p = p->parent()) {
        const QLatin1String cls(p->metaObject()->className());
        if (cls == QLatin1String("ZolCalibrateRegister") || cls == QLatin1String("ZolSetValueControl")
            || cls == QLatin1String("QConfCalmanTab"))
            return true;
    }
    return false;
}

QList<QObject *> FormTableTest::formMembers(const QString &name) const
{
    QList<QObject *> out;
    for (QObject *o : window->findChildren<QObject *>(name))
        if (!insideComposedWidget(o, window))
            out << o;
    return out;
}

QObject *FormTableTest::object(const QString &name) const
{
    // The window is not among its own children, so its name has to be answered before the search.
    if (name == window->objectName())
        return window;
    const QList<QObject *> members = formMembers(name);
    // When several members share the name, the first one found is used; objects() separately
    // requires that there is only one.
    return members.isEmpty() ? nullptr : members.first();
}

QWidget *FormTableTest::widget(const QString &name) const
{
    return qobject_cast<QWidget *>(object(name));
}

QImage FormTableTest::iconImage(const QIcon &icon)
{
    // Both icons are drawn at 16x16 and converted to one format, so the same picture compares
    // equal even when it comes from different QIcon objects or source formats.
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

void FormTableTest::objects_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("container");
    for (const auto &page : FormTable::pages())
        for (const auto &o : page.objects)
            QTest::newRow(qPrintable(rowName(page, o.name)))
                << o.name << o.className << (o.container ? o.container : "");
}

void FormTableTest::objects()
{
    // With no rows there is no data tag, and without this skip QFETCH would have no data to read.
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, container);
    QObject *o = object(name);
    QVERIFY2(o, qPrintable(name + " is missing"));
    // formMembers only searches below the window, so the window itself is not counted.
    if (o != window)
        QCOMPARE(formMembers(name).size(), 1);
    QCOMPARE(QString::fromLatin1(o->metaObject()->className()), className);
    if (!container.isEmpty()) {
        QObject *outer = object(container);
        QVERIFY2(outer, qPrintable(container + " is missing"));
        // The container may be any ancestor, not only the direct parent; if the walk never meets
        // it, p ends up null and the check fails.
        QObject *p = o->parent();
        while (p && p != outer)
            p = p->parent();
        QVERIFY2(p == outer, qPrintable(name + " does not lie in " + container));
    }
}

void FormTableTest::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    for (const auto &page : FormTable::pages())
        for (const auto &t : page.texts)
            QTest::newRow(qPrintable(rowName(page, QString("%1.%2").arg(t.name, t.property))))
                << t.name << t.property << t.value;
}

void FormTableTest::texts()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, value);
    QObject *o = object(name);
    QVERIFY2(o, qPrintable(name + " is missing"));
    const QVariant v = o->property(property.toLatin1());
    QVERIFY2(v.isValid(), qPrintable(name + " has no property " + property));
    // A shortcut is compared as portable text, for example "Ctrl+S", whatever platform the test
    // runs on.
    if (v.userType() == QMetaType::QKeySequence)
        QCOMPARE(v.value<QKeySequence>().toString(QKeySequence::PortableText), value);
    else
        QCOMPARE(v.toString(), value);
}

void FormTableTest::comboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    for (const auto &page : FormTable::pages())
        for (const auto &i : page.items)
            QTest::newRow(qPrintable(rowName(page, i.name))) << i.name << i.texts;
}

void FormTableTest::comboItems()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    auto *combo = qobject_cast<QComboBox *>(object(name));
    QVERIFY2(combo, qPrintable(name + " is no combo box"));
    QStringList actual;
    for (int i = 0; i < combo->count(); ++i)
        actual << combo->itemText(i);
    QCOMPARE(actual, texts);
}

void FormTableTest::tabs_data()
{
    QTest::addColumn<QString>("tabWidget");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    for (const auto &page : FormTable::pages())
        for (const auto &t : page.tabs)
            QTest::newRow(qPrintable(rowName(page, t.page)))
                << t.tabWidget << t.page << t.index << t.title << (t.icon ? t.icon : "");
}

void FormTableTest::tabs()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, tabWidget);
    QFETCH(QString, page);
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    auto *tw = qobject_cast<QTabWidget *>(object(tabWidget));
    QVERIFY2(tw, qPrintable(tabWidget + " is no tab widget"));
    QWidget *p = widget(page);
    QVERIFY2(p, qPrintable(page + " is missing"));
    // A widget that is not a page of this tab widget gives -1 here, and that fails the comparison.
    QCOMPARE(tw->indexOf(p), index);
    QCOMPARE(tw->tabText(index), title);
    if (icon.isEmpty())
        QVERIFY(tw->tabIcon(index).isNull());
    else
        QCOMPARE(iconImage(tw->tabIcon(index)), iconImage(QIcon(icon)));
}

void FormTableTest::icons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("resource");
    for (const auto &page : FormTable::pages())
        for (const auto &i : page.icons)
            QTest::newRow(qPrintable(rowName(page, i.name))) << i.name << (i.resource ? i.resource : "");
}

void FormTableTest::icons()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, name);
    QFETCH(QString, resource);
    QObject *o = object(name);
    QVERIFY2(o, qPrintable(name + " is missing"));
    // A top-level widget shows its picture as windowIcon; actions and buttons use the icon
    // property.
    const QVariant v = o->isWidgetType() && o->parent() == nullptr ? o->property("windowIcon") : o->property("icon");
    QVERIFY2(v.isValid(), qPrintable(name + " has no icon"));
    const QIcon icon = v.value<QIcon>();
    if (resource.isEmpty()) {
        QVERIFY(icon.isNull());
        return;
    }
    // The resource must load: a missing file gives a null icon, which would otherwise compare
    // equal to a null icon.
    QVERIFY2(!QImage(resource).isNull(), qPrintable(resource + " is no image"));
    QCOMPARE(iconImage(icon), iconImage(QIcon(resource)));
}

void FormTableTest::states_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    for (const auto &page : FormTable::pages())
        for (const auto &s : page.states)
            QTest::newRow(qPrintable(rowName(page, QString("%1.%2").arg(s.name, s.property))))
                << s.name << s.property << s.value;
}

void FormTableTest::states()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QObject *o = object(name);
    QVERIFY2(o, qPrintable(name + " is missing"));
    QWidget *w = qobject_cast<QWidget *>(o);
    QVariant actual;
    if (property.startsWith("font.") || property == "hidden" || property == "ownEnabled") {
        QVERIFY2(w, qPrintable(name + " is no widget"));
        if (property == "font.family")
            actual = w->font().family();
        else if (property == "font.pointSize")
            actual = w->font().pointSize();
        else if (property == "font.bold")
            actual = w->font().bold();
        else if (property == "hidden")
            actual = w->isHidden();
        else if (property == "ownEnabled")
            actual = !w->testAttribute(Qt::WA_Disabled);
        else
            QFAIL(qPrintable("unknown pseudo-property " + property));
    } else {
        const int index = o->metaObject()->indexOfProperty(property.toLatin1());
        QVERIFY2(index >= 0, qPrintable(name + " has no property " + property));
        const QMetaProperty mp = o->metaObject()->property(index);
        actual = mp.read(o);
        // Enumerations are compared by key name, and flags by their keys joined with '|', for
        // example "AlignLeft|AlignVCenter".
        if (mp.isEnumType() || mp.isFlagType()) {
            const QMetaEnum e = mp.enumerator();
            actual = mp.isFlagType() ? QString(e.valueToKeys(actual.toInt())) : QString(e.valueToKey(actual.toInt()));
        }
    }
    // The value read is converted to the expected type, so that for example an int read from the
    // widget compares with the number in the table.
    QVERIFY2(actual.convert(value.userType()), qPrintable(name + "." + property + " cannot be compared"));
    QCOMPARE(actual, value);
}

void FormTableTest::actionLists_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QStringList>("actions");
    for (const auto &page : FormTable::pages())
        for (const auto &a : page.actionLists)
            QTest::newRow(qPrintable(rowName(page, a.container))) << a.container << a.actions;
}

void FormTableTest::actionLists()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, container);
    QFETCH(QStringList, actions);
    QWidget *w = widget(container);
    QVERIFY2(w, qPrintable(container + " is missing"));
    QStringList actual;
    for (QAction *a : w->actions())
        actual << (a->isSeparator() ? QString("|") : a->menu() ? a->menu()->objectName() : a->objectName());
    QCOMPARE(actual, actions);
}

void FormTableTest::tabStops_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    for (const auto &page : FormTable::pages())
        for (const auto &t : page.tabStops)
            QTest::newRow(qPrintable(rowName(page, t.from))) << t.from << t.to;
}

void FormTableTest::tabStops()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, from);
    QFETCH(QString, to);
    QWidget *a = widget(from);
    QWidget *b = widget(to);
    QVERIFY(a && b);
    // Only the next widget in the focus chain is checked, not the whole order.
    QCOMPARE(a->nextInFocusChain(), b);
}

void FormTableTest::connections_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<Effect>("effect");
    for (const auto &page : FormTable::pages())
        for (const auto &c : page.connections)
            QTest::newRow(qPrintable(rowName(page, QString("%1->%2").arg(c.sender, c.receiver))))
                << c.sender << c.receiver << c.effect;
}

// Drives the sender one way and checks the receiver followed. The sender first takes the
// opposite state silently, so the final change always emits.
void FormTableTest::drive(QWidget *sender, QWidget *receiver, Effect effect, bool on)
{
    // The toggle effects (Enables, Disables, Hides, MirrorsCheck) all drive the sender through
    // checked.
    QByteArray key = "checked";
    QVariant value = on;
    QVariant opposite = !on;
    if (effect == Effect::MirrorsValue) {
        // A value both ends accept, so a narrower receiver need not clamp it.
        const int low = qMax(sender->property("minimum").toInt(), receiver->property("minimum").toInt());
        const int high = qMin(sender->property("maximum").toInt(), receiver->property("maximum").toInt());
        // Without low < high the two states would be equal, and the final change would emit
        // nothing.
        QVERIFY(low < high);
        key = "value";
        value = on ? high : low;
        opposite = on ? low : high;
    } else if (effect == Effect::MirrorsText) {
        key = "text";
        value = on ? "mirrored text" : "";
        opposite = on ? "" : "mirrored text";
    }
    {
        // The blocker is released at the end of the block, so only the opposite state is set
        // without signals and the receiver does not follow it.
        const QSignalBlocker silent(sender);
        sender->setProperty(key, opposite);
    }
    sender->setProperty(key, value);
    switch (effect) {
    case Effect::Enables:
        // The own flag is compared, so a disabled parent does not hide the effect.
        QCOMPARE(!receiver->testAttribute(Qt::WA_Disabled), on);
        break;
    case Effect::Disables:
        QCOMPARE(receiver->testAttribute(Qt::WA_Disabled), on);
        break;
    case Effect::Hides:
        QCOMPARE(receiver->isHidden(), on);
        break;
    case Effect::MirrorsCheck:
        QCOMPARE(receiver->property("checked").toBool(), on);
        break;
    case Effect::MirrorsValue:
        QCOMPARE(receiver->property("value"), sender->property("value"));
        break;
    case Effect::MirrorsText:
        QCOMPARE(receiver->property("text"), sender->property("text"));
        break;
    }
}

void FormTableTest::connections()
{
    SKIP_WITHOUT_ROWS();
    QFETCH(QString, sender);
    QFETCH(QString, receiver);
    QFETCH(Effect, effect);
    QWidget *s = widget(sender);
    QWidget *r = widget(receiver);
    QVERIFY2(s && r, qPrintable(sender + " or " + receiver + " is missing"));
    const QByteArray key = effect == Effect::MirrorsValue ? "value"
                         : effect == Effect::MirrorsText  ? "text"
                                                          : "checked";
    // Both ends are saved before any driving, so they can be put back at the end.
    const QVariant senderBefore = s->property(key);
    const QVariant receiverChecked = r->property("checked");
    const QVariant receiverValue = r->property(key);
    const bool receiverHidden = r->isHidden();
    const bool receiverDisabled = r->testAttribute(Qt::WA_Disabled);

    // Driving on, off and on again checks both directions of the connection.
    for (bool on : {true, false, true}) {
        drive(s, r, effect, on);
        // A failed comparison only returns from drive, so the loop has to stop here itself.
        if (QTest::currentTestFailed())
            break;
    }

    // Put both back as the set-up left them, so the other checks see the initial form.
    {
        const QSignalBlocker blockSender(s);
        const QSignalBlocker blockReceiver(r);
        s->setProperty(key, senderBefore);
        // An invalid value means the receiver has no such property; setting it would add a dynamic
        // property instead of restoring one.
        if (receiverValue.isValid())
            r->setProperty(key, receiverValue);
        if (receiverChecked.isValid())
            r->setProperty("checked", receiverChecked);
        // Driving Hides, Enables or Disables changed these flags, so they are reset directly.
        r->setHidden(receiverHidden);
        r->setDisabled(receiverDisabled);
    }
}

