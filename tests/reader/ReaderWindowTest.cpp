// The Read window over the sample data: the analysis on its worker thread (marks by kind, and
// every way an analysis is interrupted), the word's panel and its actions, the files it writes and
// opens, the state it keeps between runs, typing, and the way in from the main window.
#include "reader/ReaderWindow.h"
#include "inflection/ConjugationDialog.h"
#include "inflection/DeclensionDialog.h"
#include "inflection/InflectTexts.h"
#include "inflection/VerbLists.h"
#include "mainwindow/MainWindow.h"
#include "pali/PaliText.h"
#include "reader/PassageFile.h"
#include "reader/ReaderState.h"
#include "reader/ReaderTexts.h"
#include "reader/ReaderWindowPassageEdit.h"
#include "reader/ReaderWindowTexts.h"
#include "reader/WordPopup.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/Database.h"
#include "support/CanonWord.h"
#include "support/Controls.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/ReaderFixture.h"
#include "support/RecordingMessageSink.h"
#include "support/SampleData.h"
#include "usage/UsageDialog.h"
#include "widgets/DataGrid.h"
#include "widgets/FileDialog.h"
#include "widgets/GuardedConnect.h"
#include "widgets/OneLineList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

using Outcome = ReaderWindow::AnalysisOutcome;

namespace {

// Long enough for any analysis of the sample data, even under the sanitizers.
constexpr int kWaitMs = 60000;

// A text whose analysis takes many seconds: 20 000 distinct words, each of known pieces with an
// unknown end, so that every one goes through the splitter.
const QString& longText() {
    static const QString text = [] {
        const QStringList pieces{u"dhamma"_s, u"citta"_s,  u"kho"_s,       u"pi"_s,  u"tattha"_s, u"idha"_s,
                                 u"ca"_s,     u"buddha"_s, u"g\u0101ma"_s, u"iti"_s, u"hi"_s,     u"su"_s};
        QRandomGenerator random(7);
        QSet<QString> words;
        QStringList inOrder;
        while (words.size() < 20000) {
            QString word;
            for (int n = 0, count = 3 + random.bounded(6); n < count; ++n) {
                word += pieces[random.bounded(static_cast<int>(pieces.size()))];
            }
            word += u"x"_s;
            if (!words.contains(word)) {
                words.insert(word);
                inOrder.append(word);
            }
        }
        return inOrder.join(u' ');
    }();
    return text;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The Read window with the open dialog answered by the test.
class ScriptedReaderWindow : public ReaderWindow {
public:
    using ReaderWindow::ReaderWindow;
    QString nextFile;

protected:
    QString chooseTextFile() override { return nextFile; }
};

// How a test interrupts an analysis under way.
enum class Interruption { CancelButton, EscapeKey, TypedLetter, ClosedWindow };

} // namespace

class ReaderWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void completedAnalysisMarksEachKind();
    void interruptedAnalysisIsNeverApplied_data();
    void interruptedAnalysisIsNeverApplied();
    void destroyingTheWindowWhileAnalysingStopsTheWorker();
    void databaseFailureOnTheWorkerIsReported();
    void clickedWordShowsItsPiecesAndEntries_data();
    void clickedWordShowsItsPiecesAndEntries();
    void wordsInDoubtAreTintedAndTheirSecondReadingNamed_data();
    void wordsInDoubtAreTintedAndTheirSecondReadingNamed();
    void inflectOpensTheScreenAtTheWordsForm_data();
    void inflectOpensTheScreenAtTheWordsForm();
    void saveWordAddsTheSelectedEntry();
    void checkUsageCountsThePieceOrTheWord_data();
    void checkUsageCountsThePieceOrTheWord();
    void chosenEntryIsKeptBetweenRunsAndGlossed();
    void damagedStateFileStartsEmpty();
    void glossAndUnknownWordsFiles();
    void openReadsAUtf8TextFile_data();
    void openReadsAUtf8TextFile();
    void typedCodesCompose_data();
    void typedCodesCompose();
    void ctrlEnterAnalyses_data();
    void ctrlEnterAnalyses();
    void accessKeysAreUsedOnce();
    void mainWindowOpensOneReadWindow();

private:
    ScriptedReaderWindow& open();
    PassageEdit& passage() const { return *control<PassageEdit>(*m_dialog, u"txtPassage"_s); }
    QPushButton& button(const QString& name) const { return *control<QPushButton>(*m_dialog, name); }
    const TableModel& entries() const { return *control<DataGrid>(*m_dialog, u"dgdEntries"_s)->source(); }
    QString status() const { return control<QLabel>(*m_dialog, u"lblStatus"_s)->text(); }
    // Sets the text, presses Analyse and waits for the marks.
    void analyse(const QString& text);
    // Waits until the worker has read some of the text.
    void waitForProgress();
    void interrupt(Interruption interruption);
    // Clicks inside the `occurrence`-th (from 0) occurrence of `word` in the text.
    void clickWord(const QString& word, int occurrence = 0);
    // Clicks the row of the entries grid whose piece (Unicode) and Pali (Unicode) are given.
    void clickEntry(const QString& piece, const QString& unicodePali);
    int entryRow(const QString& piece, const QString& unicodePali) const;
    // The marks of the text: each word's text and its format.
    QVector<std::pair<QString, QTextCharFormat>> marks() const;

    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<SavedWordList> m_savedWords;
    std::unique_ptr<ScriptedReaderWindow> m_dialog;
};

void ReaderWindowTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    buildSampleData(m_folder->path());
    m_sink = std::make_unique<RecordingMessageSink>();
    m_savedWords = std::make_unique<SavedWordList>(m_folder->files());
    m_savedWords->load();
}

void ReaderWindowTest::cleanup() {
    FileDialog::setNextFileName(std::nullopt);
    m_dialog.reset();
    m_savedWords.reset();
    m_sink.reset();
    m_folder.reset();
}

ScriptedReaderWindow& ReaderWindowTest::open() {
    m_dialog.reset();
    m_dialog = std::make_unique<ScriptedReaderWindow>(m_folder->files(), *m_savedWords, nullptr);
    m_dialog->show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(m_dialog.get());
    return *m_dialog;
}

void ReaderWindowTest::analyse(const QString& text) {
    passage().setPlainText(text);
    QSignalSpy ended(m_dialog.get(), &ReaderWindow::analysisEnded);
    QTest::mouseClick(&button(u"cmdAnalyse"_s), Qt::LeftButton);
    QVERIFY(ended.wait(kWaitMs));
    QCOMPARE(ended.first().first().value<Outcome>(), Outcome::Applied);
}

void ReaderWindowTest::clickWord(const QString& word, int occurrence) {
    const QString text = passage().toPlainText();
    qsizetype at = -1;
    for (int n = 0; n <= occurrence; ++n) {
        at = text.indexOf(word, at + 1);
    }
    QVERIFY2(at >= 0, qPrintable(word));
    QTextCursor cursor(passage().document());
    cursor.setPosition(static_cast<int>(at + 1));
    QTest::mouseClick(passage().viewport(), Qt::LeftButton, {}, passage().cursorRect(cursor).center());
    QCOMPARE(control<QLabel>(*m_dialog, u"lblWord"_s)->text(), word);
}

int ReaderWindowTest::entryRow(const QString& piece, const QString& unicodePali) const {
    for (int row = 0; row < entries().rowCount(); ++row) {
        if (entries().value(row, u"Piece"_s).toString() == fromDisplay(piece) &&
            entries().value(row, u"Pali"_s).toString() == fromDisplay(unicodePali)) {
            return row;
        }
    }
    return -1;
}

void ReaderWindowTest::clickEntry(const QString& piece, const QString& unicodePali) {
    const int row = entryRow(piece, unicodePali);
    QVERIFY2(row >= 0, qPrintable(piece + u" "_s + unicodePali));
    DataGrid* grid = control<DataGrid>(*m_dialog, u"dgdEntries"_s);
    const int column = entries().columnIndex(u"Pali"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, column)).center());
}

QVector<std::pair<QString, QTextCharFormat>> ReaderWindowTest::marks() const {
    QVector<std::pair<QString, QTextCharFormat>> found;
    for (const QTextEdit::ExtraSelection& mark : passage().extraSelections()) {
        found.append({mark.cursor.selectedText(), mark.format});
    }
    return found;
}

void ReaderWindowTest::completedAnalysisMarksEachKind() {
    open();
    analyse(u"Eva\u1e43 me suta\u1e43. Tatthapi xyzqw,\ngacchati."_s);
    const auto found = marks();
    QStringList words;
    for (const auto& [word, format] : found) {
        words.append(word);
    }
    // Every word is marked once, the punctuation and spaces are not.
    QCOMPARE(words, (QStringList{u"Eva\u1e43"_s, u"me"_s, u"suta\u1e43"_s, u"Tatthapi"_s, u"xyzqw"_s,
                                 u"gacchati"_s}));
    // Each kind by a colour and a second cue: found dotted, split dashed, unknown solid and bold.
    const QTextCharFormat foundMark = found[0].second;
    const QTextCharFormat splitMark = found[3].second;
    const QTextCharFormat unknownMark = found[4].second;
    for (int word : {1, 2, 5}) {
        QCOMPARE(found[word].second, foundMark);
    }
    QCOMPARE(foundMark.underlineStyle(), QTextCharFormat::DotLine);
    QCOMPARE(splitMark.underlineStyle(), QTextCharFormat::DashUnderline);
    QCOMPARE(unknownMark.underlineStyle(), QTextCharFormat::SingleUnderline);
    QCOMPARE(unknownMark.fontWeight(), int(QFont::Bold));
    QVERIFY(foundMark.fontWeight() != int(QFont::Bold) && splitMark.fontWeight() != int(QFont::Bold));
    const QSet<QRgb> colours{foundMark.foreground().color().rgb(), splitMark.foreground().color().rgb(),
                             unknownMark.foreground().color().rgb()};
    QCOMPARE(colours.size(), 3);
    QVERIFY(unknownMark.foreground().color().red() > unknownMark.foreground().color().green());

    // The legend shows each kind's name in that kind's mark.
    const QTextBlock legend = control<QTextEdit>(*m_dialog, u"txtLegend"_s)->document()->firstBlock();
    QMap<QString, QTextCharFormat> legendMarks;
    for (auto fragment = legend.begin(); !fragment.atEnd(); ++fragment) {
        legendMarks.insert(fragment.fragment().text(), fragment.fragment().charFormat());
    }
    QCOMPARE(legendMarks.value(texts::kFoundKind), foundMark);
    QCOMPARE(legendMarks.value(texts::kSplitKind), splitMark);
    QCOMPARE(legendMarks.value(texts::kUnknownKind), unknownMark);
    QCOMPARE(legendMarks.value(texts::kDoubtfulMark), PassageEdit::markFormat(WordKind::Form, true));
    QVERIFY2(legend.text().startsWith(u"found: a form the dictionary knows"_s), qPrintable(legend.text()));

    QCOMPARE(status(), texts::kStatusDone.arg(6).arg(4).arg(1).arg(1) + texts::kSplitLimitedNote);
    QVERIFY(!m_dialog->analysing());
    QVERIFY(m_sink->messages.isEmpty());
}

