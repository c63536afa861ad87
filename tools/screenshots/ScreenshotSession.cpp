/*
 * Drives the program's own windows through a fixed sequence of actions and saves each screen as a
 * PNG in the output folder. The constructor copies the three database files into a temporary
 * folder, makes it the current folder, and installs the session as message sink and error
 * reporter; the destructor undoes these in reverse. takeAll searches, chooses entries and forms,
 * and saves words. expectConfirmation checks the collected messages after each save, and save
 * rethrows any reported error before grabbing a picture. Every failure is thrown as
 * std::runtime_error, so one bad step ends the whole run.
 */
#include "screenshots/ScreenshotSession.h"

#include "inflection/ConjugationDialog.h"
#include "inflection/DeclensionDialog.h"
#include "lookup/SearchResultsDialog.h"
#include "mainwindow/HelpDialog.h"
#include "mainwindow/MainWindow.h"
#include "reader/ReaderWindow.h"
#include "saved/SavedWordList.h"
#include "storage/Database.h"
#include "usage/UsageDialog.h"
#include "widgets/DataGrid.h"
#include "widgets/GuardedConnect.h"
#include "widgets/MessageBoxes.h"
#include "widgets/OneLineList.h"
#include "widgets/PaliLineEdit.h"
#include "widgets/ScreenFonts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace kelvara::screenshots {

namespace {

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

// Three rounds of delivering posted events and processing the queue, so that events posted while
// handling earlier ones are also handled before the next step.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The first row of the results whose Pali and word class are these, selected as a click would.
void chooseEntry(SearchResultsDialog& results, const QString& pali, const QString& wordClass) {
    auto* grid = results.findChild<DataGrid*>(QStringLiteral("dgdSearchResults"));
    TableModel* rows = grid->source();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->value(row, QStringLiteral("Pali")).toString() == pali &&
            rows->value(row, QStringLiteral("InflectGroup")).toString() == wordClass) {
            // Setting the current index stands in for a click; wordSelected then confirms the
            // dialog reacted to it.
            grid->setCurrentIndex(rows->index(row, 0));
            settle();
            if (!results.wordSelected()) {
                fail(QStringLiteral("choosing %1 selected no entry").arg(pali));
            }
            return;
        }
    }
    fail(QStringLiteral("no entry %1 of class %2 among the results").arg(pali, wordClass));
}

// Selects `form` in the first of `lists` that holds it.
template <typename Lists> void chooseForm(const Lists& lists, const QString& form) {
    // Lists are searched in the order findChildren returns them, and only the first row that
    // matches is chosen.
    for (OneLineList* list : lists) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->formAt(row) == form) {
                list->setCurrentRow(row);
                settle();
                return;
            }
        }
    }
    fail(QStringLiteral("no list holds the form %1").arg(form));
}

// Only fills in the main window's search controls; nothing is searched here. The caller builds a
// SearchResultsDialog from main.searchSettings() afterwards.
void search(MainWindow& main, const QString& word, QRadioButton* type) {
    main.findChild<PaliLineEdit*>(QStringLiteral("txtSearchString"))->setCsxText(word);
    type->setChecked(true);
    main.findChild<QComboBox*>(QStringLiteral("lstIncludeWords"))->setCurrentIndex(0);
}

// The search type option whose caption (access key aside) is `caption`, or nullptr.
QRadioButton* optionCaptioned(MainWindow& main, const QString& caption) {
    for (QRadioButton* option : main.findChildren<QRadioButton*>()) {
        // The '&' marking the access key is removed before comparing, so "Word is an &inflected
        // form" matches "Word is an inflected form".
        if (option->text().remove(QLatin1Char('&')) == caption) {
            return option;
        }
    }
    return nullptr;
}

} // namespace

