/*
 * Drives the main window over a temporary folder, setting up the files it reads and recording the
 * messages it would show. Each test builds its own MainWindow, after first adding any rows it
 * needs to Ancillary.mdb. The tests then check the window's captions and first state, its option
 * groups and what they report to a search, its code-composing search box, its access keys, the
 * numbering of saved words, the refusal of empty or overlong searches, the saved-word grid's
 * column layout and selection, the modal help screen, closing, placement and tab order. cleanup
 * destroys the window before the sink and the folder it was built over.
 */
#include "mainwindow/MainWindow.h"
#include "core/TableModel.h"
#include "core/WordLength.h"
#include "lookup/LookupTexts.h"
#include "mainwindow/HelpDialog.h"
#include "mainwindow/MainWindowTexts.h"
#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/DatabaseError.h"
#include "support/Controls.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "widgets/DataGrid.h"
#include "widgets/PaliLineEdit.h"
#include "widgets/WindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A saved word as the main window's tests store it; `pali` is CSX+ text.
QVariantList savedWord(int id, const QString& pali, const QString& meaning = u"a meaning"_s) {
    // Each saved word is a dictionary entry with a given ID. It has Defn 1, and its sort text is
    // the same as its Pali text.
    return savedWordRow(id, dictionaryEntry({.pali = pali,
                                             .defn = 1,
                                             .noAccentSort = pali,
                                             .grammar = u"masc"_s,
                                             .meaning = meaning,
                                             .source = u"sample"_s,
                                             .group = u"N"_s,
                                             .info = u"a"_s,
                                             .regular = u"Y"_s}));
}

} // namespace

// The main window over a temporary Ancillary.mdb, with messages recorded.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // No window is made here, so each test can add rows to the files before the window reads them.
    void init();
    void cleanup();

    void controlsCarryTheirCaptions_data();
    void controlsCarryTheirCaptions();
    void startsWithItsInitialSettings();
    void optionsAreExclusiveWithinEachGroup();
    void settingsAreReadForTheSearch();
    void searchBoxComposesCodes();
    void accessKeysDoNotClash();
    void readsTheHighestSavedID_data();
    void readsTheHighestSavedID();
    void missingAncillaryFileIsAnError();
    void savedGridShowsFourColumns();
    void emptySearchIsRefused();
    void spacesAreASearch();
    void aWordLongerThanAnyPaliWordIsRefused();
    void enterInTheBoxStartsNoSearch();
    void activationClearsTheSavedRowFlag();
    void windowHasAFixedSizeAndNoMaximize();
    void helpOpensModallyAndClosesBack_data();
    void helpOpensModallyAndClosesBack();
    void windowIsPlacedByTheCentringRule();
    void closeEndsTheProgram();
    void tabGoesThroughTheSavedAreaInRowOrder();

private:
    // Shows the window and waits until it is the active one.
    void showActive(QWidget* window);
    MainWindow& window() { return *m_window; }
    // Clicks Search and returns the objectName of the screen it opened (empty when none).
    QString screenOpenedBySearch();

    // These are created in init and reset in cleanup in reverse order, so each test starts from
    // fresh files.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_window;
};

// `opened` stays empty if no screen opens modally during the click. The ModalAction is kept in a
// local so it lasts through the whole click.
QString MainWindowTest::screenOpenedBySearch() {
    QString opened;
    const ModalAction results =
        whenModalOpens<QWidget>([&](QWidget& screen) { opened = screen.objectName(); });
    QTest::mouseClick(control<QPushButton>(window(), u"cmdSearch"_s), Qt::LeftButton);
    return opened;
}

void MainWindowTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    // Both files exist for every test; missingAncillaryFileIsAnError swaps in a folder without
    // them.
    m_folder->createAncillary();
    m_folder->createDictionary();
    m_sink = std::make_unique<RecordingMessageSink>();
}

void MainWindowTest::cleanup() {
    m_window.reset();
    m_sink.reset();
    m_folder.reset();
}