void ReaderWindowTest::waitForProgress() {
    const QProgressBar* progress = control<QProgressBar>(*m_dialog, u"prgAnalysis"_s);
    QTRY_VERIFY_WITH_TIMEOUT(progress->maximum() > 0 && progress->value() > 0, kWaitMs);
}

void ReaderWindowTest::interrupt(Interruption interruption) {
    switch (interruption) {
    case Interruption::CancelButton:
        QTest::mouseClick(&button(u"cmdCancel"_s), Qt::LeftButton);
        break;
    case Interruption::EscapeKey:
        QTest::keyClick(&passage(), Qt::Key_Escape);
        // Escape stops the analysis; only when none is under way does it close the window.
        QVERIFY(m_dialog->isVisible());
        break;
    case Interruption::TypedLetter:
        QTest::keyClick(&passage(), Qt::Key_Q);
        break;
    case Interruption::ClosedWindow:
        m_dialog->close();
        break;
    }
}

void ReaderWindowTest::interruptedAnalysisIsNeverApplied_data() {
    QTest::addColumn<Interruption>("interruption");
    QTest::addColumn<bool>("underWay"); // the worker has reported progress before the interruption
    QTest::addColumn<QString>("status");
    QTest::newRow("Cancel") << Interruption::CancelButton << true << texts::kStatusCancelled;
    QTest::newRow("Escape") << Interruption::EscapeKey << true << texts::kStatusCancelled;
    QTest::newRow("text edited") << Interruption::TypedLetter << true << texts::kStatusTextChanged;
    QTest::newRow("window closed") << Interruption::ClosedWindow << true << texts::kStatusCancelled;
    // Edited before the worker could even start: its reading, whenever it comes, is of another text.
    QTest::newRow("text edited at once") << Interruption::TypedLetter << false << texts::kStatusTextChanged;
}

void ReaderWindowTest::interruptedAnalysisIsNeverApplied() {
    QFETCH(Interruption, interruption);
    QFETCH(bool, underWay);
    QFETCH(QString, status);
    open();
    passage().setPlainText(underWay ? longText() : u"Eva\u1e43 me suta\u1e43."_s);
    QSignalSpy ended(m_dialog.get(), &ReaderWindow::analysisEnded);
    QTest::mouseClick(&button(u"cmdAnalyse"_s), Qt::LeftButton);
    QVERIFY(m_dialog->analysing());
    QVERIFY(button(u"cmdCancel"_s).isEnabled());
    QVERIFY(!button(u"cmdAnalyse"_s).isEnabled());
    if (underWay) {
        waitForProgress();
        // The window answers while the worker reads: the caret moves, the text can be selected.
        passage().moveCursor(QTextCursor::End);
        QCOMPARE(passage().textCursor().position(), longText().size());
    }

    interrupt(interruption);
    QVERIFY(!m_dialog->analysing());
    QCOMPARE(this->status(), status);
    QVERIFY(!button(u"cmdCancel"_s).isEnabled());
    QVERIFY(button(u"cmdAnalyse"_s).isEnabled());
    QCOMPARE(control<QProgressBar>(*m_dialog, u"prgAnalysis"_s)->value(), 0);

    // The worker tells how its run ended: stopped early when it was under way (it saw the cancel
    // and did not read the rest); its reading is not applied either way.
    QVERIFY(ended.wait(kWaitMs));
    const Outcome outcome = ended.first().first().value<Outcome>();
    if (underWay) {
        QCOMPARE(outcome, Outcome::Stopped);
    } else {
        QVERIFY(outcome == Outcome::Stopped || outcome == Outcome::Discarded);
    }
    QTest::qWait(50);
    QCOMPARE(ended.size(), 1);
    QVERIFY(passage().extraSelections().isEmpty());
    QCOMPARE(this->status(), status);

    // The worker is free again: a short text is analysed and marked at once.
    if (!m_dialog->isVisible()) {
        m_dialog->show();
    }
    analyse(u"Eva\u1e43 me"_s);
    QCOMPARE(marks().size(), 2);
}

