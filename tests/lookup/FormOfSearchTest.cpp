// The fifth search type over the shipped sample data: the option on the main window, the results
// screen's "Form of" column and its line for an empty result, and Inflect opening the declension or
// conjugation screen with the searched form selected.
#include "inflection/ConjugationDialog.h"
#include "inflection/DeclensionDialog.h"
#include "lookup/LookupTexts.h"
#include "lookup/SearchResultsDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowTexts.h"
#include "pali/PaliText.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/ResultsScreen.h"
#include "support/SampleData.h"
#include "support/TemporarySettings.h"
#include "widgets/DataGrid.h"
#include "widgets/OneLineList.h"
#include "widgets/PaliLineEdit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

// Qt Test fixture in which every test gets its own sample-data folder, message recorder, main
// window and results screen, created in init and dropped in cleanup; only the temporary settings
// live across the whole run.
class FormOfSearchTest : public QObject {
    Q_OBJECT
private slots:
    // The screen keeps its size and widths when it closes: in a temporary folder here.
    void initTestCase() { m_settings = std::make_unique<TemporarySettings>(); }
    void init();
    void cleanup();

    void fifthOptionHasAFreeAccessKey();
    void nounFormListsItsEntriesWithTheirPlaces();
    void inflectSelectsTheSearchedNounForm();
    void inflectSelectsTheSearchedVerbForm();
    void nothingFoundIsSaidAboveTheGrid();

private:
    // Made once in initTestCase and never reset in cleanup, so the results screen's saved size and
    // widths from one test are still there for the next.
    std::unique_ptr<TemporarySettings> m_settings;
    // Opens the results screen for `typed` from the main window and keeps it in m_results, so a
    // second call replaces, and destroys, the screen from the first.
    SearchResultsDialog& open(const QString& typed);
    // The row of the result whose Pali (Unicode) and Defn are given; -1 when there is none.
    int rowOf(const QString& unicodePali, int defn) const;
    // The row number and the Pali column number come from the grid's source model but are used on
    // the grid's own model, so the two must list rows and columns in the same order.
    void selectRow(int row);

    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_main;
    // The screen opened last; it is reset first in cleanup because it was opened from m_main.
    std::unique_ptr<SearchResultsDialog> m_results;
};

// Sample files are built in a fresh folder before the main window is given them, and the recorder
// exists before the window so the messages later compared against m_sink are caught; checking
// optInflected puts every test on the fifth search type.
void FormOfSearchTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    buildSampleData(m_folder->path());
    m_sink = std::make_unique<RecordingMessageSink>();
    m_main = std::make_unique<MainWindow>(m_folder->files());
    control<QRadioButton>(*m_main, u"optInflected"_s)->setChecked(true);
}

// Destroyed in the reverse of creation: the results screen before the window it came from, the
// recorder after the window, and the folder last so its files outlive everything that reads them.
void FormOfSearchTest::cleanup() {
    m_results.reset();
    m_main.reset();
    m_sink.reset();
    m_folder.reset();
}

SearchResultsDialog& FormOfSearchTest::open(const QString& typed) {
    m_results = openResults(*m_main, typed);
    return *m_results;
}

// Scans the source model rather than the view, so hidden columns and grid order do not matter;
// callers pass Unicode and fromDisplay converts it to the stored form before comparing. The first
// row matching both Pali and Defn is returned.
int FormOfSearchTest::rowOf(const QString& unicodePali, int defn) const {
    const TableModel* model = control<DataGrid>(*m_results, u"dgdSearchResults"_s)->source();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->value(row, u"Pali"_s).toString() == fromDisplay(unicodePali) &&
            model->value(row, u"Defn"_s).toInt() == defn) {
            return row;
        }
    }
    return -1;
}

// Clicks the centre of the row's Pali cell, so the selection goes through the grid's own mouse
// handling as a user's would.
void FormOfSearchTest::selectRow(int row) {
    DataGrid* grid = control<DataGrid>(*m_results, u"dgdSearchResults"_s);
    const int pali = grid->source()->columnIndex(u"Pali"_s);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, pali)).center());
}

