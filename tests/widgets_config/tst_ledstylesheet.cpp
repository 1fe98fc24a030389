/*
 * Checks the LED indicator style sheet builder. ledImage maps a colour number to a resource image
 * path, and ledStyleSheet places the images for the checked and unchecked colours into a fixed
 * check box style sheet. Resources are registered once before any test so that the ':/images'
 * paths resolve when images are loaded. Colours 0 to 5 each have their own image, and any other
 * number falls back to the green one.
 */
#include "resources/registerresources.h"
#include "widgets/ledstylesheet.h"

#include <QImage>
#include <QtTest>

class TestLedStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerResources(); }

    void imagePerColour_data()
    {
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("image");
        QTest::newRow("0 gray") << 0 << ":/images/images/icon_ledgray.png";
        QTest::newRow("1 green") << 1 << ":/images/images/icon_ledgreen.png";
        QTest::newRow("2 blue") << 2 << ":/images/images/icon_ledblue.png";
        QTest::newRow("3 red") << 3 << ":/images/images/icon_ledred.png";
        QTest::newRow("4 yellow") << 4 << ":/images/images/icon_ledyellow.png";
        QTest::newRow("5 violet") << 5 << ":/images/images/icon_ledrosa.png";
        // 6, -1 and 1000 probe just past the top, below zero and far out of range; all of them get
        // green, the same image as colour 1.
        QTest::newRow("6 unknown") << 6 << ":/images/images/icon_ledgreen.png";
        QTest::newRow("-1 unknown") << -1 << ":/images/images/icon_ledgreen.png";
        QTest::newRow("large unknown") << 1000 << ":/images/images/icon_ledgreen.png";
    }
    void imagePerColour()
    {
        QFETCH(int, color);
        QFETCH(QString, image);
        QCOMPARE(ledImage(color), image);
        // The picture is there and fills the 18 by 18 indicator.
        QCOMPARE(QImage(image).size(), QSize(18, 18));
    }

    void wholeStyleSheet_data()
    {
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("unchecked");
        QTest::addColumn<QString>("checkedImage");
        QTest::addColumn<QString>("uncheckedImage");
        // The defaults are the starting colours of QKCheckBox: 1 for checked and 0 for unchecked.
        QTest::newRow("defaults") << 1 << 0 << "icon_ledgreen" << "icon_ledgray";
        QTest::newRow("violet on red") << 5 << 3 << "icon_ledrosa" << "icon_ledred";
        // 9 and -3 both fall back to green, so the checked and unchecked states look alike.
        QTest::newRow("out of range") << 9 << -3 << "icon_ledgreen" << "icon_ledgreen";
    }
    void wholeStyleSheet()
    {
        QFETCH(int, checked);
        QFETCH(int, unchecked);
        QFETCH(QString, checkedImage);
        QFETCH(QString, uncheckedImage);
        // The comparison is exact to the character, so any change to spacing or line breaks in the
        // generated sheet fails it; only the two image names vary between rows.
        const QString expected
            = "QCheckBox::indicator  {\n    width: 18px;\n    height: 18px;\n}\n"
              "QCheckBox::indicator:checked  {\n    image: url(:/images/images/"
              + checkedImage
              + ".png);\n}\n"
                "QCheckBox::indicator:unchecked  {\n    image: url(:/images/images/"
              + uncheckedImage
              + ".png);\n}\n"
                "QCheckBox: unchecked {\n    color: black; \n}\n"
                "QCheckBox: checked {\n    color: black; \n}\n";
        QCOMPARE(ledStyleSheet(checked, unchecked), expected);
    }
};

QTEST_GUILESS_MAIN(TestLedStyleSheet)
#include "tst_ledstylesheet.moc"
