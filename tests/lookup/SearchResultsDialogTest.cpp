/*
 * Drives the search results screen end to end over a dictionary of eight entries built fresh for
 * each test function. init writes the dictionary and an ancillary file into a new folder and
 * builds a main window on their files. open then hands that window and the typed text to
 * openResults and keeps the screen in m_results. Each test checks one of these: the grid's
 * columns, rows and focus order; how the window's match, accent and word-class settings narrow the
 * rows; or what Save Word, Inflect, Frequency, Enter and a double click do with the selected row.
 * Messages are read back from m_sink's list as text and title pairs and compared whole, so an
 * extra or missing message fails the test.
 */
#include "lookup/SearchResultsDialog.h"
#include "inflection/InflectTexts.h"
#include "lookup/LookupTexts.h"
#include "mainwindow/MainWindow.h"
#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "support/Controls.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/ResultsScreen.h"
#include "support/TemporarySettings.h"
#include "support/ToolProcess.h"
#include "widgets/DataGrid.h"
#include "widgets/GuardedConnect.h"
#include "widgets/PaliLineEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <unistd.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// One entry of the small dictionary below, its Pali written in Unicode.
DictionaryEntry entry(const QString& unicodePali, int defn, const QVariant& grammar, const QString& meaning,
                      const QString& group, const QVariant& info, const QVariant& baseWord = {}) {
    // pali(...) turns the Unicode spelling into the stored form. The tests compare shown Pali as
    // plain Unicode and stored Pali through fromDisplay. Source and Regular are the same in every
    // entry, so no test tells rows apart by them.
    return dictionaryEntry({.pali = pali(unicodePali),
                            .defn = defn,
                            .grammar = grammar,
                            .meaning = meaning,
                            .source = u"Sample"_s,
                            .group = group,
                            .info = info,
                            .baseWord = baseWord,
                            .regular = u"Y"_s});
}

} // namespace

// The results screen over a small dictionary, opened from a real main window.
class SearchResultsDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The screen keeps its size and widths when it closes: in a temporary folder here.
    void initTestCase() { m_settings = std::make_unique<TemporarySettings>(); }
    // These run around each test function, so every test starts from a new folder, a new window
    // and an empty message list.
    void init();
    void cleanup();

    void showsTheMatchesInTheirColumns();
    void emptyResultDisablesTheActions();
    // Each _data function gives the rows QTest runs the test after it for, one run per newRow
    // label.
    void searchSettingsShapeTheResult_data();
    void searchSettingsShapeTheResult();
    void selectingARowCopiesItsStoredValues();
    void saveWordNeedsASelectionThenAddsTheEntry();
    void inflectAnswersEachWordClass_data();
    void inflectAnswersEachWordClass();
    void frequencyOpensWhereInflectWould();
    void enterOrADoubleClickOnARowInflectsIt();
    void searchFromTheMainWindowOpensTheScreen();
    void databaseErrorInAnActionIsReportedNotThrown();
    void saveWordOnAReadOnlyListIsRefusedAndTheProgramGoesOn();

private:
    // Created once in initTestCase. Unlike the members below, cleanup does not reset it, so one
    // settings folder serves the whole run.
    std::unique_ptr<TemporarySettings> m_settings;
    // Opens the results screen for `text` typed into the main window's box.
    SearchResultsDialog& open(const QString& typed);

    // These are rebuilt in init and destroyed in cleanup for every test function.
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_main;
    // This holds the screen from the latest open call. A second call replaces it and destroys the
    // first.
    std::unique_ptr<SearchResultsDialog> m_results;
};

// The ancillary file and the dictionary are written before the window is built, so the window is
// created over files that already hold them.
void SearchResultsDialogTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    m_folder->createAncillary();
    // A default QVariant is null. Entries given it have no Grammar or InflectInfo, which the
    // selection and Inflect tests rely on.
    const QVariant null;
    // Two dhamma rows with Defn 1 and 2 make an exact search return two rows. There is one entry
    // for each group the Inflect cases need. bhikkhave has a base word for the reference message.
    // 100%_sure carries % and _ for the wildcard cases.
    m_folder->createDictionary({
        entry(u"dhamma"_s, 1, u"masc"_s, u"the teaching's word"_s, u"N"_s, u"masc.a"_s),
        entry(u"dhamma"_s, 2, null, u"a thing"_s, u"N"_s, null),
        entry(u"dhāta"_s, 1, u"pp"_s, u"washed"_s, u"P"_s, u"ac.pp"_s),
        entry(u"gantvā"_s, 1, u"ger"_s, u"having gone"_s, u"P"_s, u"ac.ger"_s),
        entry(u"gacchati"_s, 1, u"pres"_s, u"goes"_s, u"V"_s, u"ac.pres.a"_s),
        entry(u"idha"_s, 1, u"adv"_s, u"here"_s, u"I"_s, u"adv"_s),
        entry(u"bhikkhave"_s, 1, u"voc"_s, u"monks!"_s, u"I"_s, u"ref"_s, u"bhikkhu"_s),
        entry(u"100%_sure"_s, 1, null, u"odd"_s, u"x"_s, null),
    });
    m_sink = std::make_unique<RecordingMessageSink>();
    // Every screen opened in this test reads the dictionary through the files given here.
    m_main = std::make_unique<MainWindow>(m_folder->files());
}

