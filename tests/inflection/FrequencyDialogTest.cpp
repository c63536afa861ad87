// The frequency map window over the sample data: one row a form with its counts, shaded by count,
// sortable by any column, the totals in a row of their own; opened from the declension and the
// conjugation screens.
#include "inflection/FrequencyDialog.h"
#include "core/EntryLookup.h"
#include "inflection/ConjugationDialog.h"
#include "inflection/DeclensionDialog.h"
#include "saved/SavedWordList.h"
#include "support/Controls.h"
#include "support/ModalDialog.h"
#include "support/SampleData.h"
#include "support/WorkingFolder.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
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
    QCOMPARE(forms->columnCount(), 10);
    QCOMPARE(forms->horizontalHeaderItem(9)->text(), u"Total"_s);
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