void ReaderWindowTest::destroyingTheWindowWhileAnalysingStopsTheWorker() {
    open();
    passage().setPlainText(longText());
    QTest::mouseClick(&button(u"cmdAnalyse"_s), Qt::LeftButton);
    waitForProgress();
    // The window goes without being closed (as when the main window goes): it stops the worker and
    // waits for its thread, far sooner than the rest of the text would take.
    QElapsedTimer clock;
    clock.start();
    m_dialog.reset();
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    // Nothing of the worker reaches anything after the window is gone.
    QTest::qWait(50);
}

void ReaderWindowTest::databaseFailureOnTheWorkerIsReported() {
    QStringList reported;
    const ErrorReporter before = installErrorReporter(
        [&reported](const std::exception& error) { reported.append(QString::fromUtf8(error.what())); });
    open();
    passage().setPlainText(u"Eva\u1e43 me"_s);
    QVERIFY(QFile::remove(m_folder->filePath(kDictionaryFile)));
    QSignalSpy ended(m_dialog.get(), &ReaderWindow::analysisEnded);
    QTest::mouseClick(&button(u"cmdAnalyse"_s), Qt::LeftButton);
    QVERIFY(ended.wait(kWaitMs));
    installErrorReporter(before);
    // The worker's error reaches the one reporting path on the window's thread.
    QCOMPARE(ended.first().first().value<Outcome>(), Outcome::Failed);
    QCOMPARE(reported.size(), 1);
    QVERIFY2(reported.first().contains(kDictionaryFile), qPrintable(reported.first()));
    QVERIFY(!m_dialog->analysing());
    QVERIFY(button(u"cmdAnalyse"_s).isEnabled());
    QVERIFY(passage().extraSelections().isEmpty());
    QCOMPARE(status(), texts::kStatusNotAnalysed);
}

void ReaderWindowTest::clickedWordShowsItsPiecesAndEntries_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QStringList>("rows"); // piece, Pali, Defn, Form of; in the engine's rank order
    QTest::newRow("form") << u"gacchati"_s << texts::kFoundKind << u"gacchati"_s
                          << QStringList{u"gacchati | gacchati | 1 | Active Present, 3rd person Singular"_s,
                                         u"gacchati | gacchanta | 1 | Masculine Loc. Sg; Neuter Loc. Sg"_s};
    QTest::newRow("split") << u"Tatthapi"_s << texts::kSplitKind << u"tattha + pi"_s
                           << QStringList{u"tattha | tattha | 1 | headword"_s, u"pi | pi | 1 | headword"_s};
    QTest::newRow("Pali letters") << u"g\u0101ma\u1e43"_s << texts::kFoundKind << u"g\u0101ma\u1e43"_s
                                  << QStringList{u"g\u0101ma\u1e43 | g\u0101ma | 1 | Masculine Acc. Sg"_s};
    QTest::newRow("unknown") << u"xyzqw"_s << texts::kUnknownKind << QString() << QStringList();
}

void ReaderWindowTest::clickedWordShowsItsPiecesAndEntries() {
    QFETCH(QString, word);
    QFETCH(QString, kind);
    QFETCH(QString, pieces);
    QFETCH(QStringList, rows);
    open();
    QCOMPARE(control<QLabel>(*m_dialog, u"lblKind"_s)->text(), texts::kNoWordShown);
    analyse(u"Tatthapi xyzqw g\u0101ma\u1e43 gacchati."_s);
    clickWord(word);
    QCOMPARE(control<QLabel>(*m_dialog, u"lblKind"_s)->text(), kind);
    QCOMPARE(control<QLabel>(*m_dialog, u"lblPieces"_s)->text(), pieces);
    QStringList shown;
    const QAbstractItemModel* model = control<DataGrid>(*m_dialog, u"dgdEntries"_s)->model();
    const auto cell = [&](int row, const QString& column) {
        return model->index(row, entries().columnIndex(column)).data().toString();
    };
    for (int row = 0; row < model->rowCount(); ++row) {
        shown.append(QStringList{cell(row, u"Piece"_s), cell(row, u"Pali"_s), cell(row, u"Defn"_s),
                                 cell(row, u"FormOf"_s)}
                         .join(u" | "_s));
    }
    QCOMPARE(shown, rows);
    // Nothing is selected until the user picks a row.
    QVERIFY(!control<DataGrid>(*m_dialog, u"dgdEntries"_s)->selectionModel()->hasSelection());

    // A click outside every word empties the panel.
    QTextCursor end(passage().document());
    end.movePosition(QTextCursor::End);
    QTest::mouseClick(passage().viewport(), Qt::LeftButton, {}, passage().cursorRect(end).center());
    QCOMPARE(control<QLabel>(*m_dialog, u"lblWord"_s)->text(), QString());
    QCOMPARE(model->rowCount(), 0);
}