void SearchResultsDialogTest::cleanup() {
    // This is the reverse of init's order: the screen goes before the window it was opened from,
    // and both go before the folder holding their files.
    m_results.reset();
    m_main.reset();
    m_sink.reset();
    m_folder.reset();
}

SearchResultsDialog& SearchResultsDialogTest::open(const QString& typed) {
    // Any screen left by an earlier call is replaced here. The reference returned stays valid only
    // until the next call or cleanup.
    m_results = openResults(*m_main, typed);
    return *m_results;
}

void SearchResultsDialogTest::showsTheMatchesInTheirColumns() {
    // Under the default settings dh matches three rows: dhamma 1, dhamma 2 and dhāta.
    SearchResultsDialog& screen = open(u"dh"_s);
    QCOMPARE(screen.windowTitle(), u"Search Results"_s);
    QCOMPARE(control<QPushButton>(screen, u"cmdSaveWord"_s)->text(), u"&Save Word"_s);
    QCOMPARE(control<QPushButton>(screen, u"cmdInflect"_s)->text(), u"&Inflect"_s);
    QCOMPARE(control<QPushButton>(screen, u"cmdClose"_s)->text(), u"&Close"_s);
    QCOMPARE(control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount(), 3);
    // No row is selected on opening, yet Save Word is enabled. emptyResultDisablesTheActions shows
    // it disabled when there are no rows.
    QVERIFY(!screen.wordSelected());
    QVERIFY(control<QPushButton>(screen, u"cmdSaveWord"_s)->isEnabled());

    DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
    QAbstractItemModel* model = grid->model();
    QStringList headings;
    QStringList visible;
    // The model holds all twelve columns and the grid hides all but four, so the headings and the
    // visible headings are compared separately.
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        headings << heading;
        if (!grid->isColumnHidden(c)) {
            visible << heading;
        }
    }
    QCOMPARE(headings.join(u','), u"Pali,Defn,NoAccentSort,Grammar,Meaning,Source,InflectGroup,InflectInfo,"
                                  u"BaseWord,BaseDefn,FuncStem,Regular"_s);
    QCOMPARE(visible, (QStringList{u"Pali"_s, u"Defn"_s, u"Grammar"_s, u"Meaning"_s}));
    // Pali shown in Unicode, in the dictionary's order.
    QCOMPARE(model->index(0, 0).data().toString(), u"dhamma"_s);
    // Row 1, column 1 is the second dhamma's Defn. This checks that the two rows spelled alike
    // keep their stored order.
    QCOMPARE(model->index(1, 1).data().toInt(), 2);
    QCOMPARE(model->index(2, 0).data().toString(), u"dhāta"_s);

    // Close holds the focus; then the grid, Inflect and Save Word.
    QTRY_COMPARE(QApplication::focusWidget(), control<QPushButton>(screen, u"cmdClose"_s));
    QCOMPARE(control<QPushButton>(screen, u"cmdClose"_s)->nextInFocusChain(), grid);
    QWidget* next = grid->nextInFocusChain();
    // The walk stops at the first widget after the grid that can take focus. If anything focusable
    // sits between the grid and Inflect, the comparison below fails.
    while (next != control<QPushButton>(screen, u"cmdInflect"_s) && next->focusPolicy() == Qt::NoFocus) {
        next = next->nextInFocusChain();
    }
    QCOMPARE(next, control<QPushButton>(screen, u"cmdInflect"_s));
}