// The new option must sit in the fraSearchType frame, and its access key must not clash with any
// other button or frame caption in the main window.
void FormOfSearchTest::fifthOptionHasAFreeAccessKey() {
    QRadioButton* option = control<QRadioButton>(*m_main, u"optInflected"_s);
    QCOMPARE(option->text(), texts::kOptInflected);
    QCOMPARE(option->parentWidget()->objectName(), u"fraSearchType"_s);
    // Every access key of the window's buttons and frames, the new one included, is used once.
    QStringList keys;
    // Adds the letter after the first '&', lower-cased: "&Close" adds "c". A caption with no '&',
    // or ending in one, adds nothing; "a&&b" would add "&".
    const auto keyOf = [&keys](const QString& caption) {
        const qsizetype amp = caption.indexOf(u'&');
        if (amp >= 0 && amp + 1 < caption.size()) {
            keys.append(caption.mid(amp + 1, 1).toLower());
        }
    };
    for (const QAbstractButton* button : m_main->findChildren<QAbstractButton*>()) {
        keyOf(button->text());
    }
    for (const QGroupBox* frame : m_main->findChildren<QGroupBox*>()) {
        keyOf(frame->title());
    }
    // The key "w" must be among the ones found.
    QVERIFY(keys.contains(u"w"_s));
    // Counting each key against the whole list fails on the first letter used twice and names it
    // in the message.
    for (const QString& key : keys) {
        QVERIFY2(keys.count(key) == 1, qPrintable(u"access key used twice: "_s + key));
    }
}

void FormOfSearchTest::nounFormListsItsEntriesWithTheirPlaces() {
    SearchResultsDialog& screen = open(u"buddhassa"_s);
    const QAbstractItemModel* model = control<DataGrid>(screen, u"dgdSearchResults"_s)->model();
    QStringList visible;
    // Only unhidden columns are collected, in model order, so the comparison fixes both which
    // columns show and that Form of comes first.
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!control<DataGrid>(screen, u"dgdSearchResults"_s)->isColumnHidden(c)) {
            visible << model->headerData(c, Qt::Horizontal).toString();
        }
    }
    QCOMPARE(visible, (QStringList{u"Form of"_s, u"Pali"_s, u"Defn"_s, u"Grammar"_s, u"Meaning"_s}));
    QCOMPARE(control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount(), 2);
    QVERIFY(control<QPushButton>(screen, u"cmdInflect"_s)->isEnabled());
    QVERIFY(!control<QLabel>(screen, u"lblNothingFound"_s)->isVisible());
    // The sample dictionary has no forms of the texts: the screen says so, and deinflects.
    QCOMPARE(m_sink->messages, (Messages{{texts::kAttestedUnavailable, texts::kAttestedUnavailableTitle}}));
    // buddhassa matches two entries of buddha: Defn 2, the noun, and Defn 1, the participle; both
    // must be present before their Form of text is read.
    const int noun = rowOf(u"buddha"_s, 2);
    const int participle = rowOf(u"buddha"_s, 1);
    QVERIFY(noun >= 0 && participle >= 0);
    // Column 0 of the grid's model is the Form of column; places are joined with "; ", the
    // participle adding its neuter places after the masculine ones.
    QCOMPARE(model->index(noun, 0).data().toString(), u"Masculine Dat. Sg; Masculine Gen. Sg"_s);
    QCOMPARE(model->index(participle, 0).data().toString(),
             u"Masculine Dat. Sg; Masculine Gen. Sg; Neuter Dat. Sg; Neuter Gen. Sg"_s);
}

void FormOfSearchTest::inflectSelectsTheSearchedNounForm() {
    open(u"buddhaaya"_s); // typed: "aa" gives ā
    selectRow(rowOf(u"buddha"_s, 2));
    QCOMPARE(m_results->selectedEntry()[DictionaryEntry::Defn].toInt(), 2);
    // -2 means "never set", apart from -1 and any real list index, so a screen that never opened
    // or showed no selection fails the comparisons below.
    int selectedList = -2;
    QString selectedForm;
    int shownRow = -2;
    bool otherListsClear = true;
    {
        // Runs when the declension screen opens modally; it records the list with a selection and
        // the form at that row. If a second list also has a selection, selectedList is no longer
        // -2 and otherListsClear turns false.
        const ModalAction check = whenModalOpens<DeclensionDialog>([&](DeclensionDialog& screen) {
            for (int list = 0; list < kDeclinedListCount; ++list) {
                const auto* box = control<OneLineList>(screen, u"lstDeclined%1"_s.arg(list));
                if (box->selectedItems().isEmpty()) {
                    continue;
                }
                otherListsClear = otherListsClear && selectedList == -2;
                selectedList = list;
                shownRow = box->row(box->selectedItems().first());
                selectedForm = box->formAt(shownRow);
            }
        });
        // The click opens the screen modally and returns only after the action has run; the
        // enclosing block ends the ModalAction before the values are compared.
        QTest::mouseClick(control<QPushButton>(*m_results, u"cmdInflect"_s), Qt::LeftButton);
        QVERIFY(check.ran());
    }
    // The first place: masculine dative singular.
    QCOMPARE(selectedList, 4);
    QCOMPARE(selectedForm, fromDisplay(u"buddh\u0101ya"_s));
    // The list shows the engine's selection (the dative's second form, after buddhassa, which the
    // Canon has more often).
    QCOMPARE(shownRow, 1);
    QVERIFY(otherListsClear);
}