// Checks on focus and activation need the window to be the active one, so this waits for the
// window manager.
void MainWindowTest::showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void MainWindowTest::controlsCarryTheirCaptions_data() {
    QTest::addColumn<QString>("name");
    // This is the caption as displayed, with any access-key ampersand.
    QTest::addColumn<QString>("caption"); // as shown
    QTest::newRow("cmdSearch") << "cmdSearch" << texts::kSearchButton;
    QTest::newRow("cmdHelp") << "cmdHelp" << texts::kHelpButton;
    QTest::newRow("cmdClose") << "cmdClose" << texts::kCloseButton;
    QTest::newRow("optExact") << "optExact" << texts::kOptExact;
    // The CSX+ à of the stored caption is shown as ā.
    QTest::newRow("optFront") << "optFront" << u"Entry is at front of P\u0101li word"_s;
    QTest::newRow("optEnd") << "optEnd" << u"Entry is at end of P\u0101li word"_s;
    QTest::newRow("optAnywhere") << "optAnywhere" << u"Entry is anywhere in P\u0101li word"_s;
    // The `&M` here is the key that accessKeysDoNotClash looks for.
    QTest::newRow("optMeaning") << "optMeaning" << u"&Meaning contains"_s;
    QTest::newRow("optUseAccents") << "optUseAccents" << texts::kOptUseAccents;
    QTest::newRow("optIgnoreAccents") << "optIgnoreAccents" << texts::kOptIgnoreAccents;
    QTest::newRow("cmdExport") << "cmdExport" << texts::kExportButton;
    QTest::newRow("cmdDeleteRow") << "cmdDeleteRow" << texts::kDeleteRowButton;
    QTest::newRow("cmdDeleteList") << "cmdDeleteList" << texts::kDeleteListButton;
}

void MainWindowTest::controlsCarryTheirCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    m_window = std::make_unique<MainWindow>(m_folder->files());
    // QAbstractButton covers both the push buttons and the radio options.
    auto* button = window().findChild<QAbstractButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
}

void MainWindowTest::startsWithItsInitialSettings() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    QCOMPARE(window().windowTitle(), u"Kelvara"_s);
    QVERIFY(window().findChild<PaliLineEdit*>(u"txtSearchString"_s));
    QVERIFY(window().findChild<QTableView*>(u"dgdSaved"_s));
    QVERIFY(window().findChild<TableModel*>(u"adoSaved"_s));
    QVERIFY(control<PaliLineEdit>(window(), u"txtSearchString"_s)->csxText().isEmpty());
    QVERIFY(control<QRadioButton>(window(), u"optFront"_s)->isChecked());
    QVERIFY(control<QRadioButton>(window(), u"optUseAccents"_s)->isChecked());
    // The include list starts on its first entry.
    QCOMPARE(window().includeText(), u"All words"_s);
    QStringList entries;
    for (int i = 0; i < control<QComboBox>(window(), u"lstIncludeWords"_s)->count(); ++i) {
        entries << control<QComboBox>(window(), u"lstIncludeWords"_s)->itemText(i);
    }
    QCOMPARE(entries, (QStringList{u"All words"_s, u"Nouns & Adjectives"_s, u"Verbs"_s,
                                   u"Participles/Verbals"_s, u"Indeclinables"_s}));
    // The list is editable, so text typed into it is read as typed (see
    // settingsAreReadForTheSearch).
    QVERIFY(control<QComboBox>(window(), u"lstIncludeWords"_s)->isEditable());
    // No saved row is chosen when the window opens.
    QVERIFY(!control<DataGrid>(window(), u"dgdSaved"_s)->selectionModel()->hasSelection());

    // The legend: ten letters, each shown in Unicode with its code.
    QStringList legend;
    // The legend labels are named lblCode1 to lblCode10.
    for (int i = 1; i <= 10; ++i) {
        auto* label = window().findChild<QLabel*>(u"lblCode"_s + QString::number(i));
        QVERIFY(label);
        legend << label->text();
    }
    QCOMPARE(legend, (QStringList{u"\u0101 = aa"_s, u"\u012b = ii"_s, u"\u016b = uu"_s, u"\u1e43 = .m"_s,
                                  u"\u1e45 = \"n"_s, u"\u00f1 = ~n"_s, u"\u1e6d = .t"_s, u"\u1e0d = .d"_s,
                                  u"\u1e47 = .n"_s, u"\u1e37 = .l"_s}));

    // The search box leads the tab order and holds the focus when the window opens.
    QCOMPARE(window().focusWidget(), control<PaliLineEdit>(window(), u"txtSearchString"_s));
    showActive(m_window.get());
    QCOMPARE(QApplication::focusWidget(), control<PaliLineEdit>(window(), u"txtSearchString"_s));
    // Tab goes from the search box straight to Search.
    QTest::keyClick(control<PaliLineEdit>(window(), u"txtSearchString"_s), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window(), u"cmdSearch"_s));
}