void SearchResultsDialogTest::emptyResultDisablesTheActions() {
    // Nothing in the dictionary contains zzz.
    SearchResultsDialog& screen = open(u"zzz"_s);
    QCOMPARE(control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount(), 0);
    QVERIFY(!control<QPushButton>(screen, u"cmdSaveWord"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(screen, u"cmdInflect"_s)->isEnabled());
    QCOMPARE(control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount(), 0);
    // An empty result opens the screen without any message.
    QVERIFY(m_sink->messages.isEmpty());
}

void SearchResultsDialogTest::searchSettingsShapeTheResult_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("ignoreAccents");
    QTest::addColumn<QString>("include");
    QTest::addColumn<QStringList>("expected");
    // This is the Include box's text that applies no class filter.
    const QString all = u"All words"_s;
    // Rows come back in stored order, and gantvā was added before gacchati.
    QTest::newRow("front") << u"ga"_s << u"optFront"_s << false << all
                           << QStringList{u"gantvā"_s, u"gacchati"_s};
    QTest::newRow("exact") << u"dhamma"_s << u"optExact"_s << false << all
                           << QStringList{u"dhamma"_s, u"dhamma"_s};
    QTest::newRow("end") << u"ti"_s << u"optEnd"_s << false << all << QStringList{u"gacchati"_s};
    QTest::newRow("anywhere") << u"kkh"_s << u"optAnywhere"_s << false << all << QStringList{u"bhikkhave"_s};
    // With accents used, aa is typed for ā. So dhaata finds dhāta and dhata finds nothing.
    QTest::newRow("accents used: aa is not a")
        << u"dhaata"_s << u"optExact"_s << false << all << QStringList{u"dhāta"_s};
    QTest::newRow("accents used: a is not aa")
        << u"dhata"_s << u"optExact"_s << false << all << QStringList{};
    // With accents ignored, both dhata and dhaata find dhāta.
    QTest::newRow("accents ignored") << u"dhata"_s << u"optExact"_s << true << all << QStringList{u"dhāta"_s};
    QTest::newRow("accents ignored, typed aa")
        << u"dhaata"_s << u"optExact"_s << true << all << QStringList{u"dhāta"_s};
    // Of the three dh entries, only dhāta is in group P. The two dhamma rows are N.
    QTest::newRow("class filter") << u"dh"_s << u"optFront"_s << false << u"Participles/Verbals"_s
                                  << QStringList{u"dhāta"_s};
    // The lower-case verbs still narrows the rows, and it keeps gantvā (group P) as well as
    // gacchati (group V).
    QTest::newRow("class typed in another case")
        << u"g"_s << u"optFront"_s << false << u"verbs"_s << QStringList{u"gantvā"_s, u"gacchati"_s};
    // An apostrophe in the typed text gives an empty result.
    QTest::newRow("apostrophe") << u"dha'"_s << u"optFront"_s << false << all << QStringList{};
    // "_" stands for one letter; ā is not a.
    QTest::newRow("wildcard in like")
        << u"d_a"_s << u"optFront"_s << false << all << QStringList{u"dhamma"_s, u"dhamma"_s};
    // In exact mode the text with % and _ matches only the entry spelled with them.
    QTest::newRow("percent plain in exact")
        << u"100%_sure"_s << u"optExact"_s << false << all << QStringList{u"100%_sure"_s};
    QTest::newRow("percent wildcard in exact is plain")
        << u"100%"_s << u"optExact"_s << false << all << QStringList{};
}

void SearchResultsDialogTest::searchSettingsShapeTheResult() {
    QFETCH(QString, typed);
    QFETCH(QString, option);
    QFETCH(bool, ignoreAccents);
    QFETCH(QString, include);
    QFETCH(QStringList, expected);
    // The settings are set on the main window before open. The rows show that they take effect
    // when the screen is opened.
    m_main->findChild<QRadioButton*>(option)->setChecked(true);
    (ignoreAccents ? control<QRadioButton>(*m_main, u"optIgnoreAccents"_s)
                   : control<QRadioButton>(*m_main, u"optUseAccents"_s))
        ->setChecked(true);
    // setEditText sets the box's text without choosing an item. That is how a class typed in
    // another case reaches the search.
    control<QComboBox>(*m_main, u"lstIncludeWords"_s)->setEditText(include);
    SearchResultsDialog& screen = open(typed);
    QStringList found;
    // Column 0 is Pali shown in Unicode, so it compares directly with the expected spellings.
    for (int row = 0; row < control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount(); ++row) {
        found << control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->index(row, 0).data().toString();
    }
    QCOMPARE(found, expected);
    QCOMPARE(control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount(), expected.size());
}