// m_previousDir is taken before the current folder changes, so the destructor can return to it.
ScreenshotSession::ScreenshotSession(const QString& dataDir, const QString& outDir)
    : m_outDir(QDir(outDir).absolutePath()), m_previousDir(QDir::currentPath()) {
    if (!m_work.isValid()) {
        fail(QStringLiteral("cannot make a temporary folder"));
    }
    for (const QString& name : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        const QString from = QDir(dataDir).filePath(name);
        // The databases are copied, so the saved-word list deleted in takeAll belongs to the copy
        // and not to the files in dataDir.
        if (!QFile::copy(from, m_work.filePath(name))) {
            fail(QStringLiteral("cannot copy %1 (build the databases first)").arg(from));
        }
    }
    if (!QDir().mkpath(m_outDir)) {
        fail(QStringLiteral("cannot make %1").arg(m_outDir));
    }
    // The current folder becomes the temporary one, so code that opens files by relative path
    // works on the copies.
    QDir::setCurrent(m_work.path());
    QApplication::setApplicationName(texts::kProgramName);
    QApplication::setFont(uiFont());
    // The old sink is kept for the destructor, and any exception the program reports is stored
    // rather than shown, to be thrown later by rethrowReported.
    m_previousSink = installMessageSink(this);
    installErrorReporter(
        [this](const std::exception& error) { m_reportedError = QString::fromUtf8(error.what()); });
}

ScreenshotSession::~ScreenshotSession() {
    // The reporter is removed first, because its lambda captures this and must not run once the
    // session is gone.
    installErrorReporter({});
    installMessageSink(m_previousSink);
    QDir::setCurrent(m_previousDir);
}

void ScreenshotSession::show(const Message& message) {
    m_messages << message;
}

void ScreenshotSession::rethrowReported() {
    if (!m_reportedError.isEmpty()) {
        fail(m_reportedError);
    }
}

void ScreenshotSession::expectConfirmation(const QString& action) {
    rethrowReported();
    // Only the last message counts: the action passes if that message is done(). No message at all
    // fails with "no answer"; on success the list is cleared for the next action.
    if (m_messages.isEmpty() || !m_messages.last().done()) {
        fail(QStringLiteral("%1 was refused: %2")
                 .arg(action, m_messages.isEmpty() ? QStringLiteral("no answer") : m_messages.last().text));
    }
    m_messages.clear();
}