void MainWindowTest::optionsAreExclusiveWithinEachGroup() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    QTest::mouseClick(control<QRadioButton>(window(), u"optExact"_s), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(window(), u"optExact"_s)->isChecked());
    QVERIFY(!control<QRadioButton>(window(), u"optFront"_s)->isChecked());
    // A click on the selected option leaves it selected.
    QTest::mouseClick(control<QRadioButton>(window(), u"optExact"_s), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(window(), u"optExact"_s)->isChecked());
    // The accent group is a group of its own.
    QTest::mouseClick(control<QRadioButton>(window(), u"optIgnoreAccents"_s), Qt::LeftButton);
    QVERIFY(control<QRadioButton>(window(), u"optIgnoreAccents"_s)->isChecked());
    QVERIFY(!control<QRadioButton>(window(), u"optUseAccents"_s)->isChecked());
    QVERIFY(control<QRadioButton>(window(), u"optExact"_s)->isChecked());
    const QList<QRadioButton*> searchTypes{
        control<QRadioButton>(window(), u"optExact"_s), control<QRadioButton>(window(), u"optFront"_s),
        control<QRadioButton>(window(), u"optEnd"_s), control<QRadioButton>(window(), u"optAnywhere"_s)};
    // Whatever was clicked, exactly one of these four search-type options stays checked.
    QCOMPARE(std::count_if(searchTypes.begin(), searchTypes.end(), [](auto* o) { return o->isChecked(); }),
             1);
}

void MainWindowTest::settingsAreReadForTheSearch() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    // A new window searches at the front of words and uses accents.
    QCOMPARE(window().searchType(), SearchType::Front);
    QVERIFY(!window().ignoreAccents());
    const QList<std::pair<QRadioButton*, SearchType>> options{
        {control<QRadioButton>(window(), u"optExact"_s), SearchType::Exact},
        {control<QRadioButton>(window(), u"optEnd"_s), SearchType::End},
        {control<QRadioButton>(window(), u"optAnywhere"_s), SearchType::Anywhere},
        {control<QRadioButton>(window(), u"optMeaning"_s), SearchType::Meaning},
        {control<QRadioButton>(window(), u"optInflected"_s), SearchType::InflectedForm},
        {control<QRadioButton>(window(), u"optFront"_s), SearchType::Front}};
    // Each option checked must clear the one before it for searchType() to follow it. The list
    // ends on Front, which leaves the default in place.
    for (const auto& [option, type] : options) {
        option->setChecked(true);
        QCOMPARE(window().searchType(), type);
    }
    control<QRadioButton>(window(), u"optIgnoreAccents"_s)->setChecked(true);
    QVERIFY(window().ignoreAccents());

    // Index 2 is Verbs in the five entries checked above.
    control<QComboBox>(window(), u"lstIncludeWords"_s)->setCurrentIndex(2);
    QCOMPARE(window().includeText(), u"Verbs"_s);
    // Typed text is read as typed and adds no entry.
    control<QComboBox>(window(), u"lstIncludeWords"_s)->lineEdit()->clear();
    QTest::keyClicks(control<QComboBox>(window(), u"lstIncludeWords"_s)->lineEdit(), u"verb"_s);
    QTest::keyClick(control<QComboBox>(window(), u"lstIncludeWords"_s)->lineEdit(), Qt::Key_Return);
    QCOMPARE(window().includeText(), u"verb"_s);
    // The count stays at five, so pressing Return did not add `verb` as a sixth entry.
    QCOMPARE(control<QComboBox>(window(), u"lstIncludeWords"_s)->count(), 5);
}