void SearchResultsDialogTest::selectingARowCopiesItsStoredValues() {
    SearchResultsDialog& screen = open(u"dh"_s);
    DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
    // By click: the second dhamma, whose Grammar and InflectInfo are null.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 4)).center());
    QVERIFY(screen.wordSelected());
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Defn].toInt(), 2);
    QVERIFY(screen.selectedEntry()[DictionaryEntry::Grammar].isNull());
    QVERIFY(screen.selectedEntry()[DictionaryEntry::InflectInfo].isNull());
    // Only bhikkhave has a BaseWord, so it is null here.
    QVERIFY(screen.selectedEntry()[DictionaryEntry::BaseWord].isNull());
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Meaning].toString(), u"a thing"_s);
    // By keyboard: the stored CSX+ value is copied, not the shown text.
    grid->setFocus();
    // Down from row 1 reaches row 2, dhāta.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Pali].toString(), fromDisplay(u"dhāta"_s));
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::InflectGroup].toString(), u"P"_s);
    // Another cell of the same row copies that row again.
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Pali].toString(), fromDisplay(u"dhāta"_s));
    // Up goes back to row 1, the second dhamma with Defn 2.
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Defn].toInt(), 2);
}

void SearchResultsDialogTest::saveWordNeedsASelectionThenAddsTheEntry() {
    // Under the default settings dhaa matches only dhāta, because aa stands for ā.
    SearchResultsDialog& screen = open(u"dhaa"_s);
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
    // With nothing selected, Save Word gives a message and the saved list stays empty.
    QCOMPARE(m_sink->messages, (Messages{{texts::kSelectWordToSave, texts::kWhatWord}}));
    QCOMPARE(control<TableModel>(*m_main, u"adoSaved"_s)->rowCount(), 0);

    m_sink->messages.clear();
    DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
    // The confirmation gives the word in typing codes.
    QCOMPARE(m_sink->messages, (Messages{{u"dhaata added"_s, u"Word added"_s}}));
    QCOMPARE(m_main->savedWords().model().rowCount(), 1);
    // IDs start at 1 in an empty list. The next save below gets 2.
    QCOMPARE(m_main->savedWords().model().value(0, u"SavedWordID"_s).toInt(), 1);
    QCOMPARE(m_main->savedWords().model().value(0, u"Pali"_s).toString(), fromDisplay(u"dhāta"_s));
    // The missing BaseWord is saved as null.
    QVERIFY(m_main->savedWords().model().value(0, u"BaseWord"_s).isNull());
    // The screen keeps its selection; a second save adds a second row.
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
    QCOMPARE(control<TableModel>(*m_main, u"adoSaved"_s)->rowCount(), 2);
    QCOMPARE(control<TableModel>(*m_main, u"adoSaved"_s)->value(1, u"SavedWordID"_s).toInt(), 2);
}

void SearchResultsDialogTest::inflectAnswersEachWordClass_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<Messages>("expected");
    // A null string means no modal screen opens for that row.
    const QString none;
    // The fixture has no roles: the declension screen says so as it loads.
    QTest::newRow("noun opens its screen")
        << u"dhamma"_s << 0 << u"frmInflectNoun"_s
        << Messages{{u"Sorry coding problem with this one: masc.a"_s, texts::kSorry}};
    // Row 1 is dhamma 2, which has no InflectInfo.
    QTest::newRow("noun without code")
        << u"dhamma"_s << 1 << none << Messages{{texts::kNoInformation, texts::kIndeterminateNoun}};
    // gantv matches only gantvā, a gerund. It gets a message and no screen.
    QTest::newRow("gerund") << u"gantv"_s << 0 << none
                            << Messages{{texts::kNotInflectedParticiples, texts::kIndeclinableParticiples}};
    // A verb opens its screen with no message.
    QTest::newRow("verb opens its screen") << u"gacch"_s << 0 << u"frmInflectVerb"_s << Messages{};
    QTest::newRow("adverb") << u"idha"_s << 0 << none << Messages{{texts::kAdverb, texts::kIndeclinable}};
    QTest::newRow("reference") << u"bhikkhave"_s << 0 << none
                               << Messages{{u"This word is one of the forms of bhikkhu. Please see it."_s,
                                            texts::kIndeclinable}};
    // 100 finds 100%_sure, whose group x gives the coding-error text followed by the group.
    QTest::newRow("unknown class") << u"100"_s << 0 << none
                                   << Messages{{texts::kCodingError + u"x"_s, texts::kSorry}};
}

