/*
 * Checks how runGuarded handles a DatabaseError thrown by its action, one row per SQLite result
 * code. The test swaps in a recording message sink and a reporter that collects error text, runs
 * the throwing action, and then restores both before comparing. A failed compare therefore does
 * not leave them installed. Read-only, full, busy and locked codes should give one shown message
 * carrying the error's text and details, and no report. Damaged, not-a-database and cannot-open
 * codes should reach only the reporter.
 */
#include "widgets/GuardedConnect.h"
#include "storage/DataFiles.h"
#include "storage/DatabaseFault.h"
#include "widgets/MessageBoxes.h"

#include <QTest>

using namespace kelvara;

namespace {

class Recorder : public MessageSink {
public:
    // Keeps each message in arrival order instead of showing a box.
    void show(const Message& message) override { shown.append(message); }
    Messages shown;
};

} // namespace

// An error thrown by an action: a write the database refused is said and the program goes on; any
// other error goes to the reporting path that ends the program.
class GuardedConnectTest : public QObject {
    Q_OBJECT
private slots:
    void refusedWriteIsSaidAndTheProgramGoesOn_data();
    void refusedWriteIsSaidAndTheProgramGoesOn();
};

void GuardedConnectTest::refusedWriteIsSaidAndTheProgramGoesOn_data() {
    QTest::addColumn<int>("sqliteCode");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("read-only") << 8 << true;
    QTest::newRow("disk full") << 13 << true;
    QTest::newRow("locked past the wait") << 5 << true;
    QTest::newRow("locked table") << 6 << true;
    QTest::newRow("damaged") << 11 << false;
    QTest::newRow("not a database") << 26 << false;
    QTest::newRow("cannot open") << 14 << false;
}

void GuardedConnectTest::refusedWriteIsSaidAndTheProgramGoesOn() {
    QFETCH(int, sqliteCode);
    QFETCH(bool, goesOn);
    Recorder recorder;
    MessageSink* previousSink = installMessageSink(&recorder);
    QStringList reported;
    ErrorReporter previousReporter = installErrorReporter(
        [&](const std::exception& error) { reported.append(QString::fromUtf8(error.what())); });
    // The error is tied to the ancillary file, with driver text and the statement that failed.
    const DatabaseError error = statementError(kAncillaryFile, sqliteCode, QStringLiteral("driver words"),
                                               QStringLiteral("insert …"));
    runGuarded([&] { throw error; });
    // Restored before any compare, since a failing QCOMPARE returns from the test early.
    installErrorReporter(std::move(previousReporter));
    installMessageSink(previousSink);
    if (goesOn) {
        QCOMPARE(reported.size(), 0);
        QCOMPARE(recorder.shown.size(), 1);
        QCOMPARE(recorder.shown[0].text, error.message());
        QCOMPARE(recorder.shown[0].details, error.details());
    } else {
        QCOMPARE(recorder.shown.size(), 0);
        QCOMPARE(reported, QStringList{error.message()});
    }
}

QTEST_MAIN(GuardedConnectTest)
#include "GuardedConnectTest.moc"