void MainWindowTest::searchBoxComposesCodes() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    // searchText() gives the stored CSX+ form and text() the Unicode shown. The capital A comes
    // out as a plain `a` in both, and `~n` becomes a single letter.
    QTest::keyClicks(control<PaliLineEdit>(window(), u"txtSearchString"_s), u"dhAmma ~na"_s);
    QCOMPARE(window().searchText(), u"dhamma \u00a4a"_s);
    QCOMPARE(control<PaliLineEdit>(window(), u"txtSearchString"_s)->text(), u"dhamma \u00f1a"_s);
}

void MainWindowTest::accessKeysDoNotClash() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    QStringList captions;
    // Captions come from every button and group title. Unlike the help screen, a caption with no
    // `&` is simply skipped.
    for (const QAbstractButton* button : window().findChildren<QAbstractButton*>()) {
        captions.append(button->text());
    }
    for (const QGroupBox* group : window().findChildren<QGroupBox*>()) {
        captions.append(group->title());
    }
    QList<QChar> keys;
    for (const QString& caption : captions) {
        const qsizetype amp = caption.indexOf(u'&');
        // A missing ampersand, or one at the very end, gives no key.
        if (amp < 0 || amp + 1 >= caption.size()) {
            continue;
        }
        const QChar key = caption.at(amp + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(caption));
        keys << key;
    }
    QVERIFY(keys.contains(u'm'));
    // Alt+M is the search by meaning's key.
    QCOMPARE(control<QRadioButton>(window(), u"optMeaning"_s)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_M));
}

void MainWindowTest::readsTheHighestSavedID_data() {
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("expected");
    // An empty list counts as 0, so the first new word gets ID 1.
    QTest::newRow("empty list") << QList<int>{} << 0;
    QTest::newRow("one row") << QList<int>{1} << 1;
    QTest::newRow("gaps and order") << QList<int>{1, 5, 3} << 5;
}

void MainWindowTest::readsTheHighestSavedID() {
    QFETCH(QList<int>, ids);
    QFETCH(int, expected);
    QVector<QVariantList> rows;
    for (int id : ids) {
        rows.append(savedWord(id, u"dhamma"_s));
    }
    // The rows go in before the window is built, because the test is about the highest ID read at
    // start.
    m_folder->addRows(kAncillaryFile, {{u"SavedWord"_s, rows}});
    m_window = std::make_unique<MainWindow>(m_folder->files());
    QCOMPARE(window().savedWords().model().rowCount(), ids.size());
    // The highest identifier read at start decides the next one, even once those rows are gone.
    m_folder->files().ancillary().execute(u"delete from SavedWord"_s);
    // addSavedWord returns the messages it would show, and an empty list means the word was added.
    QVERIFY(window().savedWords().addSavedWord(dictionaryEntry({.pali = u"dhamma"_s, .defn = 1})).isEmpty());
    // The check reads row 0 for the new word's ID. With IDs 1, 5 and 3 the highest is 5, so the
    // new word gets 6, even though the table is empty.
    QCOMPARE(window().savedWords().model().value(0, u"SavedWordID"_s).toInt(), expected + 1);
}

void MainWindowTest::missingAncillaryFileIsAnError() {
    m_folder.reset(); // first, so that the new folder stays the working directory
    // The new folder has neither Ancillary.mdb nor Dictionary.mdb.
    m_folder = std::make_unique<FixtureFolder>();
    // The constructor must throw DatabaseError; reaching QFAIL means it did not throw.
    try {
        MainWindow main(m_folder->files());
        QFAIL("a main window was made without Ancillary.mdb");
    } catch (const DatabaseError& error) {
        QVERIFY2(error.message().contains(u"Ancillary.mdb"_s), qPrintable(error.message()));
    }
    // The failure arrives only as the exception; the sink records no message.
    QVERIFY(m_sink->messages.isEmpty());
}

