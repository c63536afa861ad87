#include "inflection/DeclensionDialog.h"
#include "inflection/ConjugationDialog.h"
#include "inflection/InflectTexts.h"
#include "inflection/NounTexts.h"
#include "lookup/SearchResultsDialog.h"
#include "mainwindow/MainWindow.h"
#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/FormShareRows.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "support/ResultsScreen.h"
#include "support/SampleData.h"
#include "usage/UsageDialog.h"
#include "widgets/DataGrid.h"
#include "widgets/OneLineList.h"
#include "widgets/PaliLineEdit.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <limits>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

OneLineList* declinedList(const DeclensionDialog& screen, int index) {
    return control<OneLineList>(screen, u"lstDeclined%1"_s.arg(index));
}
QVector<OneLineList*> declinedLists(const DeclensionDialog& screen) {
    QVector<OneLineList*> lists;
    for (int index = 0; index < kDeclinedListCount; ++index) {
        lists.append(declinedList(screen, index));
    }
    return lists;
}
OneLineList* roleList(const DeclensionDialog& screen) {
    return control<OneLineList>(screen, u"lstRole"_s);
}
// The list that shows a selected form, or -1 when none does.
int selectedList(const DeclensionDialog& screen) {
    for (int index = 0; index < kDeclinedListCount; ++index) {
        if (!declinedList(screen, index)->selectedItems().isEmpty()) {
            return index;
        }
    }
    return -1;
}

// What the screen shows: the role chosen, then each list's forms and its selected row.
QStringList shownState(const DeclensionDialog& screen) {
    QStringList state{QString::number(roleList(screen)->currentRow())};
    for (const OneLineList* list : declinedLists(screen)) {
        QStringList forms;
        for (int row = 0; row < list->count(); ++row) {
            forms.append(list->formAt(row));
        }
        const QList<QListWidgetItem*> selected = list->selectedItems();
        state.append(forms.join(u',') + u'|' +
                     QString::number(selected.isEmpty() ? -1 : list->row(selected.first())));
    }
    return state;
}

// One place of dhamma's declension: the note beside each of its forms, by the form as shown, and
// whether it is grey.
struct PlaceCase {
    const char* name;
    int list;
    QHash<QString, QString> notes;
    bool grey;
};

const QString kNotInCanon = u"0 in the Canon"_s;

// With useDhammaShares.
const PlaceCase kPlacesWithShares[] = {
    {"the whole spelling here", 0, {{u"dhammo"_s, u"about 15,072 here of 15,072 in the Canon"_s}}, false},
    {"most of a spelling here",
     8,
     {{u"dhammā"_s, u"about 12,000 here of 13,287 in the Canon"_s}, {u"dhammāse"_s, kNotInCanon}},
     false},
    {"a little of it here",
     5,
     {{u"dhammā"_s, u"about 40 here of 13,287 in the Canon"_s},
      {u"dhammasmā"_s, kNotInCanon},
      {u"dhammamhā"_s, kNotInCanon}},
     false},
    {"less than a half here",
     1,
     {{u"dhammā"_s, u"none here of 13,287 in the Canon"_s}, {u"dhamma"_s, kNotInCanon}},
     true},
    {"a common spelling, another entry's here",
     9,
     {{u"dhammā"_s, u"none here of 13,287 in the Canon"_s}},
     true},
    {"a spelling all another entry's", 3, {{u"dhammena"_s, u"none here of 545 in the Canon"_s}}, true},
    {"one form used makes the place real",
     4,
     {{u"dhammassa"_s, u"about 2,000 here of 6,386 in the Canon"_s},
      {u"dhammāya"_s, u"none here of 2 in the Canon"_s},
      {u"(dhammatthaṃ)"_s, kNotInCanon}},
     false},
    {"another place of the same spelling",
     6,
     {{u"dhammassa"_s, u"about 4,386 here of 6,386 in the Canon"_s}},
     false},
};

