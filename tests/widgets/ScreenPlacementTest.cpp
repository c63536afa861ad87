#include "widgets/ScreenPlacement.h"
#include "widgets/WindowPlacement.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace kelvara;

// The placement rules applied to real windows on the (offscreen) screen.
class ScreenPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void placesWindows_data();
    void placesWindows();
};

void ScreenPlacementTest::placesWindows_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QSize>("extra");     // window size minus screen size
    QTest::addColumn<QPoint>("expected"); // relative to the screen, for extra (-300, -201)
    QTest::newRow("standard, smaller window")
        << int(Centring::Standard) << QSize(-300, -201) << QPoint(150, 100);
    QTest::newRow("standard, window wider than screen")
        << int(Centring::Standard) << QSize(40, -200) << QPoint(0, 100);
    QTest::newRow("standard, window taller than screen")
        << int(Centring::Standard) << QSize(-300, 10) << QPoint(150, 0);
    // 100 px of spare height at 96 DPI: 50 px = 750 twips, lifted by 100 twips to 650 twips ≈ 43 px.
    QTest::newRow("verb screen lifted") << int(Centring::VerbScreen) << QSize(-300, -100) << QPoint(150, 43);
    // 8 px: m = 4 px = 60 twips, not above the lift, so centred.
    QTest::newRow("verb screen near fit") << int(Centring::VerbScreen) << QSize(-300, -8) << QPoint(150, 4);
    QTest::newRow("verb screen too short") << int(Centring::VerbScreen) << QSize(-300, 30) << QPoint(150, 0);
    QTest::newRow("usage screen negative") << int(Centring::UsageScreen) << QSize(40, 31) << QPoint(-20, -15);
    QTest::newRow("usage screen centred")
        << int(Centring::UsageScreen) << QSize(-300, -201) << QPoint(150, 100);
}

void ScreenPlacementTest::placesWindows() {
    QFETCH(int, rule);
    QFETCH(QSize, extra);
    QFETCH(QPoint, expected);
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    if (rule == int(Centring::VerbScreen) && !qFuzzyCompare(screen->logicalDotsPerInchY(), 96.0)) {
        QSKIP("the verb-screen rows assume 96 DPI");
    }
    const QRect area = screen->geometry();
    QWidget window;
    window.resize(area.size() + extra);
    placeWindow(&window, static_cast<Centring>(rule));
    QCOMPARE(window.pos(), area.topLeft() + expected);
}

QTEST_MAIN(ScreenPlacementTest)
#include "ScreenPlacementTest.moc"
