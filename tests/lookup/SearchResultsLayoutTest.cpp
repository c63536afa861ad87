// The results screen's order and layout: a click on a heading sorts the rows (Pali in Pali
// alphabetical order, numbers by value), the row the user sees selected is the one every action
// takes, and the window's size and the column widths the user set are kept for the next screen.
#include "inflection/InflectTexts.h"
#include "lookup/SearchResultsDialog.h"
#include "mainwindow/MainWindow.h"
#include "pali/PaliText.h"
#include "saved/SavedWordList.h"
#include "storage/Schema.h"
#include "support/Controls.h"
#include "support/EntryBuilders.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/ResultsScreen.h"
#include "support/TemporarySettings.h"
#include "widgets/DataGrid.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

DictionaryEntry entry(const QString& unicodePali, int defn, const QString& group, const QVariant& info) {
    return dictionaryEntry({.pali = pali(unicodePali),
                            .defn = defn,
                            .grammar = u"masc"_s,
                            .meaning = pali(unicodePali + u" meaning"_s),
                            .source = u"Sample"_s,
                            .group = group,
                            .info = info,
                            .regular = u"Y"_s});
}

// Stored in an order that is neither Pali nor code-point order; every Pali holds an "a".
const QStringList kStoredOrder{u"ṭhāna"_s, u"kusala"_s, u"dāna"_s,  u"abhaya"_s, u"khanti"_s,
                               u"ñāṇa"_s,  u"dāna"_s,   u"jhāna"_s, u"ānanda"_s, u"dāna"_s};
// The same in Pali alphabetical order: a ā … k kh … j jh ñ ṭ ṭh ḍ … d; code-point order would put
// dāna second and ānanda after ñāṇa, and kh before ku.
const QStringList kPaliOrder{u"abhaya"_s, u"ānanda"_s, u"kusala"_s, u"khanti"_s, u"jhāna"_s,
                             u"ñāṇa"_s,   u"ṭhāna"_s,  u"dāna"_s,   u"dāna"_s,   u"dāna"_s};

QStringList reversed(QStringList list) {
    std::reverse(list.begin(), list.end());
    return list;
}

} // namespace

class SearchResultsLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensInTheStoredOrderWithNoSortIndicator();
    void aHeadingClickSortsAndASecondReverses_data();
    void aHeadingClickSortsAndASecondReverses();
    void theRowSeenSelectedIsTheOneActedOn();
    void aSelectionMadeBeforeSortingFollowsItsRow();
    void theSearchByMeaningSortsAndSelectsAlike();
    void firstOpenLooksAsBefore();
    void sizeAndSetWidthsComeBackInANewScreen();
    void aKeptSizeLargerThanTheScreenIsCutToIt();

private:
    SearchResultsDialog& open();
    DataGrid* grid() const { return control<DataGrid>(*m_results, u"dgdSearchResults"_s); }
    int columnOf(const QString& heading) const;
    void clickHeading(const QString& heading);
    // The shown rows' values of one column, display text.
    QStringList shown(const QString& heading) const;

    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SearchResultsDialog> m_results;
};

void SearchResultsLayoutTest::initTestCase() {
    m_settings = std::make_unique<TemporarySettings>();
}

void SearchResultsLayoutTest::init() {
    QSettings().clear();
    m_folder = std::make_unique<FixtureFolder>();
    m_folder->createAncillary();
    QVector<DictionaryEntry> entries;
    for (int i = 0; i < kStoredOrder.size(); ++i) {
        // dāna comes as Defn 10, 2 and 1, so that Defn sorts differently as numbers and as text;
        // ṭhāna is an adverb and the others nouns without a code, so Inflect tells them apart.
        const int defn = kStoredOrder[i] == u"dāna"_s ? QList<int>{10, 2, 1}[i / 4] : 1;
        const bool adverb = kStoredOrder[i] == u"ṭhāna"_s;
        entries.append(
            entry(kStoredOrder[i], defn, adverb ? u"I"_s : u"N"_s, adverb ? QVariant(u"adv"_s) : QVariant()));
    }
    m_folder->createDictionary(entries);
    m_sink = std::make_unique<RecordingMessageSink>();
    m_main = std::make_unique<MainWindow>(m_folder->files());
}

void SearchResultsLayoutTest::cleanup() {
    m_results.reset();
    m_main.reset();
    m_sink.reset();
    m_folder.reset();
}

SearchResultsDialog& SearchResultsLayoutTest::open() {
    control<QRadioButton>(*m_main, u"optAnywhere"_s)->setChecked(true);
    m_results = openResults(*m_main, u"a"_s);
    return *m_results;
}

