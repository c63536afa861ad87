/*
 * Tests the application's top-level error handling, with the program run inside a test subclass.
 * TestApplication records each exit code passed to endProgram, and calls the real ending only when
 * leaveLoops is set, so a reported failure does not end the test run. FailingObject throws from
 * its handler on a User event. A RecordingMessageSink's message list is compared with the expected
 * text and title. init resets the recorded state before each test. Tests that start the whole
 * program through runKelvara first create the database files in a FixtureFolder.
 */
#include "app/KelvaraApplication.h"
#include "mainwindow/MainWindow.h"
#include "storage/DatabaseError.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/RecordingMessageSink.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The application with its ending recorded; it leaves the event loops only when asked to, so a
// reported error does not stop the tests that follow.
class TestApplication : public KelvaraApplication {
public:
    using KelvaraApplication::KelvaraApplication;

    void startAfresh() {
        // m_failed is the base class's own member, cleared so that failed() reflects only the
        // current test.
        m_failed = false;
        endings.clear();
        leaveLoops = false;
    }

    QList<int> endings;
    bool leaveLoops = false;

protected:
    void endProgram(int exitCode) override {
        // Each ending is recorded even when the real one is skipped, which is how two errors can
        // give two endings.
        endings << exitCode;
        if (leaveLoops) {
            KelvaraApplication::endProgram(exitCode);
        }
    }
};

TestApplication& testApp() {
    // The cast holds because main makes a TestApplication before any test runs.
    return *static_cast<TestApplication*>(qApp);
}

// An object whose event handler fails as a screen's does when a database cannot be read.
class FailingObject : public QObject {
public:
    explicit FailingObject(std::function<void()> fail) : m_fail(std::move(fail)) {}
    bool event(QEvent* event) override {
        // Returning true marks the User event handled; every other event goes to QObject's own
        // handling.
        if (event->type() == QEvent::User) {
            m_fail();
            return true;
        }
        return QObject::event(event);
    }

private:
    std::function<void()> m_fail;
};

} // namespace

// Errors that reach the top of the windowed program are reported once in a message box titled
// Kelvara, and the program ends with a non-zero code.
class KelvaraApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void errorFromAnEventHandlerIsReported_data();
    void errorFromAnEventHandlerIsReported();
    void onlyTheFirstErrorIsShown();
    void missingAncillaryFileEndsTheProgramAtStart();
    void errorInTheEventLoopEndsTheProgram();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();
};

void KelvaraApplicationTest::init() {
    testApp().startAfresh();
}

void KelvaraApplicationTest::errorFromAnEventHandlerIsReported_data() {
    QTest::addColumn<bool>("databaseError");
    QTest::addColumn<QString>("text");
    // A DatabaseError and a std::runtime_error carrying the same text must give the same message
    // and the same ending.
    QTest::newRow("database error") << true << u"Kelvara cannot open Ancillary.mdb"_s;
    QTest::newRow("other error") << false << u"something else went wrong"_s;
}

void KelvaraApplicationTest::errorFromAnEventHandlerIsReported() {
    QFETCH(bool, databaseError);
    QFETCH(QString, text);
    RecordingMessageSink sink;
    FailingObject failing([&] {
        if (databaseError) {
            throw DatabaseError(text);
        }
        throw std::runtime_error(text.toStdString());
    });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    QCOMPARE(sink.messages, (Messages{{text, u"Kelvara"_s}}));
    // failed() reports the error, and exactly one ending was asked for, with the fatal code.
    QVERIFY(testApp().failed());
    QCOMPARE(testApp().endings, QList<int>{KelvaraApplication::kFatalExitCode});
    QVERIFY(KelvaraApplication::kFatalExitCode != 0);
}

void KelvaraApplicationTest::onlyTheFirstErrorIsShown() {
    RecordingMessageSink sink;
    int count = 0;
    // Each throw numbers its text, so a single "failure 1" shows the second error was not shown,
    // while two endings show it still ended the program.
    FailingObject failing([&] { throw DatabaseError(u"failure %1"_s.arg(++count)); });
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    QCoreApplication::sendEvent(&failing, &event);
    QCOMPARE(sink.messages, (Messages{{u"failure 1"_s, u"Kelvara"_s}}));
    QCOMPARE(testApp().endings.size(), 2);
}

void KelvaraApplicationTest::missingAncillaryFileEndsTheProgramAtStart() {
    // With no database files the program fails before its event loop; runKelvara returns the fatal
    // code even though leaveLoops is false.
    FixtureFolder folder; // no database files
    RecordingMessageSink sink;
    QCOMPARE(runKelvara(testApp()), KelvaraApplication::kFatalExitCode);
    QCOMPARE(sink.messages.size(), 1);
    QVERIFY2(sink.messages[0].text.contains(u"Ancillary.mdb"_s), qPrintable(sink.messages[0].text));
    QCOMPARE(sink.messages[0].title, u"Kelvara"_s);
}

void KelvaraApplicationTest::errorInTheEventLoopEndsTheProgram() {
    FixtureFolder folder;
    folder.createAncillary();
    folder.createDictionary();
    RecordingMessageSink sink;
    // The real endProgram must run here so the event loop is left and runKelvara returns.
    testApp().leaveLoops = true;
    FailingObject failing([] { throw DatabaseError(u"Reading from Ancillary.mdb failed"_s); });
    // Once the program runs, an event handler fails.
    QTimer::singleShot(0, &failing, [&] { QCoreApplication::postEvent(&failing, new QEvent(QEvent::User)); });
    QCOMPARE(runKelvara(testApp()), KelvaraApplication::kFatalExitCode);
    QCOMPARE(sink.messages, (Messages{{u"Reading from Ancillary.mdb failed"_s, u"Kelvara"_s}}));
}

void KelvaraApplicationTest::closingTheMainWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

void KelvaraApplicationTest::closingTheMainWindowEndsTheProgram() {
    QFETCH(bool, byTitleBar);
    FixtureFolder folder;
    folder.createAncillary();
    folder.createDictionary();
    RecordingMessageSink sink;
    bool clicked = false;
    // Runs once runKelvara's event loop starts, and acts on the first visible MainWindow.
    QTimer::singleShot(0, qApp, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<MainWindow*>(window); main && main->isVisible()) {
                if (byTitleBar) {
                    // close() closes the window as the title bar does; the other row clicks the
                    // window's cmdClose button.
                    main->close();
                } else {
                    QTest::mouseClick(control<QPushButton>(*main, u"cmdClose"_s), Qt::LeftButton);
                }
                clicked = true;
                return;
            }
        }
        QCoreApplication::exit(2); // no main window shown: fail below instead of hanging
    });
    // Closing is a normal end: exit code 0 and no message.
    QCOMPARE(runKelvara(testApp()), 0);
    QVERIFY(clicked);
    QVERIFY(sink.messages.isEmpty());
}

int main(int argc, char* argv[]) {
    // The application object must exist, and be a TestApplication, before qExec runs the tests.
    TestApplication app(argc, argv);
    KelvaraApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "KelvaraApplicationTest.moc"