void ReaderWindowTest::wordsInDoubtAreTintedAndTheirSecondReadingNamed_data() {
    QTest::addColumn<bool>("shares");
    // Te, kusalote (kusalo + te), no, sati, xyzqw: the line under the entries for each, empty when
    // it is hidden.
    QTest::addColumn<QStringList>("doubts");
    const QString orTumha = u"or tumha 1 (pron) \u2014 you; to you"_s;
    QTest::newRow("with the estimate") << true
                                       << QStringList{orTumha, u"te: "_s + orTumha, QString(),
                                                      u"or sati 2 (prp) \u2014 when there is"_s, QString()};
    QTest::newRow("without the estimate") << false << QStringList(5);
}

void ReaderWindowTest::wordsInDoubtAreTintedAndTheirSecondReadingNamed() {
    QFETCH(bool, shares);
    QFETCH(QStringList, doubts);
    m_folder = std::make_unique<FixtureFolder>();
    createDoubtFixture(*m_folder, shares ? ReadingShares::Present : ReadingShares::Absent);
    m_savedWords = std::make_unique<SavedWordList>(m_folder->files());
    open();
    const QStringList words{u"Te"_s, u"kusalote"_s, u"no"_s, u"sati"_s, u"xyzqw"_s};
    QSignalSpy marked(m_dialog.get(), &ReaderWindow::doubtsMarked);
    analyse(words.join(u' ') + u'.');
    QTRY_COMPARE_WITH_TIMEOUT(marked.count(), 1, kWaitMs);

    // A word in doubt keeps its kind's mark, with a tint behind it.
    const auto found = marks();
    QCOMPARE(found.size(), words.size());
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QTextCharFormat& format = found[i].second;
        const WordKind kind = i == 1 ? WordKind::Split : i == 4 ? WordKind::Unknown : WordKind::Form;
        QCOMPARE(format.underlineStyle(), PassageEdit::markFormat(kind).underlineStyle());
        QCOMPARE(format.foreground(), PassageEdit::markFormat(kind).foreground());
        QCOMPARE(format.hasProperty(QTextFormat::BackgroundBrush), !doubts[i].isEmpty());
        QCOMPARE(format, PassageEdit::markFormat(kind, !doubts[i].isEmpty()));
    }
    const QString done = texts::kStatusDone.arg(5).arg(3).arg(1).arg(1);
    QCOMPARE(status(), shares ? done + texts::kDoubtfulNoteMany.arg(3) : done);

    // The panel names the second reading under the entries, the popup the same.
    const QLabel* doubt = control<QLabel>(*m_dialog, u"lblDoubt"_s);
    WordPopup popup(m_folder->files(), *m_savedWords, nullptr);
    for (qsizetype i = 0; i < words.size(); ++i) {
        clickWord(words[i]);
        QCOMPARE(doubt->text(), doubts[i]);
        QCOMPARE(doubt->isVisibleTo(m_dialog.get()), !doubts[i].isEmpty());
        popup.showWord(words[i], QPoint(20, 20));
        const QLabel* popupDoubt = control<QLabel>(popup, u"lblDoubt"_s);
        QCOMPARE(popupDoubt->text(), doubts[i]);
        QCOMPARE(popupDoubt->isVisibleTo(&popup), !doubts[i].isEmpty());
    }
}

void ReaderWindowTest::inflectOpensTheScreenAtTheWordsForm_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("verb");
    QTest::addColumn<QString>("selectedForm"); // CSX+
    QTest::newRow("noun") << u"g\u0101ma\u1e43"_s << u"g\u0101ma"_s << false << pali(u"g\u0101ma\u1e43"_s);
    QTest::newRow("verb") << u"gacchati"_s << u"gacchati"_s << true << u"gacchati"_s;
}

void ReaderWindowTest::inflectOpensTheScreenAtTheWordsForm() {
    QFETCH(QString, word);
    QFETCH(QString, entry);
    QFETCH(bool, verb);
    QFETCH(QString, selectedForm);
    open();
    analyse(u"Bhikkhu g\u0101ma\u1e43 gacchati."_s);
    clickWord(word);
    // With no entry selected, Inflect answers as the results screen does.
    QTest::mouseClick(&button(u"cmdInflect"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kSelectWordFirst, texts::kTryAgain}}));

    clickEntry(word, entry);
    QStringList selected;
    const auto selectedForms = [&selected](QWidget& screen, const QString& listName) {
        for (const OneLineList* list : screen.findChildren<OneLineList*>()) {
            if (list->objectName().startsWith(listName) && !list->selectedItems().isEmpty()) {
                selected.append(list->formAt(list->row(list->selectedItems().first())));
            }
        }
    };
    if (verb) {
        const ModalAction check = whenModalOpens<ConjugationDialog>(
            [&](ConjugationDialog& screen) { selectedForms(screen, u"lstConjugated"_s); });
        QTest::mouseClick(&button(u"cmdInflect"_s), Qt::LeftButton);
        QVERIFY(check.ran());
    } else {
        const ModalAction check = whenModalOpens<DeclensionDialog>(
            [&](DeclensionDialog& screen) { selectedForms(screen, u"lstDeclined"_s); });
        QTest::mouseClick(&button(u"cmdInflect"_s), Qt::LeftButton);
        QVERIFY(check.ran());
    }
    // The screen opens with the word's own form selected, as after the inflected-form search.
    QCOMPARE(selected, QStringList{selectedForm});
    QCOMPARE(m_sink->messages.size(), 1);
}

