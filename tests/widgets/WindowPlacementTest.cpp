/*
 * Checks the placement arithmetic with plain numbers and no widgets: the half-to-even rounding of
 * wholeNumber, three edge functions that each take a screen length and a window length in one unit
 * and return the window's offset, and the twip and pixel conversions. Each data function lists
 * named rows that the matching test fetches and compares against the function's result, so a
 * change of rounding, halving or lift fails a row that shows which case moved.
 */
#include "widgets/WindowPlacement.h"

#include <QTest>

using namespace kelvara;

// The three placement rules over screen and window lengths in one unit.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void wholeNumberRoundsHalvesToEven_data();
    void wholeNumberRoundsHalvesToEven();
    void centredEdge_data();
    void centredEdge();
    void liftedTopEdge_data();
    void liftedTopEdge();
    void centredEdgeNoFallback_data();
    void centredEdgeNoFallback();
    void twipsAndPixels();
};

void WindowPlacementTest::wholeNumberRoundsHalvesToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<long long>("expected");
    QTest::newRow("whole") << 7.0 << 7LL;
    QTest::newRow("below half") << 2.4 << 2LL;
    QTest::newRow("above half") << 2.6 << 3LL;
    // Halves go to the even neighbour in both signs: 2.5 gives 2 and 3.5 gives 4, 0.5 gives 0,
    // -2.5 gives -2 and -3.5 gives -4.
    QTest::newRow("half to even below") << 2.5 << 2LL;
    QTest::newRow("half to even above") << 3.5 << 4LL;
    QTest::newRow("half of zero") << 0.5 << 0LL;
    QTest::newRow("negative half to even") << -2.5 << -2LL;
    QTest::newRow("negative odd half") << -3.5 << -4LL;
    QTest::newRow("negative above half") << -2.6 << -3LL;
}

void WindowPlacementTest::wholeNumberRoundsHalvesToEven() {
    QFETCH(double, value);
    QFETCH(long long, expected);
    QCOMPARE(wholeNumber(value), expected);
}

void WindowPlacementTest::centredEdge_data() {
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("window");
    QTest::addColumn<int>("expected");
    // The edge is half the difference: 1024 − 600 = 424, halved to 212.
    QTest::newRow("larger screen, even difference") << 1024.0 << 600.0 << 212;
    // The difference is halved with the remainder dropped, so 425 and 424 both give 212, and a
    // difference of 1 gives 0.
    QTest::newRow("odd difference drops the remainder") << 1025.0 << 600.0 << 212;
    QTest::newRow("difference of one") << 601.0 << 600.0 << 0;
    QTest::newRow("equal") << 600.0 << 600.0 << 0;
    // A window as long as or longer than the screen gets 0, never a negative edge;
    // centredEdgeNoFallback is the variant that goes negative.
    QTest::newRow("smaller screen sits at 0") << 800.0 << 900.0 << 0;
    QTest::newRow("just smaller screen") << 899.5 << 900.0 << 0;
    // 424.5 rounds to 424 (even) → 212; 425.5 rounds to 426 → 213.
    QTest::newRow("fractional half to even down") << 1024.5 << 600.0 << 212;
    QTest::newRow("fractional half to even up") << 1025.5 << 600.0 << 213;
    QTest::newRow("fractional below half") << 1026.4 << 600.0 << 213;
    // The same rule in twips: 15360 − 9000 = 6360, half of which is 3180.
    QTest::newRow("twips") << 15360.0 << 9000.0 << 3180;
}

void WindowPlacementTest::centredEdge() {
    QFETCH(double, screen);
    QFETCH(double, window);
    QFETCH(int, expected);
    QCOMPARE(kelvara::centredEdge(screen, window), expected);
}

void WindowPlacementTest::liftedTopEdge_data() {
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("window");
    QTest::addColumn<int>("expected");
    // In twips; the lift is 100.
    QTest::newRow("tall screen is lifted") << 11520.0 << 6000.0 << 2660;
    // For the tall screen, 5520 halves to 2760 and the lift of 100 gives 2660. The lift applies
    // only when the half difference m exceeds 100: m = 100 stays centred, m = 101 moves up to 1.
    QTest::newRow("m = 75 is not lifted") << 6150.0 << 6000.0 << 75;
    QTest::newRow("m = 100 is not lifted") << 6200.0 << 6000.0 << 100;
    QTest::newRow("m = 101 is lifted to 1") << 6202.0 << 6000.0 << 1;
    // 403 halves to 201 with the remainder dropped, then the lift gives 101; in the last row 402.5
    // first rounds to 402, also ending at 101.
    QTest::newRow("odd difference, then lifted") << 6403.0 << 6000.0 << 101;
    QTest::newRow("equal") << 6000.0 << 6000.0 << 0;
    QTest::newRow("shorter screen sits at 0") << 5000.0 << 6000.0 << 0;
    QTest::newRow("fractional half to even") << 6402.5 << 6000.0 << 101;
}

void WindowPlacementTest::liftedTopEdge() {
    QFETCH(double, screen);
    QFETCH(double, window);
    QFETCH(int, expected);
    QCOMPARE(kelvara::liftedTopEdge(screen, window), expected);
}

void WindowPlacementTest::centredEdgeNoFallback_data() {
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("window");
    QTest::addColumn<int>("expected");
    QTest::newRow("larger screen") << 1024.0 << 600.0 << 212;
    QTest::newRow("odd difference") << 1025.0 << 600.0 << 212;
    QTest::newRow("equal") << 600.0 << 600.0 << 0;
    // Without the fallback a longer window gets a negative edge, halved toward zero: −100 gives
    // −50, −103 gives −51, and −1 gives 0.
    QTest::newRow("smaller screen goes negative") << 800.0 << 900.0 << -50;
    QTest::newRow("odd negative truncates toward zero") << 800.0 << 903.0 << -51;
    QTest::newRow("minus one halves to zero") << 899.0 << 900.0 << 0;
    // -2.5 rounds to -2 (even) → -1; -3.5 rounds to -4 → -2.
    QTest::newRow("negative half to even") << 897.5 << 900.0 << -1;
    QTest::newRow("negative odd half") << 896.5 << 900.0 << -2;
}

void WindowPlacementTest::centredEdgeNoFallback() {
    QFETCH(double, screen);
    QFETCH(double, window);
    QFETCH(int, expected);
    QCOMPARE(kelvara::centredEdgeNoFallback(screen, window), expected);
}

void WindowPlacementTest::twipsAndPixels() {
    // 1440 twips make one inch, so 96 pixels at 96 DPI are 1440 twips, and 1440 twips at 120 DPI
    // are 120 pixels.
    QCOMPARE(pixelsToTwips(96.0, 96.0), 1440.0);
    QCOMPARE(twipsToPixels(1440.0, 120.0), 120.0);
    // The verb screen's lift is about 7 pixels at 96 DPI.
    QVERIFY(qAbs(twipsToPixels(kVerbScreenLiftTwips, 96.0) - 6.667) < 0.01);
}

// QTEST_APPLESS_MAIN builds no application object; every call here takes plain numbers and needs
// no screen.
QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