// The widget is shown and settled before focus is cleared, then settled again, so the picture
// reflects the state after both steps.
void ScreenshotSession::save(QWidget& screen, const QString& name) {
    screen.show();
    settle();
    // No caret or focus frame in the pictures, so they come out the same from run to run.
    if (QWidget* focused = QApplication::focusWidget()) {
        focused->clearFocus();
    }
    settle();
    rethrowReported();
    const QString path = QDir(m_outDir).filePath(name + QStringLiteral(".png"));
    if (!screen.grab().save(path, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
    std::printf("%s\n", qPrintable(path));
}

void ScreenshotSession::takeAll() {
    // The main window reads the temporary copies, the same files the constructor placed there.
    MainWindow main(DataFiles(QDir(m_work.path())));
    main.savedWords().deleteList(); // the copy's list: the pictures show only what is saved here
    main.show();
    settle();

    // A noun: the results of a search, the declension of one entry, the usage of one form.
    search(main, QStringLiteral("dhamma"), main.findChild<QRadioButton*>(QStringLiteral("optFront")));
    {
        // Each scope destroys its dialogs before the next search, and each dialog is parented to
        // the screen it was opened from.
        SearchResultsDialog results(main.searchSettings(), main.savedWords(), main.files(), &main);
        chooseEntry(results, QStringLiteral("dhamma"), QStringLiteral("N"));
        results.findChild<QPushButton*>(QStringLiteral("cmdSaveWord"))->click();
        expectConfirmation(QStringLiteral("Save Word on the results screen"));
        save(results, QStringLiteral("results"));

        // The declension dialog opens on the entry chooseEntry selected, and dhammo is saved from
        // it as a second word.
        DeclensionDialog noun(results.selectedEntry(), main.savedWords(), main.files(), &results);
        chooseForm(noun.findChildren<OneLineList*>(QRegularExpression(QStringLiteral("^lstDeclined\\d+$"))),
                   QStringLiteral("dhammo"));
        noun.findChild<QPushButton*>(QStringLiteral("cmdSaveWord"))->click();
        expectConfirmation(QStringLiteral("Save Word on the declension screen"));
        save(noun, QStringLiteral("declension"));

        UsageDialog usage(QStringLiteral("dhammo"), main.files(), &noun);
        save(usage, QStringLiteral("usage"));
        // The same usage dialog is saved twice, once before and once after the Sandhi button is
        // clicked.
        usage.findChild<QPushButton*>(QStringLiteral("cmdSandhi"))->click();
        save(usage, QStringLiteral("usage-sandhi"));
    }

    // A verb: its paradigm, with a person form chosen and saved.
    search(main, QStringLiteral("gacchati"), main.findChild<QRadioButton*>(QStringLiteral("optExact")));
    {
        SearchResultsDialog results(main.searchSettings(), main.savedWords(), main.files(), &main);
        chooseEntry(results, QStringLiteral("gacchati"), QStringLiteral("V"));
        ConjugationDialog verb(results.selectedEntry(), main.savedWords(), main.files(), &results);
        m_messages.clear(); // the screen may report forms it cannot place
        chooseForm(verb.findChildren<OneLineList*>(QRegularExpression(QStringLiteral("^lstConjugated\\d+$"))),
                   QStringLiteral("gacchanti"));
        verb.findChild<QPushButton*>(QStringLiteral("cmdSaveWord"))->click();
        expectConfirmation(QStringLiteral("Save Word on the conjugation screen"));
        save(verb, QStringLiteral("conjugation"));
    }

    // The inflected-form search type, where the program has it.
    if (QRadioButton* inflected = optionCaptioned(main, QStringLiteral("Word is an inflected form"))) {
        search(main, QStringLiteral("buddhassa"), inflected);
        SearchResultsDialog results(main.searchSettings(), main.savedWords(), main.files(), &main);
        save(results, QStringLiteral("results-inflected"));
    } else {
        std::printf("No inflected-form search type: results-inflected not taken\n");
    }

    takeReading(main);

    // The main window with the three saved words, ready for the first search.
    search(main, QStringLiteral("dhamma"), main.findChild<QRadioButton*>(QStringLiteral("optFront")));
    save(main, QStringLiteral("main-window"));

    // The help screen as the installed program shows it, wherever this tool runs from.
    HelpDialog help(&main, QStringLiteral("/usr/share/doc/kelvara"));
    save(help, QStringLiteral("help"));
}

// The Read window: a passage of the Satipaṭṭhāna Sutta analysed, its words in doubt tinted, the split
// word assasāmī’ti chosen.
void ScreenshotSession::takeReading(MainWindow& main) {
    ReaderWindow reader(main.files(), main.savedWords(), &main);
    auto* passage = reader.findChild<QPlainTextEdit*>(QStringLiteral("txtPassage"));
    const QString text = QStringLiteral(
        "Ekāyano ayaṃ, bhikkhave, maggo sattānaṃ visuddhiyā, sokaparidevānaṃ samatikkamāya, "
        "dukkhadomanassānaṃ atthaṅgamāya, ñāyassa adhigamāya, nibbānassa sacchikiriyāya, yadidaṃ cattāro "
        "satipaṭṭhānā.\n\nSo satova assasati, satova passasati. Dīghaṃ vā assasanto ‘dīghaṃ assasāmī’ti "
        "pajānāti, dīghaṃ vā passasanto ‘dīghaṃ passasāmī’ti pajānāti.");
    passage->setPlainText(text);
    // The marks, then the tint of the words in doubt once the worker has read every word's entries.
    QEventLoop loop;
    bool applied = false;
    bool marked = false;
    // Both connections and the timer are set up before the click that starts the analysis.
    QObject::connect(&reader, &ReaderWindow::analysisEnded, &loop,
                     [&](ReaderWindow::AnalysisOutcome outcome) {
                         applied = outcome == ReaderWindow::AnalysisOutcome::Applied;
                         if (!applied) {
                             loop.quit();
                         }
                     });
    QObject::connect(&reader, &ReaderWindow::doubtsMarked, &loop, [&] {
        marked = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    reader.findChild<QPushButton*>(QStringLiteral("cmdAnalyse"))->click();
    loop.exec();
    // A timeout leaves applied or marked false, so it fails here like a refused analysis.
    if (!applied || !marked) {
        throw std::runtime_error("The Read window did not analyse its passage");
    }
    QTextCursor cursor = passage->textCursor();
    // The caret goes two characters into the first "assasāmī", inside the word rather than at its
    // edge, so that word is the chosen one.
    cursor.setPosition(static_cast<int>(text.indexOf(QStringLiteral("assasāmī")) + 2));
    passage->setTextCursor(cursor);
    // A fixed window size gives the reading picture the same dimensions on each run.
    reader.resize(1100, 560);
    save(reader, QStringLiteral("reading"));
}

} // namespace kelvara::screenshots
