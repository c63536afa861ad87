/*
 * Checks that makeMessageBox makes a box at least as wide as widthForTitle asks for its shown
 * title. The rows cover short, long and one-word texts, and a null title. The box is shown and
 * exposed before its width is read, so the window size has settled by then. The window title is
 * compared with shownTitle() rather than the raw title, which covers the untitled row.
 */
#include "widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QTest>

using namespace kelvara;
using namespace Qt::Literals::StringLiterals;

// A message box is wide enough for the window manager to show its whole title, whatever its text.
class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void boxIsAsWideAsItsTitleNeeds_data();
    void boxIsAsWideAsItsTitleNeeds();
};

void MessageBoxTest::boxIsAsWideAsItsTitleNeeds_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("short text, short title") << u"Word added"_s << u"dhammo added"_s;
    QTest::newRow("one-word text") << u"Done"_s << u"OK"_s;
    QTest::newRow("long title") << u"The flashcard file could not be written"_s << u"Disk full."_s;
    QTest::newRow("program name when untitled") << QString() << u"x"_s;
}

void MessageBoxTest::boxIsAsWideAsItsTitleNeeds() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Message takes the text first and the title second.
    const Message message{text, title};
    const std::unique_ptr<QMessageBox> box = makeMessageBox(message, nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QCOMPARE(box->windowTitle(), message.shownTitle());
    QCOMPARE(box->text(), text);
    QVERIFY2(box->width() >= widthForTitle(message.shownTitle()),
             qPrintable(u"%1 < %2"_s.arg(box->width()).arg(widthForTitle(message.shownTitle()))));
    // A longer title needs more room.
    QVERIFY(widthForTitle(message.shownTitle() + u" and more"_s) > widthForTitle(message.shownTitle()));
    box->close();
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