void MainWindowTest::savedGridShowsFourColumns() {
    // The Pali text is stored in CSX+ and shown converted to Unicode, as the final check of this
    // test confirms.
    m_folder->addRows(kAncillaryFile,
                      {{u"SavedWord"_s, {savedWord(1, u"\u00a4\u00e0\u00f5a"_s, u"knowledge"_s)}}});
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    QTableView* grid = control<DataGrid>(window(), u"dgdSaved"_s);
    TableModel* model = control<TableModel>(window(), u"adoSaved"_s);
    // The model holds 13 columns, but only four are shown.
    QCOMPARE(model->columnCount(), 13);

    const auto checkColumns = [&] {
        QStringList visible;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (!grid->isColumnHidden(c)) {
                visible << model->headerData(c, Qt::Horizontal).toString();
            }
        }
        QCOMPARE(visible, (QStringList{u"Pali"_s, u"Defn"_s, u"Grammar"_s, u"Meaning"_s}));
        const int width = grid->viewport()->width();
        const int pali = grid->columnWidth(model->columnIndex(u"Pali"_s));
        const int defn = grid->columnWidth(model->columnIndex(u"Defn"_s));
        const int grammar = grid->columnWidth(model->columnIndex(u"Grammar"_s));
        const int meaning = grid->columnWidth(model->columnIndex(u"Meaning"_s));
        // For a viewport 800 pixels wide: Pali and Grammar get about 160 each (±1 for rounding),
        // Defn gets at least 32 or its heading's width, Meaning gets more than 320, and the four
        // together fit within 800.
        QVERIFY(qAbs(pali - width / 5) <= 1);
        // Defn has a twenty-fifth of the width, or enough to show its heading.
        QVERIFY(defn >= width / 25 - 1);
        QVERIFY(defn >= grid->horizontalHeader()->fontMetrics().horizontalAdvance(u"Defn"_s));
        QVERIFY(qAbs(grammar - width / 5) <= 1);
        // Meaning gets more than two fifths of the width, which leaves it the remainder.
        QVERIFY(meaning > width * 2 / 5);
        QVERIFY(pali + defn + grammar + meaning <= width);
    };
    checkColumns();
    // A refresh resets the grid's columns; the layout must hold afterwards.
    model->refresh();
    checkColumns();

    // The grid shows the stored CSX+ text converted to Unicode.
    QCOMPARE(grid->model()->index(0, model->columnIndex(u"Pali"_s)).data().toString(),
             u"\u00f1\u0101\u1e47a"_s);
}

void MainWindowTest::emptySearchIsRefused() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    // The spy counts the requests sent, so a refused search shows as zero.
    QSignalSpy searches(m_window.get(), &MainWindow::searchRequested);
    QTest::mouseClick(control<QPushButton>(window(), u"cmdSearch"_s), Qt::LeftButton);
    // The refusal is a single message, given as a text and title pair.
    QCOMPARE(m_sink->messages, (Messages{{texts::kEmptySearchText, texts::kEmptySearchTitle}}));
    QCOMPARE(m_sink->messages.first().text,
             u"Please type a word or portion of a word into the box, then press this button"_s);
    QCOMPARE(m_sink->messages.first().title, u"I need a word to look up"_s);
    QCOMPARE(searches.count(), 0);
    // After the refusal the focus goes back to the search box.
    QCOMPARE(QApplication::focusWidget(), control<PaliLineEdit>(window(), u"txtSearchString"_s));
}

void MainWindowTest::spacesAreASearch() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    QSignalSpy searches(m_window.get(), &MainWindow::searchRequested);
    // Two spaces are not an empty box. They start a search, and the text is kept untrimmed.
    QTest::keyClicks(control<PaliLineEdit>(window(), u"txtSearchString"_s), u"  "_s);
    QCOMPARE(screenOpenedBySearch(), u"frmSearchResults"_s);
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(searches.count(), 1);
    QCOMPARE(window().searchText(), u"  "_s);
}

