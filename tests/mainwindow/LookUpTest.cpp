// The main window's ways in from other programs and its search box, over the sample data: a word
// looked up in the popup (closed by Escape or by another window), a text file read, the option
// "Look up selected words" kept between runs, the search history offered as completions, and
// English typed for a meaning search as it stands.
#include "core/WordLength.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowTexts.h"
#include "mainwindow/SearchHistory.h"
#include "reader/ReaderWindow.h"
#include "reader/WordPopup.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/SampleData.h"
#include "support/TemporarySettings.h"
#include "widgets/DataGrid.h"
#include "widgets/PaliLineEdit.h"

#include <QAction>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

class LookUpTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aWordIsShownInThePopupWithItsEntries();
    void escapeOrAnotherWindowClosesThePopup();
    void aWordLongerThanAnyPaliWordIsRefused();
    void aTextFileIsReadAndAnalysed();
    void theLookUpOptionIsKeptBetweenRuns();
    void searchesAreOfferedAsCompletionsInLaterRuns();
    void theHistoryKeepsTheLastFiftyOnceEach();
    void englishForAMeaningSearchIsNotComposed();

private:
    MainWindow& window() { return *m_window; }
    void typeKeys(const QString& keys);

    TemporarySettings m_settings; // empty at the start; each test leaves it empty
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_window;
};

void LookUpTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    buildSampleData(m_folder->path());
    m_sink = std::make_unique<RecordingMessageSink>();
    m_window = std::make_unique<MainWindow>(m_folder->files());
}

void LookUpTest::cleanup() {
    m_window.reset();
    m_sink.reset();
    m_folder.reset();
    QSettings().clear();
}

void LookUpTest::typeKeys(const QString& keys) {
    for (const QChar key : keys) {
        QTest::keyClick(control<PaliLineEdit>(window(), u"txtSearchString"_s), key.toLatin1());
    }
}

void LookUpTest::aWordIsShownInThePopupWithItsEntries() {
    window().show();
    window().lookUpWord(u" dhammo "_s);
    WordPopup* popup = window().wordPopup();
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->shownWord(), u"dhammo"_s);
    QCOMPARE(control<QLabel>(*popup, u"lblWord"_s)->text(), u"dhammo"_s);
    auto* entries = control<DataGrid>(*popup, u"dgdEntries"_s);
    QVERIFY(entries->model()->rowCount() > 0);
    // Its whole frame is on the screen.
    QVERIFY(popup->screen()->availableGeometry().contains(popup->frameGeometry()));

    // Another word replaces it in the same popup.
    window().lookUpWord(u"sati"_s);
    QCOMPARE(window().wordPopup(), popup);
    QCOMPARE(control<QLabel>(*popup, u"lblWord"_s)->text(), u"sati"_s);
    // Nothing at all is no look-up.
    window().lookUpWord(u"  "_s);
    QCOMPARE(popup->shownWord(), u"sati"_s);
    QVERIFY(m_sink->messages.isEmpty());
}

void LookUpTest::escapeOrAnotherWindowClosesThePopup() {
    window().show();
    window().lookUpWord(u"dhammo"_s);
    WordPopup* popup = window().wordPopup();
    QVERIFY(QTest::qWaitForWindowActive(popup));
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());

    window().lookUpWord(u"dhammo"_s);
    QVERIFY(QTest::qWaitForWindowActive(popup));
    window().activateWindow();
    QTRY_VERIFY(!popup->isVisible());
    QVERIFY(window().isVisible());
}

void LookUpTest::aWordLongerThanAnyPaliWordIsRefused() {
    // As `kelvara WORD` or another program may give it: the longest word is looked up, one letter
    // more is refused before anything is read.
    window().show();
    window().lookUpWord(QString(kMaxWordLength + 1, u'a'));
    QVERIFY(window().wordPopup() == nullptr);
    QCOMPARE(m_sink->messages, (Messages{{texts::kWordTooLongText, texts::kWordTooLongTitle}}));
    window().lookUpWord(QString(kMaxWordLength, u'a'));
    QVERIFY(window().wordPopup() != nullptr);
    QCOMPARE(m_sink->messages.size(), 1);
}