void FormOfSearchTest::inflectSelectsTheSearchedVerbForm() {
    open(u"gacchanti"_s);
    const int row = rowOf(u"gacchati"_s, 1);
    QVERIFY(row >= 0);
    QCOMPARE(control<DataGrid>(*m_results, u"dgdSearchResults"_s)->model()->index(row, 0).data().toString(),
             u"Active Present, 3rd person Plural"_s);
    selectRow(row);
    int person = -2;
    QString form;
    int shownRow = -2;
    QString tooltip;
    {
        const ModalAction check = whenModalOpens<ConjugationDialog>([&](ConjugationDialog& screen) {
            // Unlike the noun test, a later list with a selection simply overwrites an earlier
            // one, so only the last selected person is kept.
            for (int list = 0; list < kPersonCount; ++list) {
                const auto* box = control<OneLineList>(screen, u"lstConjugated%1"_s.arg(list));
                if (!box->selectedItems().isEmpty()) {
                    person = list;
                    form = box->formAt(box->row(box->selectedItems().first()));
                }
            }
            // lstConjugated1 is read whichever list held the selection; with person 1 holding
            // gacchanti, its current row is 0.
            shownRow = control<OneLineList>(screen, u"lstConjugated1"_s)->currentRow();
            // The screen opened at the form's place shows the Canon counts too.
            tooltip = control<OneLineList>(screen, u"lstConjugated1"_s)->toolTip();
        });
        QTest::mouseClick(control<QPushButton>(*m_results, u"cmdInflect"_s), Qt::LeftButton);
        QVERIFY(check.ran());
    }
    QCOMPARE(person, 1);
    QCOMPARE(form, u"gacchanti"_s);
    QCOMPARE(shownRow, 0);
    // The tooltip must start with the form and an em dash and mention the Canon; the whole text is
    // printed on failure.
    QVERIFY2(tooltip.startsWith(u"gacchanti \u2014 "_s) && tooltip.contains(u" in the Canon"_s),
             qPrintable(tooltip));
}

// An inflected-form search with no match shows the label and disables Inflect and Save Word, since
// no row can be chosen.
void FormOfSearchTest::nothingFoundIsSaidAboveTheGrid() {
    SearchResultsDialog& screen = open(u"xyzassa"_s);
    QCOMPARE(control<DataGrid>(screen, u"dgdSearchResults"_s)->model()->rowCount(), 0);
    QVERIFY(control<QLabel>(screen, u"lblNothingFound"_s)->isVisible());
    QCOMPARE(control<QLabel>(screen, u"lblNothingFound"_s)->text(), texts::kNoEntryForForm);
    QVERIFY(!control<QPushButton>(screen, u"cmdInflect"_s)->isEnabled());
    QVERIFY(!control<QPushButton>(screen, u"cmdSaveWord"_s)->isEnabled());
    // The statement searches keep their silent empty grid.
    control<QRadioButton>(*m_main, u"optExact"_s)->setChecked(true);
    SearchResultsDialog& exact = open(u"xyzassa"_s);
    QCOMPARE(control<DataGrid>(exact, u"dgdSearchResults"_s)->model()->rowCount(), 0);
    QVERIFY(!control<QLabel>(exact, u"lblNothingFound"_s)->isVisible());
}

QTEST_MAIN(FormOfSearchTest)
#include "FormOfSearchTest.moc"