// A pasted text longer than any Pali word is refused before the results screen opens; a word of
// the longest length allowed is still searched.
void MainWindowTest::aWordLongerThanAnyPaliWordIsRefused() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    QSignalSpy searches(m_window.get(), &MainWindow::searchRequested);
    // 50000 letters is far beyond kMaxWordLength, which is 200 according to the message below.
    control<PaliLineEdit>(window(), u"txtSearchString"_s)->insert(QString(50000, u'a'));
    QTest::mouseClick(control<QPushButton>(window(), u"cmdSearch"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kWordTooLongText, texts::kWordTooLongTitle}}));
    QCOMPARE(m_sink->messages.first().text,
             u"That is longer than any Pali word. Type a word of at most 200 letters."_s);
    QCOMPARE(searches.count(), 0);
    QCOMPARE(QApplication::focusWidget(), control<PaliLineEdit>(window(), u"txtSearchString"_s));

    m_sink->messages.clear();
    control<PaliLineEdit>(window(), u"txtSearchString"_s)->clear();
    // Exactly kMaxWordLength letters is the longest text accepted, so this search opens the
    // results screen.
    control<PaliLineEdit>(window(), u"txtSearchString"_s)->insert(QString(kMaxWordLength, u'k'));
    QCOMPARE(screenOpenedBySearch(), u"frmSearchResults"_s);
    QVERIFY(m_sink->messages.isEmpty());
}

void MainWindowTest::enterInTheBoxStartsNoSearch() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    QSignalSpy searches(m_window.get(), &MainWindow::searchRequested);
    // Return in the box neither searches nor gives the empty-search message, even when the box is
    // empty. The same holds for the keypad's Enter below.
    QTest::keyClick(control<PaliLineEdit>(window(), u"txtSearchString"_s), Qt::Key_Return); // empty box
    QTest::keyClicks(control<PaliLineEdit>(window(), u"txtSearchString"_s), u"buddha"_s);
    QTest::keyClick(control<PaliLineEdit>(window(), u"txtSearchString"_s), Qt::Key_Return);
    QTest::keyClick(control<PaliLineEdit>(window(), u"txtSearchString"_s), Qt::Key_Enter);
    QVERIFY(m_sink->messages.isEmpty());
    QCOMPARE(searches.count(), 0);
    QCOMPARE(window().searchText(), u"buddha"_s);
}

void MainWindowTest::activationClearsTheSavedRowFlag() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    // The one saved row is added before the window is shown and activated.
    window().savedWords().addSavedWord(dictionaryEntry({.pali = u"dhamma"_s, .defn = 1}));
    showActive(m_window.get());
    DataGrid* grid = control<DataGrid>(window(), u"dgdSaved"_s);
    // A click in column 1 of row 0 chooses the row.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    QVERIFY(grid->selectionModel()->hasSelection());
    // Handing the activation to another window and back is what clears the chosen row.
    QWidget other;
    showActive(&other);
    showActive(m_window.get());
    // Delete Row asks for a row again, and the row stays.
    QCOMPARE(window().savedWords().deleteRow(), (Messages{{texts::kSelectWordToDelete, texts::kSelectItem}}));
    QCOMPARE(window().savedWords().model().rowCount(), 1);
    // What the user sees agrees with what Delete Row did: no row shows as selected.
    QVERIFY(!grid->selectionModel()->hasSelection());
    // Once the row is chosen again, Delete Row removes it.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 1)).center());
    QVERIFY(window().savedWords().deleteRow().isEmpty());
    QCOMPARE(window().savedWords().model().rowCount(), 0);
}

// The window keeps the size its controls need, so it offers no Maximize button.
void MainWindowTest::windowHasAFixedSizeAndNoMaximize() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    // Equal minimum and maximum sizes fix the window's size.
    QCOMPARE(window().minimumSize(), window().maximumSize());
    QVERIFY(!(window().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window().windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window().windowFlags() & Qt::WindowCloseButtonHint);
}

void MainWindowTest::helpOpensModallyAndClosesBack_data() {
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("Close button") << false;
    QTest::newRow("title bar") << true;
}