// The same counts without the estimate.
const PlaceCase kPlacesWithoutShares[] = {
    {"the total alone", 0, {{u"dhammo"_s, u"15,072 in the Canon"_s}}, false},
    {"a spelling the Canon has is used",
     1,
     {{u"dhammā"_s, u"13,287 in the Canon"_s}, {u"dhamma"_s, kNotInCanon}},
     false},
    {"whatever its entry", 3, {{u"dhammena"_s, u"545 in the Canon"_s}}, false},
    {"and wherever it stands", 9, {{u"dhammā"_s, u"13,287 in the Canon"_s}}, false},
};

// The place's tooltip gives each of its forms with its note, in the list's order, and every row is
// grey, or none.
void checkPlace(const DeclensionDialog& screen, const PlaceCase& c) {
    OneLineList* list = declinedList(screen, c.list);
    QStringList lines;
    for (int row = 0; row < list->count(); ++row) {
        const QString form = list->item(row)->text();
        QVERIFY2(c.notes.contains(form), qPrintable(u"%1: %2"_s.arg(QLatin1StringView(c.name), form)));
        lines.append(form + u" \u2014 "_s + c.notes.value(form));
        const QVariant colour = list->item(row)->data(Qt::ForegroundRole);
        QVERIFY2(c.grey ? colour.value<QBrush>().color() == list->dimmedColor() : !colour.isValid(), c.name);
    }
    QVERIFY2(list->count() == c.notes.size(), c.name);
    QVERIFY2(list->toolTip() == lines.join(u'\n'), qPrintable(list->toolTip()));
}

} // namespace

// The declension screen over the shipped sample data, opened from a real results screen.
class DeclensionDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensFromInflectAndDeclinesAcrossRoles();
    void participleShowsItsParentVerb();
    void irregularWordWithoutFormsSaysSoBeforeTheScreenAppears();
    void checkUsageCountsTheSelectedFormInTheCanon();
    void inflectionScreensKeepTheSizeTheirListsNeed();
    void everyFormShowsItsCanonTotalAndUnattestedFormsAreGrey();
    void anotherRoleGetsItsOwnCounts();
    void sharesGiveTheCountHereAndGreyThePlacesTheEntryDoesNotUse();
    void withoutTheEstimateTheSameCountsGiveTheTotalsAlone();
    void withoutCanonCountsTheListsStayAsBefore();
    void placesTheScreenDoesNotHaveChangeNothing();

private:
    // Replaces the sample CanonWord.mdb by one holding only `rows`.
    void useCanonCounts(const QVector<CanonRow>& rows) const;
    // Counts for dhammo, dhammassa (one collection null), a form beyond 16 bits and dhammamhi, the
    // locative singular's last form, in a dictionary without the estimate of shares (which the
    // sample data made from other counts): the totals alone, as before the estimate.
    void useDhammaCounts() const;
    // Counts for five forms of dhamma with the estimate of their shares: dhammā mostly nominative
    // plural, a little ablative singular, under a half vocative singular, and some of it another
    // entry's vocative plural; dhammena all another entry's.
    void useDhammaShares() const;
    // Opens the results screen for an exact search of `word` and selects its row `row`.
    SearchResultsDialog& results(const QString& word, int row = 0);
    void clickForm(DeclensionDialog& screen, int list, int row = 0);

    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SearchResultsDialog> m_results;
};

void DeclensionDialogTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    buildSampleData(m_folder->path());
    m_sink = std::make_unique<RecordingMessageSink>();
    m_main = std::make_unique<MainWindow>(m_folder->files());
}

void DeclensionDialogTest::cleanup() {
    m_results.reset();
    m_main.reset();
    m_sink.reset();
    m_folder.reset();
}

SearchResultsDialog& DeclensionDialogTest::results(const QString& word, int row) {
    control<QRadioButton>(*m_main, u"optExact"_s)->setChecked(true);
    m_results = openResults(*m_main, word);
    clickResultRow(*m_results, row);
    return *m_results;
}

void DeclensionDialogTest::clickForm(DeclensionDialog& screen, int list, int row) {
    OneLineList* box = declinedList(screen, list);
    box->scrollToItem(box->item(row));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
}

