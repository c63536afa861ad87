// A write to Ancillary.mdb while another program holds its write lock past the wait: Save Word
// (here from the look-up popup) is refused with the plain message, nothing ends the program, the
// screens that only read go on working, and once the lock is gone the same Save Word works.
#include "mainwindow/MainWindow.h"
#include "reader/WordPopup.h"
#include "saved/SavedWordList.h"
#include "storage/DataFiles.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/SampleData.h"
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

class LockedListTest : public QObject {
    Q_OBJECT
private slots:
    void saveWordOnALockedListIsRefusedAndTheProgramGoesOn();
};

void LockedListTest::saveWordOnALockedListIsRefusedAndTheProgramGoesOn() {
    // The wait for the lock, 30 s in use, is shortened for the test.
    qputenv("KELVARA_BUSY_TIMEOUT_MS", "300");
    FixtureFolder folder;
    buildSampleData(folder.path());
    RecordingMessageSink sink;
    int fatal = 0;
    ErrorReporter previous = installErrorReporter([&](const std::exception&) { ++fatal; });
    MainWindow window(folder.files());
    window.show();
    const int savedBefore = window.savedWords().model().rowCount();
    const auto saveFirstEntryOf = [&](const QString& word) {
        window.lookUpWord(word);
        WordPopup* popup = window.wordPopup();
        auto* grid = control<DataGrid>(*popup, u"dgdEntries"_s);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 0)).center());
        QTest::mouseClick(control<QPushButton>(*popup, u"cmdSaveWord"_s), Qt::LeftButton);
    };
    {
        OtherWriter other(folder.filePath(u"Ancillary.mdb"_s));
        QVERIFY(other.locked());
        saveFirstEntryOf(u"dhammo"_s);
        QCOMPARE(sink.messages.size(), 1);
        QVERIFY2(sink.messages[0].text.startsWith(
                     u"Ancillary.mdb is in use by another program and stayed locked."_s),
                 qPrintable(sink.messages[0].text));
        QCOMPARE(window.savedWords().model().rowCount(), savedBefore);
        // Reading goes on while the other program writes: another word is looked up.
        window.lookUpWord(u"sati"_s);
        QVERIFY(window.wordPopup()->isVisible());
        QVERIFY(control<DataGrid>(*window.wordPopup(), u"dgdEntries"_s)->model()->rowCount() > 0);
    }
    sink.messages.clear();
    saveFirstEntryOf(u"dhammo"_s);
    installErrorReporter(std::move(previous));
    QCOMPARE(fatal, 0);
    QCOMPARE(window.savedWords().model().rowCount(), savedBefore + 1);
    QCOMPARE(sink.messages.size(), 1);
    QCOMPARE(sink.messages[0].title, u"Word added"_s);
}

QTEST_MAIN(LockedListTest)
#include "LockedListTest.moc"
