/*
 * Checks how a slider subclass handles mouse presses on an 80 by 300 pixel slider scaled from 0 to
 * 100, with tracking off. A press beside the handle must leave the value alone and be passed on to
 * the parent widget. A drag of the handle must change the value once, on release, and keep the
 * press from the parent. Before each test a fresh slider is made on the fixture's long-lived
 * parent, and it is deleted after the test.
 */
#include "widgets/zolslider.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Reaches the handle's place on screen, which the slider keeps to itself.
class ProbeSlider : public ZolSlider
{
public:
    using ZolSlider::ZolSlider;
    using QwtSlider::handleRect;
};

// Records the presses the slider passes on.
class Parent : public QWidget
{
public:
    // Reset to 0 in init, because the parent outlives each test's slider.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // The event's button is always the left one, while buttons gives the held state: LeftButton
    // during press and move, and none at release.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}
} // namespace

class TestZolSlider : public QObject
{
    Q_OBJECT
private:
    Parent parent;
    ProbeSlider *slider = nullptr;

private slots:
    void init()
    {
        // Parented to the fixture's widget, so presses the slider does not take reach
        // Parent::mousePressEvent.
        slider = new ProbeSlider(&parent);
        slider->setScale(0.0, 100.0);
        slider->setTotalSteps(100);
        slider->setTracking(false);
        // At 50 the handle sits mid-scale, so the 60-pixel offsets and the drag stay inside the
        // widget.
        slider->setValue(50.0);
        slider->setGeometry(0, 0, 80, 300);
        parent.resize(80, 300);
        parent.presses = 0;
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    void cleanup() { delete slider; }

    void pressBesideHandleKeepsValue_data()
    {
        QTest::addColumn<int>("distance"); // pixels beyond the handle's edge, minus: above
        QTest::newRow("just above the handle") << -3;
        QTest::newRow("far above the handle") << -60;
        QTest::newRow("just below the handle") << 3;
        QTest::newRow("far below the handle") << 60;
    }
    void pressBesideHandleKeepsValue()
    {
        QFETCH(int, distance);
        const QRect handle = slider->handleRect();
        // For -3 the point is 3 pixels above the handle's top edge, and for 3 it is 3 pixels below
        // the bottom edge, at the handle's horizontal centre in both cases.
        const int y = distance < 0 ? handle.top() + distance : handle.bottom() + distance;
        const QPoint pos(handle.center().x(), y);
        QVERIFY(!handle.contains(pos));
        QSignalSpy changed(slider, &QwtSlider::valueChanged);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, pos);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, pos);
        QCOMPARE(slider->value(), 50.0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(parent.presses, 1);
    }

    void dragOfHandleMovesValueOnRelease()
    {
        const QPoint start = slider->handleRect().center();
        QSignalSpy changed(slider, &QwtSlider::valueChanged);
        sendMouse(slider, QEvent::MouseButtonPress, start, Qt::LeftButton);
        // The point moves 60 pixels up from the handle centre, and the value after release is
        // expected above 50, so upward movement raises it.
        sendMouse(slider, QEvent::MouseMove, start + QPoint(0, -60), Qt::LeftButton);
        QCOMPARE(changed.count(), 0); // no tracking: nothing while the handle moves
        sendMouse(slider, QEvent::MouseButtonRelease, start + QPoint(0, -60), Qt::NoButton);
        QCOMPARE(changed.count(), 1);
        QVERIFY(slider->value() > 50.0);
        // The slider kept the press on its handle, so the parent saw none.
        QCOMPARE(parent.presses, 0);
    }
};

QTEST_MAIN(TestZolSlider)
#include "tst_zolslider.moc"