void DeclensionDialogTest::opensFromInflectAndDeclinesAcrossRoles() {
    SearchResultsDialog& found = results(u"kusala"_s);
    bool checked = false;
    const ModalAction declension = whenModalOpens<DeclensionDialog>([&](DeclensionDialog& screen) {
        QCOMPARE(screen.windowTitle(), u"Noun and Participle Declension"_s);
        QCOMPARE(screen.parentWidget(), &found);
        QCOMPARE(control<QLineEdit>(screen, u"txtRoot"_s)->text(), u"kusala"_s);
        QVERIFY(!control<QLineEdit>(screen, u"txtParentVerb"_s)->isVisible());
        // Two roles; the first (adjective) declines in all three genders.
        QCOMPARE(roleList(screen)->count(), 2);
        QCOMPARE(roleList(screen)->currentRow(), 0);
        QCOMPARE(declinedList(screen, 0)->formAt(0), u"kusalo"_s);
        QVERIFY(declinedList(screen, 16)->count() > 0);
        QVERIFY(declinedList(screen, 32)->count() > 0);

        // Select in two lists: only the second stays selected.
        clickForm(screen, 0);
        clickForm(screen, 34);
        QCOMPARE(selectedList(screen), 34);
        QVERIFY(declinedList(screen, 0)->selectedItems().isEmpty());
        QCOMPARE(declinedList(screen, 34)->selectedItems().size(), 1);
        QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);

        // The neuter role redraws: masculine and feminine lists empty, nothing selected.
        QTest::mouseClick(roleList(screen)->viewport(), Qt::LeftButton, {},
                          roleList(screen)->visualItemRect(roleList(screen)->item(0)).center());
        roleList(screen)->setCurrentRow(1);
        QCOMPARE(selectedList(screen), -1);
        QCOMPARE(declinedList(screen, 0)->count(), 0);
        QCOMPARE(declinedList(screen, 32)->count(), 0);
        QVERIFY(declinedList(screen, 16)->count() > 0);
        QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s),
                          Qt::LeftButton); // refused: nothing selected
        clickForm(screen, 24);
        QTest::mouseClick(control<QPushButton>(screen, u"cmdSaveWord"_s), Qt::LeftButton);
        checked = true;
        QTest::mouseClick(control<QPushButton>(screen, u"cmdClose"_s), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(found, u"cmdInflect"_s), Qt::LeftButton);
    QVERIFY(checked);
    // Back on the results screen.
    QCOMPARE(QApplication::activeModalWidget(), &found);

    const QString femAcc = fromDisplay(u"kusalaṃ"_s);
    QCOMPARE(m_sink->messages, (Messages{{accentsToCodes(femAcc) + u" added"_s, u"Word added"_s},
                                         {texts::kSelectWordToSave, texts::kWhatWord},
                                         {u"kusalaani added"_s, u"Word added"_s}}));
    const TableModel& saved = m_main->savedWords().model();
    QCOMPARE(saved.rowCount(), 2);
    QCOMPARE(saved.value(0, u"Pali"_s).toString(), femAcc);
    QVERIFY(saved.value(0, u"Meaning"_s).toString().startsWith(u"[fem sg acc.] wholesome"_s));
    QCOMPARE(saved.value(1, u"Pali"_s).toString(), fromDisplay(u"kusalāni"_s));
    QVERIFY(saved.value(1, u"Meaning"_s).toString().startsWith(u"[neut pl nom.] "_s));
    QCOMPARE(saved.value(1, u"InflectInfo"_s).toString(), u"adj.a, nt.a"_s);
}

void DeclensionDialogTest::participleShowsItsParentVerb() {
    SearchResultsDialog& found = results(u"gata"_s);
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    screen.show();
    QVERIFY(control<QLineEdit>(screen, u"txtParentVerb"_s)->isVisible());
    QVERIFY(control<QLabel>(screen, u"lblParentVerb"_s)->isVisible());
    QCOMPARE(control<QLineEdit>(screen, u"txtParentVerb"_s)->text(), u"gacchati"_s);
    QCOMPARE(declinedList(screen, 0)->formAt(0), u"gato"_s);
    // Check Usage without a form is refused with the program's name as title.
    QTest::mouseClick(control<QPushButton>(screen, u"cmdCheckUsage"_s), Qt::LeftButton);
    QCOMPARE(m_sink->messages, (Messages{{texts::kSelectBeforeCheckUsage, QString()}}));
}

