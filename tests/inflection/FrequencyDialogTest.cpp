// The frequency map window over the sample data: one row a form with its counts, shaded by count,
// sortable by any column, the totals in a row of their own, the estimated occurrences in the form's
// places beside them; opened from the declension and the conjugation screens.
#include "inflection/FrequencyDialog.h"
#include "core/EntryLookup.h"
#include "inflection/ConjugationDialog.h"
#include "inflection/DeclensionDialog.h"
#include "saved/SavedWordList.h"
#include "support/Controls.h"
#include "support/FormShareRows.h"
#include "support/ModalDialog.h"
#include "support/SampleData.h"
#include "support/WorkingFolder.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

class FrequencyDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void shadesStepWithTheShareOfTheHighestCount();
    void showsEveryFormWithItsCountsAndTheTotals();
    void sortsByAColumnAndKeepsTheTotalsApart();
    void theHereColumnAddsTheSharesOfTheFormsPlaces();
    void opensFromTheDeclensionAndConjugationScreens();

private:
    DictionaryEntry entry(const QString& pali) const {
        return *findDictionaryEntry(m_folder->files(), pali, 1);
    }
    std::unique_ptr<WorkingFolder> m_folder;
};

void FrequencyDialogTest::initTestCase() {
    m_folder = std::make_unique<WorkingFolder>();
    buildSampleData(m_folder->path());
}

void FrequencyDialogTest::cleanupTestCase() {
    m_folder.reset();
}

void FrequencyDialogTest::shadesStepWithTheShareOfTheHighestCount() {
    const struct {
        qint64 count;
        qint64 highest;
        int step;
    } cases[] = {{0, 100, 0},  {1, 100, 1},  {25, 100, 1},  {26, 100, 2}, {50, 100, 2},
                 {75, 100, 3}, {76, 100, 4}, {100, 100, 4}, {5, 0, 0}};
    for (const auto& c : cases) {
        QCOMPARE(frequencyShadeStep(c.count, c.highest), c.step);
    }
}

void FrequencyDialogTest::showsEveryFormWithItsCountsAndTheTotals() {
    FrequencyDialog screen(entry(u"dhamma"_s), m_folder->files(), nullptr);
    QCOMPARE(screen.windowTitle(), u"Frequency of dhamma 1 in the Canon"_s);
    auto* forms = control<QTableWidget>(screen, u"dgdFrequency"_s);
    auto* totals = control<QTableWidget>(screen, u"dgdFrequencyTotals"_s);
    QCOMPARE(forms->rowCount(), screen.map().rows.size());
    QCOMPARE(forms->columnCount(), 11);
    QCOMPARE(forms->horizontalHeaderItem(9)->text(), u"Total"_s);
    QCOMPARE(forms->horizontalHeaderItem(10)->text(), u"Here"_s);
    QCOMPARE(totals->rowCount(), 1);
    qint64 sum = 0;
    for (int row = 0; row < forms->rowCount(); ++row) {
        sum += forms->item(row, 9)->data(Qt::DisplayRole).toLongLong();
    }
    QVERIFY(sum > 0);
    QCOMPARE(totals->item(0, 9)->data(Qt::DisplayRole).toLongLong(), sum);
    // A count cell is shaded by its count: none white, the highest the darkest shade.
    QTableWidgetItem* darkest = nullptr;
    for (int row = 0; row < forms->rowCount(); ++row) {
        for (int column = 2; column < 9; ++column) {
            QTableWidgetItem* item = forms->item(row, column);
            if (item->data(Qt::DisplayRole).toLongLong() == 0) {
                QCOMPARE(item->background().color(), QColor(Qt::white));
            } else if (darkest == nullptr || item->data(Qt::DisplayRole).toLongLong() >
                                                 darkest->data(Qt::DisplayRole).toLongLong()) {
                darkest = item;
            }
        }
    }
    QVERIFY(darkest != nullptr);
    QVERIFY(darkest->background().color().lightness() < 100);
    QCOMPARE(darkest->foreground().color(), QColor(Qt::white));
}

void FrequencyDialogTest::sortsByAColumnAndKeepsTheTotalsApart() {
    FrequencyDialog screen(entry(u"dhamma"_s), m_folder->files(), nullptr);
    auto* forms = control<QTableWidget>(screen, u"dgdFrequency"_s);
    forms->sortItems(9, Qt::DescendingOrder);
    for (int row = 1; row < forms->rowCount(); ++row) {
        QVERIFY(forms->item(row - 1, 9)->data(Qt::DisplayRole).toLongLong() >=
                forms->item(row, 9)->data(Qt::DisplayRole).toLongLong());
    }
    QCOMPARE(forms->item(0, 0)->text(), u"dhammo"_s);
    forms->sortItems(0, Qt::AscendingOrder);
    QCOMPARE(control<QTableWidget>(screen, u"dgdFrequencyTotals"_s)->item(0, 0)->text(), u"All forms"_s);
}