void ReaderWindowTest::saveWordAddsTheSelectedEntry() {
    open();
    analyse(u"gacchati"_s);
    clickWord(u"gacchati"_s);
    QTest::mouseClick(&button(u"cmdSaveWord"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kSelectWordToSave, texts::kWhatWord}}));
    QCOMPARE(m_savedWords->model().rowCount(), 0);

    clickEntry(u"gacchati"_s, u"gacchanta"_s);
    QTest::mouseClick(&button(u"cmdSaveWord"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages.last(), (Message{u"gacchanta"_s + texts::kAddedSuffix, texts::kWordAdded}));
    QCOMPARE(m_savedWords->model().rowCount(), 1);
    QCOMPARE(m_savedWords->model().value(0, u"Pali"_s).toString(), u"gacchanta"_s);
    QCOMPARE(m_savedWords->model().value(0, u"Meaning"_s).toString(), u"going"_s);
}

void ReaderWindowTest::checkUsageCountsThePieceOrTheWord_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("piece"); // the piece of the entry selected; empty: none selected
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("counted"); // the forms the usage screen found in the Canon
    QTest::newRow("first piece") << u"bhikkhuca"_s << u"bhikkhu"_s << u"bhikkhu"_s
                                 << QStringList{u"bhikkhu"_s};
    QTest::newRow("second piece") << u"bhikkhuca"_s << u"ca"_s << u"ca"_s << QStringList{u"ca"_s};
    QTest::newRow("split, no entry") << u"bhikkhuca"_s << QString() << QString() << QStringList();
    QTest::newRow("form, no entry") << u"gacchati"_s << QString() << QString() << QStringList{u"gacchati"_s};
}

void ReaderWindowTest::checkUsageCountsThePieceOrTheWord() {
    QFETCH(QString, word);
    QFETCH(QString, piece);
    QFETCH(QString, entry);
    QFETCH(QStringList, counted);
    open();
    analyse(u"bhikkhuca gacchati."_s);
    // The caret after the full stop is in no word.
    passage().moveCursor(QTextCursor::End);
    QTest::mouseClick(&button(u"cmdCheckUsage"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kClickWordFirst, texts::kWhatWord}}));

    clickWord(word);
    if (!piece.isEmpty()) {
        clickEntry(piece, entry);
    }
    const ModalAction check = whenModalOpens<UsageDialog>([](UsageDialog&) {});
    QTest::mouseClick(&button(u"cmdCheckUsage"_s), Qt::LeftButton);
    QVERIFY(check.ran());
    QCOMPARE(canonWordFoundForms(m_folder->files()), counted);
}

void ReaderWindowTest::chosenEntryIsKeptBetweenRunsAndGlossed() {
    const QString text = u"Gacchati bhikkhu, gacchati."_s;
    open();
    analyse(text);
    clickWord(u"gacchati"_s);
    clickEntry(u"gacchati"_s, u"gacchanta"_s);
    // The choice is kept at once, for the form, in the data folder.
    const ReaderState kept = readReaderState(m_folder->files());
    QCOMPARE(kept.choices.value(u"gacchati"_s), (EntryChoice{u"gacchanta"_s, 1}));

    // The gloss uses the chosen entry for every occurrence of the form.
    const QString glossFile = m_folder->filePath(u"gloss.tsv"_s);
    FileDialog::setNextFileName(glossFile);
    QTest::mouseClick(&button(u"cmdExportGloss"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages.last(),
             (Message{texts::kGlossWritten.arg(3).arg(glossFile), texts::kGlossWrittenTitle}));
    QCOMPARE(contentOf(glossFile), QByteArray("word\tsplit\theadword\tmeaning\n"
                                              "Gacchati\t\tgacchanta\tgoing\n"
                                              "bhikkhu\t\tbhikkhu\tmonk, mendicant\n"
                                              "gacchati\t\tgacchanta\tgoing\n"));

    // The next window starts with the text, and the word shows the chosen entry selected.
    m_dialog->close();
    open();
    QCOMPARE(passage().toPlainText(), text);
    QTest::mouseClick(&button(u"cmdAnalyse"_s), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!passage().extraSelections().isEmpty(), kWaitMs);
    clickWord(u"Gacchati"_s);
    const QModelIndexList selected =
        control<DataGrid>(*m_dialog, u"dgdEntries"_s)->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), entryRow(u"gacchati"_s, u"gacchanta"_s));
    // Save Word acts on it without another click.
    QTest::mouseClick(&button(u"cmdSaveWord"_s), Qt::LeftButton);
    QCOMPARE(m_savedWords->model().value(0, u"Pali"_s).toString(), u"gacchanta"_s);
}