void DeclensionDialogTest::irregularWordWithoutFormsSaysSoBeforeTheScreenAppears() {
    {
        const Database db = m_folder->files().ancillary();
        db.execute(u"delete from IrregularNoun"_s);
    }
    SearchResultsDialog& found = results(fromDisplay(u"raajan"_s));
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    QVERIFY(!screen.isVisible());
    QCOMPARE(m_sink->messages, (Messages{{texts::kIrregularNotReady, u"Sorry"_s}}));
}

void DeclensionDialogTest::checkUsageCountsTheSelectedFormInTheCanon() {
    SearchResultsDialog& found = results(u"dhamma"_s);
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    screen.show();
    clickForm(screen, 0);
    QString word;
    QWidget* owner = nullptr;
    QStringList forms;
    const ModalAction readChart = whenModalOpens<UsageDialog>([&](UsageDialog& usage) {
        const QAbstractItemModel* chart = control<DataGrid>(usage, u"dgdCheckUsage"_s)->model();
        word = chart->index(0, 0).data(Qt::EditRole).toString();
        owner = usage.parentWidget();
        for (int row = 0; row < chart->rowCount(); ++row) {
            forms << chart->index(row, 0).data().toString();
        }
        QTest::mouseClick(control<QPushButton>(usage, u"cmdClose"_s), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(screen, u"cmdCheckUsage"_s), Qt::LeftButton);
    QCOMPARE(word, u"dhammo"_s);
    QCOMPARE(owner, &screen);
    QCOMPARE(forms, QStringList{u"dhammo"_s});
    // Back on the declension screen, the form is still selected.
    QCOMPARE(selectedList(screen), 0);
    QVERIFY(m_sink->messages.isEmpty());
}

// Enlarging a screen would only drift its lists away from their labels: both keep their size.
void DeclensionDialogTest::inflectionScreensKeepTheSizeTheirListsNeed() {
    const auto keepsItsSize = [](QDialog& screen) {
        screen.show();
        const QSize size = screen.size();
        screen.resize(size + QSize(300, 200));
        return screen.size() == size && screen.minimumSize() == screen.maximumSize();
    };
    {
        // Each screen goes before the results screen that owns it is replaced.
        SearchResultsDialog& noun = results(u"dhamma"_s);
        DeclensionDialog declension(noun.selectedEntry(), m_main->savedWords(), m_main->files(), &noun);
        QVERIFY(keepsItsSize(declension));
    }
    SearchResultsDialog& verb = results(u"gacchati"_s);
    ConjugationDialog conjugation(verb.selectedEntry(), m_main->savedWords(), m_main->files(), &verb);
    QVERIFY(keepsItsSize(conjugation));
}

void DeclensionDialogTest::useCanonCounts(const QVector<CanonRow>& rows) const {
    QVERIFY(QFile::remove(m_folder->filePath(kCanonWordFile)));
    m_folder->createCanonWord(rows, CanonIndex::Plain);
}

void DeclensionDialogTest::useDhammaCounts() const {
    useCanonCounts({canonRow(u"dhammo"_s, {3000, 456, 0, 0, 0, 0, 0}),
                    canonRow(u"dhammassa"_s, {2, QVariant(), 10, 0, 0, 0, 0}),
                    canonRow(u"dhamma\u00fc"_s, {30000, 30000, 30000, 30000, 30000, 30000, 30000}),
                    canonRow(u"dhammamhi"_s, {1, 0, 0, 0, 0, 0, 0})});
    dropFormShares(m_folder->files());
}

// Each list's tooltip gives every form with its total in the Canon; a list none of whose forms the
// Canon has is drawn grey; the lists' texts stay the forms.
void DeclensionDialogTest::everyFormShowsItsCanonTotalAndUnattestedFormsAreGrey() {
    const QHash<QString, qint64> counts{
        {u"dhammo"_s, 3456}, {u"dhammassa"_s, 12}, {u"dhamma\u00fc"_s, 210000}, {u"dhammamhi"_s, 1}};
    useDhammaCounts();
    SearchResultsDialog& found = results(u"dhamma"_s);
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    screen.show();
    QCOMPARE(declinedList(screen, 0)->item(0)->text(), u"dhammo"_s);
    QCOMPARE(declinedList(screen, 0)->toolTip(), u"dhammo \u2014 3,456 in the Canon"_s);
    QVERIFY(!declinedList(screen, 0)->item(0)->data(Qt::ForegroundRole).isValid());

    int grey = 0;
    bool sawDhammassa = false;
    for (OneLineList* list : declinedLists(screen)) {
        QStringList lines;
        qint64 placeTotal = 0;
        for (int row = 0; row < list->count(); ++row) {
            placeTotal += counts.value(list->formAt(row), 0);
        }
        for (int row = 0; row < list->count(); ++row) {
            const QString shown = toDisplay(list->formAt(row));
            QCOMPARE(list->item(row)->text(), shown);
            const qint64 total = counts.value(list->formAt(row), 0);
            lines.append(shown + u" \u2014 "_s + QLocale(QLocale::English).toString(total) +
                         u" in the Canon"_s);
            const QVariant colour = list->item(row)->data(Qt::ForegroundRole);
            // A place is grey as a whole, and only when the Canon has none of its forms.
            if (placeTotal == 0) {
                QCOMPARE(colour.value<QBrush>().color(), list->dimmedColor());
                ++grey;
            } else {
                QVERIFY(!colour.isValid());
            }
            sawDhammassa = sawDhammassa || list->formAt(row) == u"dhammassa"_s;
        }
        QCOMPARE(list->toolTip(), lines.join(u'\n'));
    }
    QVERIFY(sawDhammassa);
    QVERIFY(grey > 0);
    // The locative singular's first form is not in these counts, its last one is: not grey.
    OneLineList* locative = declinedList(screen, 7);
    QVERIFY(locative->count() > 1);
    QCOMPARE(counts.value(locative->formAt(0), 0), 0);
    QCOMPARE(locative->formAt(locative->count() - 1), u"dhammamhi"_s);
    QVERIFY(!locative->item(0)->data(Qt::ForegroundRole).isValid());
    QVERIFY(declinedList(screen, 0)->dimmedColor() !=
            declinedList(screen, 0)->palette().color(QPalette::Text));
    QVERIFY(m_sink->messages.isEmpty());
}

// Another role redraws the lists: their forms get their counts again.
void DeclensionDialogTest::anotherRoleGetsItsOwnCounts() {
    useDhammaCounts();
    SearchResultsDialog& adjective = results(u"kusala"_s);
    DeclensionDialog kusala(adjective.selectedEntry(), m_main->savedWords(), m_main->files(), &adjective);
    kusala.show();
    roleList(kusala)->setCurrentRow(1);
    OneLineList* neuter = declinedList(kusala, 16);
    QVERIFY(neuter->count() > 0);
    QCOMPARE(neuter->toolTip().split(u'\n').size(), neuter->count());
    QVERIFY(neuter->toolTip().startsWith(toDisplay(neuter->formAt(0)) + u" \u2014 0 in the Canon"_s));
    QCOMPARE(neuter->item(0)->data(Qt::ForegroundRole).value<QBrush>().color(), neuter->dimmedColor());
    QVERIFY(m_sink->messages.isEmpty());
}

// With the estimate of shares, each row gives its share at the entry's place beside its
// spelling's total, and a place is grey when none of its forms is used there, however common its
// spellings are elsewhere.
void DeclensionDialogTest::sharesGiveTheCountHereAndGreyThePlacesTheEntryDoesNotUse() {
    useDhammaShares();
    SearchResultsDialog& found = results(u"dhamma"_s);
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    for (const PlaceCase& c : kPlacesWithShares) {
        checkPlace(screen, c);
    }
    QVERIFY(m_sink->messages.isEmpty());
}

// The same counts in a dictionary built without the estimate: the totals alone, and a place is grey
// only when the Canon lacks all its spellings.
void DeclensionDialogTest::withoutTheEstimateTheSameCountsGiveTheTotalsAlone() {
    useDhammaShares();
    dropFormShares(m_folder->files());
    SearchResultsDialog& found = results(u"dhamma"_s);
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    for (const PlaceCase& c : kPlacesWithoutShares) {
        checkPlace(screen, c);
    }
    QVERIFY(m_sink->messages.isEmpty());
}

void DeclensionDialogTest::useDhammaShares() const {
    useCanonCounts({canonRow(u"dhammo"_s, {15072, 0, 0, 0, 0, 0, 0}),
                    canonRow(u"dhamm\u00e0"_s, {13000, 287, 0, 0, 0, 0, 0}),
                    canonRow(u"dhammassa"_s, {6386, 0, 0, 0, 0, 0, 0}),
                    canonRow(u"dhammena"_s, {545, 0, 0, 0, 0, 0, 0}),
                    canonRow(u"dhamm\u00e0ya"_s, {2, 0, 0, 0, 0, 0, 0})});
    const QVariant none;
    replaceFormShares(
        m_folder->files(),
        {
            formShare(u"dhammo"_s, u"dhamma"_s, 1, 0, none, 15072.0),
            formShare(u"dhammā"_s, u"dhamma"_s, 1, 8, none, 12000.0),
            formShare(u"dhammā"_s, u"dhamma"_s, 1, 5, none, 40.2),
            formShare(u"dhammā"_s, u"dhamma"_s, 1, 1, none, 0.4), // rounds to none
            formShare(u"dhammassa"_s, u"dhamma"_s, 1, 4, none, 2000.4),
            formShare(u"dhammassa"_s, u"dhamma"_s, 1, 6, none, 4385.6),
            // All of dhammena is another entry's; and another entry's share in a place of this one.
            formShare(u"dhammena"_s, u"dhamma"_s, 2, 3, none, 545.0),
            formShare(u"dhammā"_s, u"dhamma"_s, 2, 9, none, 1247.0),
        });
}

// A working folder without CanonWord.mdb: the screen opens as it always did, with no counts.
void DeclensionDialogTest::withoutCanonCountsTheListsStayAsBefore() {
    QVERIFY(QFile::remove(m_folder->filePath(kCanonWordFile)));
    SearchResultsDialog& found = results(u"kusala"_s);
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    screen.show();
    QVERIFY(m_sink->messages.isEmpty());
    for (OneLineList* list : declinedLists(screen)) {
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) {
            shown.append(toDisplay(list->formAt(row)));
            QVERIFY(!list->item(row)->data(Qt::ForegroundRole).isValid());
        }
        QCOMPARE(list->toolTip(), shown.size() > 1 ? shown.join(u'\n') : QString());
    }
    QVERIFY(!QFile::exists(m_folder->filePath(kCanonWordFile)));
}

// selectPlace with a role, list or row the screen does not have: nothing is selected, no role is
// chosen, no list redrawn, nothing said.
void DeclensionDialogTest::placesTheScreenDoesNotHaveChangeNothing() {
    SearchResultsDialog& found = results(u"kusala"_s);
    DeclensionDialog screen(found.selectedEntry(), m_main->savedWords(), m_main->files(), &found);
    screen.show();
    QCOMPARE(roleList(screen)->count(), 2);
    screen.selectPlace({InflectScreen::Noun, 0, 34, 0, -1, -1, {}});
    QCOMPARE(selectedList(screen), 34);
    const QStringList before = shownState(screen);
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        int role;
        int list;
        int row;
    } cases[] = {
        {"role before the first", -1, 0, 0},
        {"role past the last", 2, 0, 0},
        {"lowest role", lowest, 0, 0},
        {"list before the first", 0, -1, 0},
        {"list past the last", 0, kDeclinedListCount, 0},
        {"highest list", 0, highest, 0},
        {"row before the first", 0, 0, -1},
        {"row past the last", 0, 0, 1},
        {"highest row", 0, 0, highest},
        // the second role has no masculine forms: its list 0 has no row 0, and the role stays
        {"row of the other role", 1, 0, 0},
    };
    for (const auto& c : cases) {
        screen.selectPlace({InflectScreen::Noun, c.role, c.list, c.row, -1, -1, {}});
        QVERIFY2(shownState(screen) == before, c.name);
    }
    QVERIFY(m_sink->messages.isEmpty());
}

QTEST_MAIN(DeclensionDialogTest)
#include "DeclensionDialogTest.moc"