int SearchResultsLayoutTest::columnOf(const QString& heading) const {
    const QAbstractItemModel* model = grid()->model();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (model->headerData(c, Qt::Horizontal).toString() == heading) {
            return c;
        }
    }
    qFatal("no column %s", qPrintable(heading));
}

void SearchResultsLayoutTest::clickHeading(const QString& heading) {
    QHeaderView* header = grid()->horizontalHeader();
    const int column = columnOf(heading);
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

QStringList SearchResultsLayoutTest::shown(const QString& heading) const {
    const QAbstractItemModel* model = grid()->model();
    const int column = columnOf(heading);
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row) {
        values << model->index(row, column).data().toString();
    }
    return values;
}

void SearchResultsLayoutTest::opensInTheStoredOrderWithNoSortIndicator() {
    open();
    QCOMPARE(shown(u"Pali"_s), kStoredOrder);
    QCOMPARE(grid()->horizontalHeader()->sortIndicatorSection(), -1);
}

void SearchResultsLayoutTest::aHeadingClickSortsAndASecondReverses_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("Pali in Pali alphabetical order") << u"Pali"_s << kPaliOrder;
    // 1 2 10, not 1 10 2.
    QTest::newRow("Defn by value") << u"Defn"_s << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"1"_s,
                                                               u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"10"_s};
}

void SearchResultsLayoutTest::aHeadingClickSortsAndASecondReverses() {
    QFETCH(QString, heading);
    QFETCH(QStringList, ascending);
    open();
    clickHeading(heading);
    QCOMPARE(shown(heading), ascending);
    QCOMPARE(grid()->horizontalHeader()->sortIndicatorSection(), columnOf(heading));
    QCOMPARE(grid()->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    clickHeading(heading);
    QCOMPARE(shown(heading), reversed(ascending));
    QCOMPARE(grid()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeading(heading);
    QCOMPARE(shown(heading), ascending);
}

// After a sort the row clicked, the row reached by the keyboard and the row Enter runs on are the
// entries shown there, not the entries at those places of the original order.
void SearchResultsLayoutTest::theRowSeenSelectedIsTheOneActedOn() {
    SearchResultsDialog& screen = open();
    clickHeading(u"Pali"_s);
    clickHeading(u"Pali"_s); // descending: dāna ×3, ṭhāna, ñāṇa, …
    clickResultRow(screen, 3);
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Pali].toString(), pali(u"ṭhāna"_s));
    m_sink->messages.clear();
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages.size(), 1);
    QCOMPARE(m_main->savedWords().model().value(0, u"Pali"_s).toString(), pali(u"ṭhāna"_s));
    QCOMPARE(m_main->savedWords().model().value(0, u"Meaning"_s).toString(), pali(u"ṭhāna meaning"_s));

    // The keyboard moves through the shown order.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Down);
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Pali].toString(), pali(u"ñāṇa"_s));
    // The first three rows are the dāna entries, Defn 1, 2 and 10 in some order: each its own.
    QList<int> defns;
    for (int row = 0; row < 3; ++row) {
        clickResultRow(screen, row);
        QCOMPARE(screen.selectedEntry()[DictionaryEntry::Pali].toString(), pali(u"dāna"_s));
        QCOMPARE(screen.selectedEntry()[DictionaryEntry::Defn].toString(), shown(u"Defn"_s)[row]);
        defns << screen.selectedEntry()[DictionaryEntry::Defn].toInt();
    }
    std::sort(defns.begin(), defns.end());
    QCOMPARE(defns, (QList<int>{1, 2, 10}));

    // Enter runs Inflect on the shown row: ṭhāna is an adverb, where the model's fourth row
    // (abhaya) is a noun without a code.
    m_sink->messages.clear();
    grid()->setCurrentIndex(grid()->model()->index(3, 0));
    QTest::keyClick(grid(), Qt::Key_Return);
    QCOMPARE(m_sink->messages, (Messages{{texts::kAdverb, texts::kIndeclinable}}));
}