// Each form's Here is the sum of the entry's shares in the places the form stands in (another
// entry's share in them not counted), blank where the estimate knows none of them (a tense the verb
// screen derives and the estimate lacks); the totals row adds them up. Without the estimate the
// column is left out.
void FrequencyDialogTest::theHereColumnAddsTheSharesOfTheFormsPlaces() {
    // A folder of its own: the estimate is replaced, then left out.
    WorkingFolder folder;
    buildSampleData(folder.path());
    const DataFiles files = folder.files();
    const auto entryOf = [&](const QString& pali) { return *findDictionaryEntry(files, pali, 1); };
    const QVariant none;
    replaceFormShares(files, {formShare(u"dhammo"_s, u"dhamma"_s, 1, 0, none, 15072.0),
                              formShare(u"dhammā"_s, u"dhamma"_s, 1, 8, none, 12000.0),
                              formShare(u"dhammā"_s, u"dhamma"_s, 1, 5, none, 40.2),
                              formShare(u"dhammā"_s, u"dhamma"_s, 1, 1, none, 0.4),
                              formShare(u"dhammā"_s, u"dhamma"_s, 2, 9, none, 1247.0),
                              formShare(u"dhammassa"_s, u"dhamma"_s, 1, 4, none, 2000.4),
                              formShare(u"dhammassa"_s, u"dhamma"_s, 1, 6, none, 4385.6),
                              formShare(u"dhammena"_s, u"dhamma"_s, 2, 3, none, 545.0),
                              formShare(u"gacchati"_s, u"gacchati"_s, 1, 0, 0, 1000.4),
                              formShare(u"gacchati"_s, u"gacchanta"_s, 1, 7, none, 233.6),
                              formShare(u"gacchatu"_s, u"gacchati"_s, 1, 1, 0, 20.0)});
    const struct {
        const char* pali;
        const char* form;
        QVariant here; // as the cell shows it; null: blank
    } cases[] = {
        {"dhamma", "dhammo", 15072},
        {"dhamma", "dhammā", 12041}, // four places of dhamma 1, not dhamma 2's
        {"dhamma", "dhammassa", 6386},
        {"dhamma", "dhammena", 0},  // all another entry's
        {"dhamma", "dhammasmā", 0}, // none in the estimate
        {"gacchati", "gacchati", 1000},
        {"gacchati", "gacchatu", 20},   // of the derived imperative, counted for the present's entry
        {"gacchati", "gaccheyyuṃ", {}}, // of the derived optative, a tense the estimate does not know
    };
    for (const auto& c : cases) {
        FrequencyDialog screen(entryOf(QString::fromUtf8(c.pali)), files, nullptr);
        auto* forms = control<QTableWidget>(screen, u"dgdFrequency"_s);
        QVERIFY(!forms->isColumnHidden(10));
        const QList<QTableWidgetItem*> found = forms->findItems(QString::fromUtf8(c.form), Qt::MatchExactly);
        QVERIFY2(found.size() == 1, c.form);
        QCOMPARE(forms->item(found[0]->row(), 10)->data(Qt::DisplayRole), c.here);
    }
    {
        FrequencyDialog screen(entryOf(u"dhamma"_s), files, nullptr);
        qint64 sum = 0;
        for (const FrequencyRow& row : screen.map().rows) {
            sum += row.here ? std::llround(*row.here) : 0;
        }
        QCOMPARE(sum, 15072 + 12041 + 6386);
        const qint64 shown = control<QTableWidget>(screen, u"dgdFrequencyTotals"_s)
                                 ->item(0, 10)
                                 ->data(Qt::DisplayRole)
                                 .toLongLong();
        QCOMPARE(shown, std::llround(15072.0 + 12040.6 + 6386.0));
    }
    dropFormShares(files);
    FrequencyDialog screen(entryOf(u"dhamma"_s), files, nullptr);
    QVERIFY(control<QTableWidget>(screen, u"dgdFrequency"_s)->isColumnHidden(10));
    QVERIFY(control<QTableWidget>(screen, u"dgdFrequencyTotals"_s)->isColumnHidden(10));
    QVERIFY(!screen.map().sharesAvailable);
    for (const FrequencyRow& row : screen.map().rows) {
        QVERIFY(!row.here.has_value());
    }
}

void FrequencyDialogTest::opensFromTheDeclensionAndConjugationScreens() {
    SavedWordList saved(m_folder->files());
    saved.load();
    int opened = 0;
    {
        DeclensionDialog screen(entry(u"dhamma"_s), saved, m_folder->files(), nullptr);
        const ModalAction close = whenModalOpens<FrequencyDialog>([&](FrequencyDialog& shown) {
            opened += shown.map().rows.isEmpty() ? 0 : 1;
            shown.close();
        });
        QTest::mouseClick(control<QPushButton>(screen, u"cmdFrequency"_s), Qt::LeftButton);
    }
    {
        ConjugationDialog screen(entry(u"gacchati"_s), saved, m_folder->files(), nullptr);
        const ModalAction close = whenModalOpens<FrequencyDialog>([&](FrequencyDialog& shown) {
            opened += shown.map().rows.isEmpty() ? 0 : 1;
            shown.close();
        });
        QTest::mouseClick(control<QPushButton>(screen, u"cmdFrequency"_s), Qt::LeftButton);
    }
    QCOMPARE(opened, 2);
}

QTEST_MAIN(FrequencyDialogTest)
#include "FrequencyDialogTest.moc"
