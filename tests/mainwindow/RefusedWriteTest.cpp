// A write to Ancillary.mdb that cannot be done, because another program holds its write lock past
// the wait or the disk is full: Save Word (here from the look-up popup) is refused with the plain
// message, nothing ends the program, the screens that only read go on working, and once the lock
// is gone the same Save Word works. (The read-only file is the results screen's test.)
#include "mainwindow/MainWindow.h"
#include "reader/WordPopup.h"
#include "saved/SavedWordList.h"
#include "storage/DataFiles.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/SampleData.h"
#include "support/ToolProcess.h"
#include "widgets/DataGrid.h"
#include "widgets/GuardedConnect.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Another program writing to the file: a transaction that holds the write lock until it is let go.
class OtherWriter {
public:
    explicit OtherWriter(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, kConnection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery begin(db);
            m_locked = begin.exec(u"begin immediate"_s);
        }
    }
    ~OtherWriter() {
        {
            QSqlDatabase db = QSqlDatabase::database(kConnection);
            QSqlQuery(db).exec(u"rollback"_s);
            db.close();
        }
        QSqlDatabase::removeDatabase(kConnection);
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

    bool locked() const { return m_locked; }

private:
    static inline const QString kConnection = u"other-writer"_s;
    bool m_locked = false;
};

} // namespace

class RefusedWriteTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void saveWordOnALockedListIsRefusedAndTheProgramGoesOn();
    void saveWordOnAFullDiskIsRefusedAndTheProgramGoesOn();

private:
    // The main window over the sample data built in `folder`, with errors that would end the
    // program counted instead.
    void open(const QString& folder);
    // Save Word on the first entry of `word` in the look-up popup.
    void saveFirstEntryOf(const QString& word);
    int savedCount() const { return m_window->savedWords().model().rowCount(); }

    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_window;
    ErrorReporter m_previous;
    int m_fatal = 0;
};

void RefusedWriteTest::init() {
    m_sink = std::make_unique<RecordingMessageSink>();
    m_fatal = 0;
    m_previous = installErrorReporter([this](const std::exception&) { ++m_fatal; });
}

void RefusedWriteTest::cleanup() {
    m_window.reset();
    installErrorReporter(std::move(m_previous));
    m_sink.reset();
}

void RefusedWriteTest::open(const QString& folder) {
    buildSampleData(folder);
    m_window = std::make_unique<MainWindow>(DataFiles(QDir(folder)));
    m_window->show();
}

void RefusedWriteTest::saveFirstEntryOf(const QString& word) {
    m_window->lookUpWord(word);
    WordPopup* popup = m_window->wordPopup();
    auto* grid = control<DataGrid>(*popup, u"dgdEntries"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::mouseClick(control<QPushButton>(*popup, u"cmdSaveWord"_s), Qt::LeftButton);
}

void RefusedWriteTest::saveWordOnALockedListIsRefusedAndTheProgramGoesOn() {
    // The wait for the lock, 30 s in use, is shortened for the test.
    qputenv("KELVARA_BUSY_TIMEOUT_MS", "300");
    FixtureFolder folder;
    open(folder.path());
    const int savedBefore = savedCount();
    {
        OtherWriter other(folder.filePath(u"Ancillary.mdb"_s));
        QVERIFY(other.locked());
        saveFirstEntryOf(u"dhammo"_s);
        QCOMPARE(m_sink->messages.size(), 1);
        QVERIFY2(m_sink->messages[0].text.startsWith(
                     u"Ancillary.mdb is in use by another program and stayed locked."_s),
                 qPrintable(m_sink->messages[0].text));
        QCOMPARE(savedCount(), savedBefore);
        // Reading goes on while the other program writes: another word is looked up.
        m_window->lookUpWord(u"sati"_s);
        QVERIFY(m_window->wordPopup()->isVisible());
        QVERIFY(control<DataGrid>(*m_window->wordPopup(), u"dgdEntries"_s)->model()->rowCount() > 0);
    }
    m_sink->messages.clear();
    saveFirstEntryOf(u"dhammo"_s);
    QCOMPARE(m_fatal, 0);
    QCOMPARE(savedCount(), savedBefore + 1);
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_sink->messages[0].title, u"Word added"_s);
}

// The data folder on a small file system that the test fills: mounting needs root and mount(8),
// so the test is skipped elsewhere.
void RefusedWriteTest::saveWordOnAFullDiskIsRefusedAndTheProgramGoesOn() {
    const SmallTmpfs disk(u"96m"_s);
    if (disk.path().isEmpty()) {
        QSKIP("mounting a small tmpfs needs root and mount(8)");
    }
    open(disk.path());
    const int savedBefore = savedCount();
    m_window->lookUpWord(u"dhammo"_s); // the words are read before the disk fills
    QVERIFY(disk.fill());
    saveFirstEntryOf(u"dhammo"_s);
    QCOMPARE(m_fatal, 0);
    QCOMPARE(m_sink->messages.size(), 1);
    QVERIFY2(
        m_sink->messages[0].text.startsWith(u"Kelvara cannot write to Ancillary.mdb: the disk is full."_s),
        qPrintable(m_sink->messages[0].text));
    QCOMPARE(savedCount(), savedBefore);
    // Searching goes on.
    m_window->lookUpWord(u"sati"_s);
    QVERIFY(control<DataGrid>(*m_window->wordPopup(), u"dgdEntries"_s)->model()->rowCount() > 0);
    m_window.reset(); // before the disk goes
}

QTEST_MAIN(RefusedWriteTest)
#include "RefusedWriteTest.moc"
