#include "widgets/ScrollingBody.h"
#include "widgets/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace kelvara;

// A screen with a scrolling body looks as before where it fits, and fits a display it is taller
// than: as tall as the free area, at its top, its body scrolling.
class ScrollingBodyTest : public QObject {
    Q_OBJECT
private slots:
    void screenThatFitsKeepsItsSize();
    void screenTallerThanTheDisplayFitsAndScrolls();

private:
    // A window whose body holds one control of `height` pixels.
    static std::unique_ptr<QWidget> windowWithContentOf(int height);
};

std::unique_ptr<QWidget> ScrollingBodyTest::windowWithContentOf(int height) {
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(makeScrollingBody(window.get()));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    content->setFixedSize(300, height);
    layout->addWidget(content);
    window->adjustSize();
    return window;
}

void ScrollingBodyTest::screenThatFitsKeepsItsSize() {
    // Taller than the 24 lines a plain scroll area would settle for, shorter than the display.
    const int height = QGuiApplication::primaryScreen()->availableGeometry().height() - 100;
    const std::unique_ptr<QWidget> window = windowWithContentOf(height);
    QCOMPARE(window->size(), QSize(300, height));
    QVERIFY(!fitToAvailableHeight(window.get()));
    placeWindow(window.get());
    QCOMPARE(window->size(), QSize(300, height));
}

void ScrollingBodyTest::screenTallerThanTheDisplayFitsAndScrolls() {
    QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    const QRect free = screen->availableGeometry();
    const std::unique_ptr<QWidget> window = windowWithContentOf(free.height() + 200);
    placeWindow(window.get());
    QVERIFY2(window->height() < free.height(), qPrintable(QString::number(window->height())));
    QCOMPARE(window->y(), free.top());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* scroll = window->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // The whole width of the content stays in view beside the scroll bar.
    QVERIFY(scroll->viewport()->width() >= 300);
}

QTEST_MAIN(ScrollingBodyTest)
#include "ScrollingBodyTest.moc"