void ReaderWindowTest::damagedStateFileStartsEmpty() {
    writeFile(m_folder->filePath(kReaderStateFile), "{\"text\": \"Eva\xe1\xb9\x83 me\", \"choi");
    open();
    QCOMPARE(passage().toPlainText(), QString());
    QVERIFY(m_sink->messages.isEmpty());
    // The window works, and keeps a sound file in its place.
    analyse(u"Eva\u1e43 me"_s);
    m_dialog->close();
    QCOMPARE(
        readerStateFromJson(contentOf(m_folder->filePath(kReaderStateFile))).value_or(ReaderState{}).text,
        u"Eva\u1e43 me"_s);
}

void ReaderWindowTest::glossAndUnknownWordsFiles() {
    open();
    passage().setPlainText(u"xyzqw"_s);
    // Nothing is written before the text is analysed.
    for (const QString& name : {u"cmdExportGloss"_s, u"cmdSaveUnknown"_s}) {
        QTest::mouseClick(&button(name), Qt::LeftButton);
        QCOMPARE(m_sink->messages.last(), (Message{texts::kAnalyseFirst, texts::kNotAnalysedTitle}));
    }

    analyse(u"Eva\u1e43 me"_s);
    QTest::mouseClick(&button(u"cmdSaveUnknown"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages.last(), (Message{texts::kNoUnknownWords, texts::kNoUnknownWordsTitle}));

    // The unknown words once each, in text order, and the message lists exactly those.
    analyse(u"Xyzqw me \u00f1\u0101\u1e47aqq, xyzqw."_s);
    const QString unknownFile = m_folder->filePath(u"unknown.txt"_s);
    FileDialog::setNextFileName(unknownFile);
    QTest::mouseClick(&button(u"cmdSaveUnknown"_s), Qt::LeftButton);
    QCOMPARE(contentOf(unknownFile), QByteArray("xyzqw\n\xc3\xb1\xc4\x81\xe1\xb9\x87\x61qq\n"));
    QCOMPARE(m_sink->messages.last(),
             (Message{texts::kUnknownSavedMany.arg(2).arg(unknownFile, u"xyzqw, \u00f1\u0101\u1e47aqq"_s),
                      texts::kUnknownSavedTitle}));

    // The gloss as a web page, chosen by the name.
    const QString page = m_folder->filePath(u"gloss.HTML"_s);
    FileDialog::setNextFileName(page);
    QTest::mouseClick(&button(u"cmdExportGloss"_s), Qt::LeftButton);
    QVERIFY(contentOf(page).startsWith("<!DOCTYPE html>"));
    QVERIFY(contentOf(page).contains("<tr><td>me</td><td></td><td>aha\xe1\xb9\x83</td><td>I</td></tr>"));

    // A file that cannot be written, or a database of the folder, is refused with the reason.
    const qsizetype before = m_sink->messages.size();
    FileDialog::setNextFileName(m_folder->filePath(u"no such folder/gloss.tsv"_s));
    QTest::mouseClick(&button(u"cmdExportGloss"_s), Qt::LeftButton);
    FileDialog::setNextFileName(m_folder->filePath(kDictionaryFile));
    QTest::mouseClick(&button(u"cmdExportGloss"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages.size(), before + 2);
    QVERIFY(m_sink->messages[before].text.startsWith(
        texts::kCannotWrite.arg(m_folder->filePath(u"no such folder/gloss.tsv"_s), QString())));
    QCOMPARE(m_sink->messages[before + 1], (Message{texts::kOwnDatabaseFile, texts::kNotWrittenTitle}));
    QVERIFY(contentOf(m_folder->filePath(kDictionaryFile)).startsWith("SQLite format 3"));
}

void ReaderWindowTest::openReadsAUtf8TextFile_data() {
    QTest::addColumn<QByteArray>("bytes"); // the file's bytes; empty name below: the dialog cancelled
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("text");    // the text area afterwards
    QTest::addColumn<QString>("message"); // %1: the file's path
    const QString before = u"idha"_s;
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf"
                                                                "Eva\xe1\xb9\x83 me\r\nsuta\xe1\xb9\x83")
                                                  << true << u"Eva\u1e43 me\nsuta\u1e43"_s << QString();
    QTest::newRow("Latin-1") << QByteArray("Eva\xfc me") << true << before << texts::kPassageNotUtf8;
    QTest::newRow("no word") << QByteArray("12, 13.\n") << true << before << texts::kPassageEmptyIn;
    QTest::newRow("cancelled") << QByteArray("Eva\xe1\xb9\x83") << false << before << QString();
}

void ReaderWindowTest::openReadsAUtf8TextFile() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, chosen);
    QFETCH(QString, text);
    QFETCH(QString, message);
    open();
    passage().setPlainText(u"idha"_s);
    const QString path = m_folder->filePath(u"passage.txt"_s);
    writeFile(path, bytes);
    m_dialog->nextFile = chosen ? path : QString();
    QTest::mouseClick(&button(u"cmdOpen"_s), Qt::LeftButton);
    QCOMPARE(passage().toPlainText(), text);
    if (message.isEmpty()) {
        QVERIFY(m_sink->messages.isEmpty());
    } else {
        const QString shown = message.contains(u"%1"_s) ? message.arg(path) : message;
        QCOMPARE(m_sink->messages, (Messages{{shown, texts::kOpenFailedTitle}}));
    }
}