void MainWindowTest::helpOpensModallyAndClosesBack() {
    QFETCH(bool, byTitleBar);
    m_window = std::make_unique<MainWindow>(m_folder->files());
    window().savedWords().addSavedWord(dictionaryEntry({.pali = u"dhamma"_s, .defn = 1}));
    showActive(m_window.get());
    // Checked from inside the dialog's own event loop; the dialog is closed whatever is found, so a
    // failure cannot leave the test waiting.
    QPointer<QWidget> opened;
    // These start out as the failing values. In particular, mainActive starts true, so the check
    // below also fails if the action never ran.
    bool isHelp = false;
    QString title;
    QWidget* owner = nullptr;
    bool modal = false;
    bool helpActive = false;
    bool mainActive = true;
    const ModalAction driveHelp = whenModalOpens<QWidget>([&](QWidget& screen) {
        // The QPointer becomes null when the screen is deleted, which is what the check after the
        // click relies on.
        opened = &screen;
        isHelp = qobject_cast<HelpDialog*>(opened.data()) != nullptr;
        title = opened->windowTitle();
        owner = opened->parentWidget();
        modal = opened->isModal();
        // The screen takes the activation from the main window.
        helpActive = QTest::qWaitFor([&] { return QApplication::activeWindow() == opened; });
        mainActive = window().isActiveWindow();
        // Row 0 is chosen while the help screen is open, so the refusal after it closes shows that
        // the reactivation cleared it.
        window().savedWords().rowChanged(0);
        auto* help = qobject_cast<HelpDialog*>(opened.data());
        // The Close button is used only when the screen really is the help screen; any other
        // screen is closed directly, so the modal loop always ends.
        if (help && !byTitleBar) {
            QTest::mouseClick(control<QPushButton>(*help, u"cmdClose"_s), Qt::LeftButton);
        } else {
            opened->close();
        }
    });
    QTest::mouseClick(control<QPushButton>(window(), u"cmdHelp"_s), Qt::LeftButton);
    QVERIFY(isHelp);
    QCOMPARE(title, u"Kelvara Help"_s);
    // The screen is gone once closed.
    QVERIFY(!opened);
    QCOMPARE(owner, m_window.get());
    QVERIFY(modal);
    // While it was open it was the active window, not the main window.
    QVERIFY(helpActive);
    QVERIFY(!mainActive);
    // After the click no modal widget is left open.
    QVERIFY(!QApplication::activeModalWidget());
    // The main window is active again and has forgotten the saved row.
    QTRY_VERIFY(window().isActiveWindow());
    QCOMPARE(window().savedWords().deleteRow(), (Messages{{texts::kSelectWordToDelete, texts::kSelectItem}}));
    QCOMPARE(window().savedWords().model().rowCount(), 1);
}

void MainWindowTest::closeEndsTheProgram() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    // Any other window goes too.
    QWidget other;
    other.show();
    QTest::mouseClick(control<QPushButton>(window(), u"cmdClose"_s), Qt::LeftButton);
    QVERIFY(!window().isVisible());
    QVERIFY(!other.isVisible());
}

void MainWindowTest::windowIsPlacedByTheCentringRule() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize size = window().size();
    QVERIFY(!size.isEmpty());
    // The expected position applies centredEdge to each axis of the primary screen's geometry.
    QCOMPARE(window().pos(), screen.topLeft() + QPoint(centredEdge(screen.width(), size.width()),
                                                       centredEdge(screen.height(), size.height())));
}

void MainWindowTest::tabGoesThroughTheSavedAreaInRowOrder() {
    m_window = std::make_unique<MainWindow>(m_folder->files());
    showActive(m_window.get());
    // The expected Tab order runs from the include list through the saved-area buttons to the
    // saved grid.
    const QStringList order{u"lstIncludeWords"_s, u"cmdExport"_s,     u"cmdImport"_s, u"cmdExportCards"_s,
                            u"cmdDeleteRow"_s,    u"cmdDeleteList"_s, u"dgdSaved"_s};
    control<QWidget>(window(), order.first())->setFocus();
    for (qsizetype i = 1; i < order.size(); ++i) {
        // Each Tab goes to whatever holds the focus at that moment, so the first widget out of
        // order fails the step where it appears, naming that step's expected control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