void SearchResultsDialogTest::inflectAnswersEachWordClass() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    QFETCH(QString, opens);
    QFETCH(Messages, expected);
    SearchResultsDialog& screen = open(typed);
    // Inflect with nothing selected gives a message and opens nothing. The same check runs for
    // every row.
    QTest::mouseClick(control<QPushButton>(screen, u"cmdInflect"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kSelectWordFirst, texts::kTryAgain}}));
    m_sink->messages.clear();
    DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, 0)).center());
    // A screen that Inflect opens is noted and closed from inside its own event loop.
    QString opened;
    {
        const ModalAction noteScreen =
            whenModalOpens<QWidget>([&](QWidget& modal) { opened = modal.objectName(); });
        QTest::mouseClick(control<QPushButton>(screen, u"cmdInflect"_s), Qt::LeftButton);
    } // never left to fire in a later case
    // If no modal opened, opened stays empty, which matches the null opens of the message-only
    // rows.
    QCOMPARE(opened, opens);
    QCOMPARE(m_sink->messages, expected);
}

// Frequency… needs a selected entry, and opens the map for the entries Inflect opens a screen for;
// for the others it says why, as Inflect does.
void SearchResultsDialogTest::frequencyOpensWhereInflectWould() {
    const struct {
        QString typed;
        QString opens;
        Messages expected;
    } cases[] = {
        {u"dhamma"_s, u"frmFrequency"_s, {}},
        {u"gacch"_s, u"frmFrequency"_s, {}},
        {u"idha"_s, QString(), {{texts::kAdverb, texts::kIndeclinable}}},
    };
    for (const auto& c : cases) {
        // Each case opens a new screen through open, which replaces the screen of the case before.
        SearchResultsDialog& screen = open(c.typed);
        m_sink->messages.clear();
        QTest::mouseClick(control<QPushButton>(screen, u"cmdFrequency"_s), Qt::LeftButton);
        // With nothing selected, Frequency gives the same message as Inflect.
        QCOMPARE(m_sink->messages, (Messages{{texts::kSelectWordFirst, texts::kTryAgain}}));
        m_sink->messages.clear();
        DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 0)).center());
        QString opened;
        {
            const ModalAction noteScreen =
                whenModalOpens<QWidget>([&](QWidget& modal) { opened = modal.objectName(); });
            QTest::mouseClick(control<QPushButton>(screen, u"cmdFrequency"_s), Qt::LeftButton);
        }
        QCOMPARE(opened, c.opens);
        QCOMPARE(m_sink->messages, c.expected);
    }
}

// A row's default action is Inflect: a double click on it, or Enter on the current row, opens the
// screen Inflect opens (or says what Inflect says), for that row.
void SearchResultsDialogTest::enterOrADoubleClickOnARowInflectsIt() {
    const struct {
        QString typed;
        int row;
        bool enter; // else a double click
        QString opens;
        Messages expected;
    } cases[] = {
        // Row 1, not the first: dhamma 2 has no code.
        {u"dhamma"_s, 1, true, QString(), {{texts::kNoInformation, texts::kIndeterminateNoun}}},
        {u"dhamma"_s,
         0,
         false,
         u"frmInflectNoun"_s,
         {{u"Sorry coding problem with this one: masc.a"_s, texts::kSorry}}},
        {u"gacch"_s, 0, false, u"frmInflectVerb"_s, {}},
        {u"idha"_s, 0, true, QString(), {{texts::kAdverb, texts::kIndeclinable}}},
    };
    for (const auto& c : cases) {
        SearchResultsDialog& screen = open(c.typed);
        m_sink->messages.clear();
        DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
        // The click point is taken from the row's rectangle in the grid's viewport, before
        // anything is clicked.
        const QPoint at = grid->visualRect(grid->model()->index(c.row, 0)).center();
        QString opened;
        {
            const ModalAction noteScreen =
                whenModalOpens<QWidget>([&](QWidget& modal) { opened = modal.objectName(); });
            if (c.enter) {
                grid->setFocus();
                // setCurrentIndex makes this row current without a click, so Enter acts on the row
                // each case names.
                grid->setCurrentIndex(grid->model()->index(c.row, 0));
                QTest::keyClick(grid, Qt::Key_Return);
            } else {
                // A single click comes before the double click, as it does when the user
                // double-clicks.
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
                QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            }
        }
        QCOMPARE(opened, c.opens);
        QCOMPARE(m_sink->messages, c.expected);
    }
}