void SearchResultsLayoutTest::aSelectionMadeBeforeSortingFollowsItsRow() {
    SearchResultsDialog& screen = open();
    clickResultRow(screen, 1); // kusala
    clickHeading(u"Pali"_s);
    QCOMPARE(grid()->currentIndex().row(), kPaliOrder.indexOf(u"kusala"_s));
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Pali].toString(), pali(u"kusala"_s));
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
    QCOMPARE(m_main->savedWords().model().value(0, u"Pali"_s).toString(), pali(u"kusala"_s));

    // A caller holding the model's own index (row 3: abhaya) reaches the row where it is shown.
    grid()->setCurrentIndex(grid()->source()->index(3, 0));
    QCOMPARE(grid()->currentIndex().row(), kPaliOrder.indexOf(u"abhaya"_s));
    QCOMPARE(screen.selectedEntry()[DictionaryEntry::Pali].toString(), pali(u"abhaya"_s));
}

// The search by meaning's rows are read a page at a time; sorted, they are acted on alike.
void SearchResultsLayoutTest::theSearchByMeaningSortsAndSelectsAlike() {
    createMeaningIndex(m_folder->files().dictionary());
    control<QRadioButton>(*m_main, u"optMeaning"_s)->setChecked(true);
    m_results = openResults(*m_main, u"meaning"_s);
    // Every meaning is "<pali> meaning": the same place, no counts, so the stored order.
    QCOMPARE(shown(u"Pali"_s), kStoredOrder);
    clickHeading(u"Pali"_s);
    QCOMPARE(shown(u"Pali"_s), kPaliOrder);
    clickResultRow(*m_results, 6);
    QCOMPARE(m_results->selectedEntry()[DictionaryEntry::Pali].toString(), pali(u"ṭhāna"_s));
    QCOMPARE(m_results->selectedEntry()[DictionaryEntry::InflectInfo].toString(), u"adv"_s);
}

// With nothing kept, the screen has its fixed size and each column its share of the width; a
// screen closed without the user setting a width keeps none for the next.
void SearchResultsLayoutTest::firstOpenLooksAsBefore() {
    for (int pass = 0; pass < 2; ++pass) {
        SearchResultsDialog& screen = open();
        if (pass == 0) {
            QCOMPARE(screen.size(), QSize(900, 520));
        }
        const int width = grid()->viewport()->width();
        QCOMPARE(grid()->columnWidth(columnOf(u"Pali"_s)), static_cast<int>(width * 0.16));
        QCOMPARE(grid()->columnWidth(columnOf(u"Grammar"_s)), static_cast<int>(width * 0.16));
        QTest::mouseClick(control<QPushButton>(screen, u"cmdClose"_s), Qt::LeftButton);
        QVERIFY(QSettings().value(u"SearchResults/columnWidths"_s).toMap().isEmpty());
    }
}

void SearchResultsLayoutTest::sizeAndSetWidthsComeBackInANewScreen() {
    {
        SearchResultsDialog& screen = open();
        screen.resize(700, 450);
        // As a drag of the heading's edge does.
        grid()->horizontalHeader()->resizeSection(columnOf(u"Pali"_s), 183);
        grid()->horizontalHeader()->resizeSection(columnOf(u"Defn"_s), 57);
        QTest::mouseClick(control<QPushButton>(screen, u"cmdClose"_s), Qt::LeftButton);
    }
    // Kept in the temporary settings, not the user's.
    QVERIFY(QSettings().fileName().startsWith(m_settings->path()));
    QVERIFY(QFile::exists(QSettings().fileName()));

    SearchResultsDialog& screen = open();
    QCOMPARE(screen.size(), QSize(700, 450));
    QCOMPARE(grid()->columnWidth(columnOf(u"Pali"_s)), 183);
    QCOMPARE(grid()->columnWidth(columnOf(u"Defn"_s)), 57);
    // Grammar was never set: its share of this width. Meaning takes the rest.
    const int width = grid()->viewport()->width();
    QCOMPARE(grid()->columnWidth(columnOf(u"Grammar"_s)), static_cast<int>(width * 0.16));
    QCOMPARE(grid()->columnWidth(columnOf(u"Meaning"_s)), width - 183 - 57 - static_cast<int>(width * 0.16));
    // Widening the window gives the kept columns nothing more.
    screen.resize(820, 450);
    QCOMPARE(grid()->columnWidth(columnOf(u"Pali"_s)), 183);
}

void SearchResultsLayoutTest::aKeptSizeLargerThanTheScreenIsCutToIt() {
    QSettings().setValue(u"SearchResults/size"_s, QSize(5000, 4000));
    SearchResultsDialog& screen = open();
    const QSize free = screen.screen()->availableGeometry().size();
    QVERIFY2(free.width() < 5000 && free.height() < 4000, "the test screen is larger than the kept size");
    QCOMPARE(screen.size(), free);
}

QTEST_MAIN(SearchResultsLayoutTest)
#include "SearchResultsLayoutTest.moc"