void ReaderWindowTest::typedCodesCompose_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected"); // characters selected after the caret
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::newRow("codes, capitals kept")
        << QString() << 0 << 0 << u"Eva.m me suta.m, .t.d.n.l~n\"n"_s
        << u"Eva\u1e43 me suta\u1e43, \u1e6d\u1e0d\u1e47\u1e37\u00f1\u1e45"_s;
    QTest::newRow("long vowels") << QString() << 0 << 0 << u"bhikkhuu aamantesi, ii"_s
                                 << u"bhikkh\u016b \u0101mantesi, \u012b"_s;
    // The code's first half is the character before the caret, not the text's last one.
    QTest::newRow("inside the text") << u"sut me"_s << 3 << 0 << u"aa"_s << u"sut\u0101 me"_s;
    QTest::newRow("not across a line") << u"a\n"_s << 2 << 0 << u"a"_s << u"a\na"_s;
    QTest::newRow("selection replaced") << u"ab"_s << 1 << 1 << u"a"_s << u"aa"_s;
    QTest::newRow("capital A is no code") << QString() << 0 << 0 << u"Aa"_s << u"Aa"_s;
}

void ReaderWindowTest::typedCodesCompose() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    open();
    passage().setPlainText(before);
    QTextCursor cursor(passage().document());
    cursor.setPosition(caret);
    cursor.setPosition(caret + selected, QTextCursor::KeepAnchor);
    passage().setTextCursor(cursor);
    QTest::keyClicks(&passage(), keys);
    QCOMPARE(passage().toPlainText(), after);
}

void ReaderWindowTest::ctrlEnterAnalyses_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void ReaderWindowTest::ctrlEnterAnalyses() {
    QFETCH(int, key);
    open();
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
    passage().setPlainText(u"Eva\u1e43 me"_s);
    passage().setFocus();
    QSignalSpy ended(m_dialog.get(), &ReaderWindow::analysisEnded);
    QTest::keyClick(&passage(), Qt::Key(key), Qt::ControlModifier);
    QVERIFY(ended.wait(kWaitMs));
    QCOMPARE(ended.first().first().value<Outcome>(), Outcome::Applied);
    // The key analyses; it puts no line break into the text.
    QCOMPARE(passage().toPlainText(), u"Eva\u1e43 me"_s);
    QCOMPARE(marks().size(), 2);
}

void ReaderWindowTest::accessKeysAreUsedOnce() {
    open();
    QStringList keys;
    const auto keyOf = [&keys](const QString& caption) {
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size()) {
            keys.append(caption.mid(amp + 1, 1).toLower());
        }
    };
    for (const QAbstractButton* control : m_dialog->findChildren<QAbstractButton*>()) {
        keyOf(control->text());
    }
    for (const QLabel* label : m_dialog->findChildren<QLabel*>()) {
        keyOf(label->text());
    }
    QCOMPARE(keys.size(), 9);
    for (const QString& key : keys) {
        QVERIFY2(keys.count(key) == 1, qPrintable(u"access key used twice: "_s + key));
    }
    QCOMPARE(m_dialog->windowTitle(), texts::kReadCaption);
}

void ReaderWindowTest::mainWindowOpensOneReadWindow() {
    MainWindow main(m_folder->files());
    auto* read = control<QPushButton>(main, u"cmdReadText"_s);
    QCOMPARE(read->text(), u"Rea&d a Text\u2026"_s);
    QTest::mouseClick(read, Qt::LeftButton);
    QList<ReaderWindow*> windows = main.findChildren<ReaderWindow*>();
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows.first()->isVisible());
    QVERIFY(!windows.first()->isModal());
    // The main window still answers while the Read window is open.
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // Closed and asked for again: the same window comes back, with its text.
    control<PassageEdit>(*windows.first(), u"txtPassage"_s)->setPlainText(u"idha"_s);
    windows.first()->close();
    QTest::mouseClick(read, Qt::LeftButton);
    QCOMPARE(main.findChildren<ReaderWindow*>().size(), 1);
    QVERIFY(windows.first()->isVisible());
    QCOMPARE(control<PassageEdit>(*windows.first(), u"txtPassage"_s)->toPlainText(), u"idha"_s);
}

QTEST_MAIN(ReaderWindowTest)
#include "ReaderWindowTest.moc"