void SearchResultsDialogTest::searchFromTheMainWindowOpensTheScreen() {
    m_main->show();
    QTest::keyClicks(control<PaliLineEdit>(*m_main, u"txtSearchString"_s), u"idha"_s);
    bool checked = false;
    // The screen Search opens is modal. This handler runs inside its event loop and closes it,
    // which is what lets the click on cmdSearch return.
    const ModalAction results = whenModalOpens<SearchResultsDialog>([&](SearchResultsDialog& screen) {
        checked = screen.parentWidget() == m_main.get() && screen.isModal() &&
                  control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount() == 1;
        // Choose the row by keyboard from the focused Close button: Tab moves into the grid.
        QTest::keyClick(control<QPushButton>(screen, u"cmdClose"_s), Qt::Key_Tab);
        // With one row, Down and then Up both end on idha, leaving it selected by keyboard.
        QTest::keyClick(control<DataGrid>(screen, u"dgdSearchResults"_s), Qt::Key_Down);
        QTest::keyClick(control<DataGrid>(screen, u"dgdSearchResults"_s), Qt::Key_Up);
        QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(screen, u"cmdClose"_s), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(*m_main, u"cmdSearch"_s), Qt::LeftButton);
    // checked stays false if the handler never ran, so a search that opened no screen fails here.
    QVERIFY(checked);
    // After Close, no modal widget is left active.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_sink->messages, (Messages{{u"idha added"_s, u"Word added"_s}}));
    QCOMPARE(control<TableModel>(*m_main, u"adoSaved"_s)->rowCount(), 1);
}

// An error inside a button's slot stops at the slot: it is reported through the message seam, with
// the file named, and never travels into Qt's event loop.
void SearchResultsDialogTest::databaseErrorInAnActionIsReportedNotThrown() {
    SearchResultsDialog& screen = open(u"dhaa"_s);
    DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    // With the ancillary file removed, the save fails inside the button's slot.
    QVERIFY(QFile::remove(m_folder->filePath(kAncillaryFile)));
    bool escaped = false;
    // The try around the click catches anything thrown out of the slot through the event dispatch.
    try {
        QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
    } catch (...) {
        escaped = true;
    }
    QVERIFY(!escaped);
    QCOMPARE(m_sink->messages.size(), 1);
    QVERIFY2(m_sink->messages[0].text.contains(u"Kelvara cannot open Ancillary.mdb"_s),
             qPrintable(m_sink->messages[0].text));
    QCOMPARE(m_sink->messages[0].title, u"Kelvara"_s);
    QVERIFY(!QFile::exists(m_folder->filePath(kAncillaryFile))); // not created empty
}

// Ancillary.mdb on a read-only file system: Save Word is refused with the plain message and the
// program goes on (nothing reaches the reporting path that ends it); searching still works. Root
// writes to any file whatever its permissions, so the folder is mounted read-only over itself;
// skipped where mounting is not allowed.
void SearchResultsDialogTest::saveWordOnAReadOnlyListIsRefusedAndTheProgramGoesOn() {
    const QString folder = m_folder->path();
    // unmount is called below before any comparison, because a failed QCOMPARE returns at once and
    // would leave the folder read-only.
    ReadOnlyMount readOnly(folder);
    if (!readOnly.mounted()) {
        QSKIP("cannot mount a read-only folder here");
    }
    int fatal = 0;
    // Every exception that reaches the reporter is counted. The previous reporter is put back
    // before any check can return early.
    ErrorReporter previous = installErrorReporter([&](const std::exception&) { ++fatal; });
    SearchResultsDialog& screen = open(u"dhaa"_s);
    DataGrid* grid = control<DataGrid>(screen, u"dgdSearchResults"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, 0)).center());
    m_sink->messages.clear();
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
    // The messages are copied before the second search, so nothing it says is mixed in.
    const Messages said = m_sink->messages;
    // This second screen is a temporary, destroyed at the end of the statement. Its two dhamma
    // rows show that reading still works after the refused save.
    const int rowsAfter = openResults(*m_main, u"dhamma"_s)->findChild<DataGrid*>()->model()->rowCount();
    installErrorReporter(std::move(previous));
    readOnly.unmount();
    QCOMPARE(fatal, 0);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said[0].text.startsWith(
                 u"Kelvara cannot write to Ancillary.mdb: the disk that holds it is read-only."_s),
             qPrintable(said[0].text));
    QCOMPARE(rowsAfter, 2);
}

// QTEST_MAIN builds the application object the widgets need and runs each private slot as a test,
// with init and cleanup around each one.
QTEST_MAIN(SearchResultsDialogTest)
#include "SearchResultsDialogTest.moc"