void LookUpTest::aTextFileIsReadAndAnalysed() {
    const QString path = m_folder->filePath(u"passage.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(u"dhammo ca sati\n"_s.toUtf8());
    file.close();
    window().show();
    window().readTextFile(path);
    auto* reader = window().findChild<ReaderWindow*>();
    QVERIFY(reader);
    QVERIFY(reader->isVisible());
    QCOMPARE(control<QPlainTextEdit>(*reader, u"txtPassage"_s)->toPlainText(), u"dhammo ca sati\n"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!reader->analysing(), 60000);
    QVERIFY(!control<QLabel>(*reader, u"lblStatus"_s)->text().isEmpty());

    // A file that cannot be read is refused with a message; the text stays.
    window().readTextFile(m_folder->filePath(u"missing.txt"_s));
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(control<QPlainTextEdit>(*reader, u"txtPassage"_s)->toPlainText(), u"dhammo ca sati\n"_s);
}

void LookUpTest::theLookUpOptionIsKeptBetweenRuns() {
    auto* option = window().findChild<QAction*>(u"mnuLookUpSelection"_s);
    QVERIFY(option);
    QCOMPARE(option->text(), texts::kLookUpSelectedWords);
    QVERIFY(option->isCheckable());
    QVERIFY(!option->isChecked());
    QVERIFY(!window().looksUpSelectedWords());
    // It is in the window's context menu.
    QCOMPARE(window().contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(window().actions().contains(option));

    option->trigger();
    QVERIFY(window().looksUpSelectedWords());
    m_window = std::make_unique<MainWindow>(m_folder->files());
    QVERIFY(window().looksUpSelectedWords());
    QVERIFY(window().findChild<QAction*>(u"mnuLookUpSelection"_s)->isChecked());

    window().setLookUpSelectedWords(false);
    QVERIFY(!window().findChild<QAction*>(u"mnuLookUpSelection"_s)->isChecked());
    m_window = std::make_unique<MainWindow>(m_folder->files());
    QVERIFY(!window().looksUpSelectedWords());
}

void LookUpTest::searchesAreOfferedAsCompletionsInLaterRuns() {
    window().show();
    control<QRadioButton>(window(), u"optExact"_s)->setChecked(true);
    for (const QString& keys : {u"dhamma"_s, u"sati"_s, u"dhamma"_s, u"kaa"_s}) {
        control<PaliLineEdit>(window(), u"txtSearchString"_s)->clear();
        typeKeys(keys);
        // Each search opens the results screen; the test closes it.
        const ModalAction closeResults = whenModalOpens<QDialog>([](QDialog& screen) { screen.reject(); });
        QTest::mouseClick(control<QPushButton>(window(), u"cmdSearch"_s), Qt::LeftButton);
        QVERIFY(closeResults.ran());
    }
    // The newest first, each once, as the box shows it (ā, not the codes typed).
    const QStringList expected{u"k\u0101"_s, u"dhamma"_s, u"sati"_s};
    QCOMPARE(window().searchCompletions(), expected);

    m_window = std::make_unique<MainWindow>(m_folder->files());
    QCOMPARE(window().searchCompletions(), expected);
    QCompleter* completer = control<PaliLineEdit>(window(), u"txtSearchString"_s)->completer();
    QVERIFY(completer);
    completer->setCompletionPrefix(u"DH"_s);
    QCOMPARE(completer->currentCompletion(), u"dhamma"_s);
}

void LookUpTest::theHistoryKeepsTheLastFiftyOnceEach() {
    QTemporaryDir folder;
    QSettings settings(folder.filePath(u"history.conf"_s), QSettings::IniFormat);
    {
        SearchHistory history(settings);
        for (int n = 1; n <= 60; ++n) {
            history.add(u"word%1"_s.arg(n));
        }
        history.add(QString()); // an empty text is no search to offer
        history.add(u"word30"_s);
        QCOMPARE(history.texts().size(), SearchHistory::kKept);
        QCOMPARE(history.texts().first(), u"word30"_s);
        QCOMPARE(history.texts()[1], u"word60"_s);
        QCOMPARE(history.texts().last(), u"word11"_s); // word30 moved, so none fell out
        QCOMPARE(history.texts().count(u"word30"_s), 1);
    }
    // Read again, as the next run reads it; a list edited by hand to hold more is cut.
    SearchHistory again(settings);
    QCOMPARE(again.texts().size(), SearchHistory::kKept);
    QCOMPARE(again.texts().first(), u"word30"_s);
    QStringList tooMany;
    for (int n = 0; n < 70; ++n) {
        tooMany << u"w%1"_s.arg(n);
    }
    settings.setValue(u"search/history"_s, tooMany);
    QCOMPARE(SearchHistory(settings).texts().size(), SearchHistory::kKept);
}

void LookUpTest::englishForAMeaningSearchIsNotComposed() {
    window().show();
    auto* box = control<PaliLineEdit>(window(), u"txtSearchString"_s);
    QTest::mouseClick(control<QRadioButton>(window(), u"optMeaning"_s), Qt::LeftButton);
    typeKeys(u"vacuum"_s);
    QCOMPARE(box->csxText(), u"vacuum"_s);
    // The search gets the English in Unicode: a pasted Pali letter stays itself.
    box->insert(u" nibbāna"_s);
    QCOMPARE(window().searchSettings().text, u"vacuum nibbāna"_s);
    // Back on a Pali search the codes compose again.
    box->clear();
    QTest::mouseClick(control<QRadioButton>(window(), u"optExact"_s), Qt::LeftButton);
    typeKeys(u"vacuum"_s);
    QCOMPARE(box->text(), u"vac\u016bm"_s);
}

QTEST_MAIN(LookUpTest)
#include "LookUpTest.moc"
