#include "inflection/ConjugationDialog.h"
#include "inflection/InflectTexts.h"
#include "inflection/VerbTexts.h"
#include "lookup/SearchResultsDialog.h"
#include "mainwindow/MainWindow.h"
#include "pali/PaliText.h"
#include "saved/SavedTexts.h"
#include "saved/SavedWordList.h"
#include "storage/Database.h"
#include "support/Controls.h"
#include "support/EntryBuilders.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <limits>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Records each message together with whether a conjugation screen was on screen when it came.
class VisibilityRecordingSink : public RecordingMessageSink {
public:
    void show(const Message& message) override {
        RecordingMessageSink::show(message);
        bool visible = false;
        for (QWidget* widget : QApplication::allWidgets()) {
            visible = visible || (qobject_cast<ConjugationDialog*>(widget) && widget->isVisible());
        }
        screenVisible.append(visible);
    }
    QVector<bool> screenVisible;
};

QStringList shownForms(const OneLineList* list) {
    QStringList forms;
    for (int row = 0; row < list->count(); ++row) {
        forms.append(list->item(row)->text());
    }
    return forms;
}

int selectedRow(const OneLineList* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// A verb entry, Defn 1 and Source "test", added to the sample dictionary by a test.
DictionaryEntry testVerb(const QString& pali, const QString& meaning, const QString& info,
                         const QString& base, const QString& stem, const QString& regular) {
    return dictionaryEntry({.pali = pali,
                            .defn = 1,
                            .meaning = meaning,
                            .source = u"test"_s,
                            .group = u"V"_s,
                            .info = info,
                            .baseWord = base,
                            .baseDefn = 1,
                            .stem = stem,
                            .regular = regular});
}

// The screen's finite list, participle list and person list `index`, found by objectName.
OneLineList* finiteList(const ConjugationDialog& screen, int index) {
    return control<OneLineList>(screen, u"lstFinite%1"_s.arg(index));
}
OneLineList* participleList(const ConjugationDialog& screen, int index) {
    return control<OneLineList>(screen, u"lstParticiple%1"_s.arg(index));
}
OneLineList* personList(const ConjugationDialog& screen, int index) {
    return control<OneLineList>(screen, u"lstConjugated%1"_s.arg(index));
}
QPushButton* button(const ConjugationDialog& screen, const QString& name) {
    return control<QPushButton>(screen, name);
}
QLabel* conjugatedCaption(const ConjugationDialog& screen) {
    return control<QLabel>(screen, u"lblVerbConjugated"_s);
}

// What the screen shows: every finite and person list's forms and selected row, and the caption.
QStringList shownState(const ConjugationDialog& screen) {
    QStringList state{conjugatedCaption(screen)->text()};
    for (int index = 0; index < kFiniteListCount + kPersonCount; ++index) {
        const OneLineList* list = index < kFiniteListCount ? finiteList(screen, index)
                                                           : personList(screen, index - kFiniteListCount);
        state.append(shownForms(list).join(u',') + u'|' + QString::number(selectedRow(list)));
    }
    return state;
}

// Whether a list is drawn grey (as a whole: its first row tells).
bool isGrey(const OneLineList* list) {
    return list->item(0)->data(Qt::ForegroundRole).value<QBrush>().color() == list->dimmedColor();
}

void clickRow(OneLineList* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

} // namespace

// The conjugation screen over the shipped sample data, opened from a real results screen.
class ConjugationDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensModallyWithEveryKindOfFormAndTheEntryConjugated();
    void conjugateActsOnTheOneSelectedFiniteForm();
    void saveWordAndCheckUsageAskForAPersonFormFirst();
    void savesTheOneSelectedPersonFormWithThePresentEntrysData();
    void participleClickKeepsThePersonFormThatCheckUsageHandsOver();
    void irregularVerbShowsItsHeadFormsAndSkipsMissingPersons();
    void loadingMessagesComeBeforeTheScreenAppears();
    void everyFormShowsItsCanonTotalAlsoAfterConjugate();
    void screenOpenedAtAPlaceShowsTheCanonTotals();
    void sharesGoToTheEntryOfEachRowAndToTheVerbAtEachPerson();
    void placesTheScreenDoesNotHaveChangeNothing();

private:
    // Selects row `row` of an exact search for `word`, presses Inflect and runs `drive` on the
    // conjugation screen from inside its own event loop; the screen is closed afterwards.
    void inflect(const QString& word, int row, const std::function<void(ConjugationDialog&)>& drive);
    // Counts and shares of some of gacchati's forms, with agamā, an aorist of another stem, added to
    // the sample dictionary.
    void useGacchatiShares();

    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<VisibilityRecordingSink> m_sink;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SearchResultsDialog> m_results;
};

void ConjugationDialogTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    buildSampleData(m_folder->path());
    m_sink = std::make_unique<VisibilityRecordingSink>();
    m_main = std::make_unique<MainWindow>(m_folder->files());
}

void ConjugationDialogTest::cleanup() {
    m_results.reset();
    m_main.reset();
    m_sink.reset();
    m_folder.reset();
}

void ConjugationDialogTest::inflect(const QString& word, int row,
                                    const std::function<void(ConjugationDialog&)>& drive) {
    control<QRadioButton>(*m_main, u"optExact"_s)->setChecked(true);
    m_results = openResults(*m_main, word);
    clickResultRow(*m_results, row);
    const ModalAction conjugation = whenModalOpens<ConjugationDialog>([&](ConjugationDialog& screen) {
        drive(screen);
        QTest::mouseClick(button(screen, u"cmdClose"_s), Qt::LeftButton);
    });
    QTest::mouseClick(control<QPushButton>(*m_results, u"cmdInflect"_s), Qt::LeftButton);
    QVERIFY(conjugation.ran());
    QCOMPARE(QApplication::activeModalWidget(), m_results.get()); // the conjugation screen is gone
}

void ConjugationDialogTest::opensModallyWithEveryKindOfFormAndTheEntryConjugated() {
    inflect(u"gacchati"_s, 0, [this](ConjugationDialog& screen) {
        QCOMPARE(screen.windowTitle(), u"Verb Conjugation"_s);
        QVERIFY(screen.isModal());
        QCOMPARE(screen.parentWidget(), m_results.get());
        QCOMPARE(button(screen, u"cmdSaveWord"_s)->text(), u"&Save Word"_s);
        QCOMPARE(button(screen, u"cmdCheckUsage"_s)->text(), u"Check &Usage"_s);

        // Loaded: dictionary, irregular and derived forms; participles; the undetermined form.
        QCOMPARE(shownForms(finiteList(screen, 0)), QStringList{u"gacchati"_s});
        QCOMPARE(shownForms(finiteList(screen, 2)), QStringList{u"agamāsi"_s});
        QCOMPARE(shownForms(finiteList(screen, 3)), QStringList{u"gamissati"_s});
        QCOMPARE(shownForms(finiteList(screen, 1)), QStringList{u"gacchatu"_s});
        QCOMPARE(shownForms(finiteList(screen, 4)), QStringList{u"gaccheyya"_s});
        QCOMPARE(shownForms(finiteList(screen, 12)), QStringList{u"gacchate"_s});
        QCOMPARE(shownForms(finiteList(screen, 16)), QStringList{u"gacchetha"_s});
        QCOMPARE(shownForms(participleList(screen, 0)), QStringList{u"gata"_s});
        QCOMPARE(shownForms(participleList(screen, 1)), QStringList{u"gacchanta"_s});
        QCOMPARE(shownForms(participleList(screen, 7)), QStringList{u"gantabba"_s});
        QCOMPARE(shownForms(control<OneLineList>(screen, u"lstIndeterminate"_s)), QStringList{u"gacche"_s});

        // The entry's own form is selected and conjugated; no person is selected.
        QCOMPARE(selectedRow(finiteList(screen, 0)), 0);
        QCOMPARE(conjugatedCaption(screen)->text(), u"Verb Conjugated: Active, Present"_s);
        QCOMPARE(shownForms(personList(screen, 0)), QStringList{u"gacchati"_s});
        QCOMPARE(shownForms(personList(screen, 5)), QStringList{u"gacchāma"_s});
        for (int person = 0; person < kPersonCount; ++person) {
            QCOMPARE(selectedRow(personList(screen, person)), -1);
        }
    });
    QVERIFY(m_sink->messages.isEmpty());
}

void ConjugationDialogTest::conjugateActsOnTheOneSelectedFiniteForm() {
    inflect(u"gacchati"_s, 0, [](ConjugationDialog& screen) {
        // Another finite form: the irregular aorist; only one finite selection stands.
        clickRow(finiteList(screen, 2), 0);
        QCOMPARE(selectedRow(finiteList(screen, 0)), -1);
        QCOMPARE(conjugatedCaption(screen)->text(), u"Verb Conjugated: Active, Present"_s); // not yet
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        QCOMPARE(conjugatedCaption(screen)->text(), u"Verb Conjugated: Active, Past, Irregular"_s);
        QCOMPARE(shownForms(personList(screen, 0)), (QStringList{u"agamāsi"_s, u"agamā"_s, u"agañchi"_s}));

        // The derived optative.
        clickRow(finiteList(screen, 4), 0);
        QCOMPARE(selectedRow(finiteList(screen, 2)), -1);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        QCOMPARE(conjugatedCaption(screen)->text(), u"Verb Conjugated: Active, Optative"_s);
        QCOMPARE(shownForms(personList(screen, 1)), QStringList{u"gaccheyyuṃ"_s});
    });
    QVERIFY(m_sink->messages.isEmpty());
}

void ConjugationDialogTest::saveWordAndCheckUsageAskForAPersonFormFirst() {
    inflect(u"gacchati"_s, 0, [](ConjugationDialog& screen) {
        clickRow(finiteList(screen, 4), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        QTest::mouseClick(button(screen, u"cmdSaveWord"_s), Qt::LeftButton);
        QTest::mouseClick(button(screen, u"cmdCheckUsage"_s), Qt::LeftButton);
    });
    QCOMPARE(m_sink->messages, (Messages{{texts::kSelectWordToSave, texts::kWhatWord},
                                         {texts::kSelectBeforeCheckUsage, QString()}}));
    QCOMPARE(m_main->savedWords().model().rowCount(), 0);
}

void ConjugationDialogTest::savesTheOneSelectedPersonFormWithThePresentEntrysData() {
    inflect(u"gacchati"_s, 0, [this](ConjugationDialog& screen) {
        clickRow(finiteList(screen, 4), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        // One person selection at a time.
        clickRow(personList(screen, 1), 0);
        clickRow(personList(screen, 0), 0);
        QCOMPARE(selectedRow(personList(screen, 1)), -1);
        QCOMPARE(selectedRow(personList(screen, 0)), 0);
        QTest::mouseClick(button(screen, u"cmdSaveWord"_s), Qt::LeftButton);
        QCOMPARE(m_sink->messages, (Messages{{u"gaccheyya added"_s, texts::kWordAdded}}));
    });

    // The saved row: the form, its description and the present entry's data; the results
    // screen's class and base verb.
    const TableModel& saved = *control<TableModel>(*m_main, u"adoSaved"_s);
    QCOMPARE(saved.rowCount(), 1);
    QCOMPARE(saved.value(0, u"Pali"_s).toString(), fromDisplay(u"gaccheyya"_s));
    QCOMPARE(saved.value(0, u"Meaning"_s).toString(),
             u"[Active Optative 3rd pers sing.] goes, walks; goes to, reaches"_s);
    QCOMPARE(saved.value(0, u"InflectInfo"_s).toString(), u"ac.pres.a"_s);
    QCOMPARE(saved.value(0, u"FuncStem"_s).toString(), u"gacch"_s);
    QCOMPARE(saved.value(0, u"InflectGroup"_s).toString(), u"V"_s);
    QCOMPARE(saved.value(0, u"BaseWord"_s).toString(), u"gacchati"_s);
    QCOMPARE(saved.value(0, u"BaseDefn"_s).toInt(), 1);
    const Rows rows = m_folder->files().ancillary().query(u"select Pali, Defn from SavedWord"_s);
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows[0][0].toString(), fromDisplay(u"gaccheyya"_s));
    QCOMPARE(rows[0][1].toInt(), 1);
}

void ConjugationDialogTest::participleClickKeepsThePersonFormThatCheckUsageHandsOver() {
    inflect(u"gacchati"_s, 0, [](ConjugationDialog& screen) {
        clickRow(finiteList(screen, 4), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        clickRow(personList(screen, 0), 0);

        // A participle shows no lasting selection, and the person form stays selected.
        clickRow(participleList(screen, 0), 0);
        QCOMPARE(selectedRow(participleList(screen, 0)), -1);
        QCOMPARE(selectedRow(personList(screen, 0)), 0);

        // Check Usage hands the form over and opens the usage screen over this one.
        bool usageOpened = false;
        QString usageWord;
        const ModalAction usage = whenModalOpens<UsageDialog>([&](UsageDialog& shown) {
            usageOpened = shown.parentWidget() == &screen;
            const QAbstractItemModel* chart = control<DataGrid>(shown, u"dgdCheckUsage"_s)->model();
            usageWord = chart->index(0, 0).data(Qt::EditRole).toString();
            shown.close();
        });
        QTest::mouseClick(button(screen, u"cmdCheckUsage"_s), Qt::LeftButton);
        QVERIFY(usageOpened);
        QCOMPARE(usageWord, fromDisplay(u"gaccheyya"_s));
    });
    QVERIFY(m_sink->messages.isEmpty());
}

void ConjugationDialogTest::irregularVerbShowsItsHeadFormsAndSkipsMissingPersons() {
    inflect(u"atthi"_s, 0, [](ConjugationDialog& screen) {
        QCOMPARE(conjugatedCaption(screen)->text(), u"Verb Conjugated: Active, Present, Irregular"_s);
        QCOMPARE(shownForms(personList(screen, 4)), (QStringList{u"asmi"_s, u"amhi"_s}));
        QCOMPARE(shownForms(finiteList(screen, 4)), (QStringList{u"siyā"_s, u"assa"_s}));
        clickRow(finiteList(screen, 1), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        QCOMPARE(conjugatedCaption(screen)->text(), u"Verb Conjugated: Active, Imperative, Irregular"_s);
        QCOMPARE(shownForms(personList(screen, 0)), QStringList{u"atthu"_s});
        QCOMPARE(shownForms(personList(screen, 4)), QStringList{});
        QCOMPARE(shownForms(personList(screen, 5)), QStringList{});
    });
    QVERIFY(m_sink->messages.isEmpty());
}

void ConjugationDialogTest::loadingMessagesComeBeforeTheScreenAppears() {
    // A form of gacchati whose voice is not known, and an irregular verb with no forms at all.
    m_folder->addEntries(
        {testVerb(u"gacchasi"_s, u"you go"_s, u"xx.pres.a"_s, u"gacchati"_s, u"gacch"_s, u"Y"_s),
         testVerb(u"bhavati"_s, u"becomes"_s, u"ac.pres.a"_s, u"bhavati"_s, u"bhav"_s, u"N"_s)});
    inflect(u"bhavati"_s, 0, [](ConjugationDialog& screen) {
        QVERIFY(screen.isVisible());
        QCOMPARE(shownForms(finiteList(screen, 0)), QStringList{u"bhavati"_s});
        QCOMPARE(conjugatedCaption(screen)->text(), texts::kVerbConjugatedFirst);
    });
    QCOMPARE(m_sink->messages, (Messages{{texts::kIrregularNotReady, texts::kSorry}}));
    QCOMPARE(m_sink->screenVisible, QVector<bool>{false});

    m_sink->messages.clear();
    m_sink->screenVisible.clear();
    inflect(u"gacchati"_s, 0, [](ConjugationDialog&) {});
    QCOMPARE(m_sink->messages, (Messages{{texts::kVoiceNotRecognised + u"xx"_s, texts::kDataProblem}}));
    QCOMPARE(m_sink->screenVisible, QVector<bool>{false});
}

// Without the estimate of shares, the finite, participle, undetermined and person lists all show
// their forms' Canon totals, a list none of whose forms is attested grey; Conjugate gives the new
// person forms theirs.
void ConjugationDialogTest::everyFormShowsItsCanonTotalAlsoAfterConjugate() {
    dropFormShares(m_folder->files());
    QVERIFY(QFile::remove(m_folder->filePath(kCanonWordFile)));
    m_folder->createCanonWord({canonRow(u"gacchati"_s, {1000, 200, 30, 4, 0, 0, 0}),
                               canonRow(u"gata"_s, {5, 0, 0, 0, 0, 0, 0}),
                               canonRow(u"agam\u00e0si"_s, {7, 0, 0, 0, 0, 0, 0})},
                              CanonIndex::Plain);
    inflect(u"gacchati"_s, 0, [](ConjugationDialog& screen) {
        const QString dash = u" \u2014 "_s;
        QCOMPARE(finiteList(screen, 0)->toolTip(), u"gacchati"_s + dash + u"1,234 in the Canon"_s);
        QCOMPARE(participleList(screen, 0)->toolTip(), u"gata"_s + dash + u"5 in the Canon"_s);
        QCOMPARE(control<OneLineList>(screen, u"lstIndeterminate"_s)->toolTip(),
                 u"gacche"_s + dash + u"0 in the Canon"_s);
        QCOMPARE(personList(screen, 0)->toolTip(), u"gacchati"_s + dash + u"1,234 in the Canon"_s);
        QCOMPARE(personList(screen, 5)->toolTip(), u"gacchāma"_s + dash + u"0 in the Canon"_s);
        QVERIFY(!personList(screen, 0)->item(0)->data(Qt::ForegroundRole).isValid());
        QCOMPARE(personList(screen, 5)->item(0)->data(Qt::ForegroundRole).value<QBrush>().color(),
                 personList(screen, 5)->dimmedColor());

        clickRow(finiteList(screen, 2), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        OneLineList* third = personList(screen, 0);
        QCOMPARE(shownForms(third), (QStringList{u"agamāsi"_s, u"agamā"_s, u"agañchi"_s}));
        QCOMPARE(third->toolTip(), u"agamāsi"_s + dash + u"7 in the Canon\nagamā"_s + dash +
                                       u"0 in the Canon\nagañchi"_s + dash + u"0 in the Canon"_s);
        // One form of the place is in the Canon: none of its rows is grey.
        for (int row = 0; row < third->count(); ++row) {
            QVERIFY(!third->item(row)->data(Qt::ForegroundRole).isValid());
        }
    });
    QVERIFY(m_sink->messages.isEmpty());
}

// Opened at a form's place (Inflect after the inflected-form search), the screen fills its lists
// anew; they keep their Canon totals and the grey of a place the Canon lacks.
void ConjugationDialogTest::screenOpenedAtAPlaceShowsTheCanonTotals() {
    dropFormShares(m_folder->files());
    QVERIFY(QFile::remove(m_folder->filePath(kCanonWordFile)));
    m_folder->createCanonWord({canonRow(u"gacchati"_s, {1000, 200, 30, 4, 0, 0, 0}),
                               canonRow(u"gacchatha"_s, {2, 0, 0, 0, 0, 0, 0})},
                              CanonIndex::Plain);
    inflect(u"gacchati"_s, 0, [](ConjugationDialog& screen) {
        screen.selectPlace({InflectScreen::Verb, 0, 0, 0, 3, 0, {}});
        QCOMPARE(selectedRow(personList(screen, 3)), 0);
        const QString dash = u" \u2014 "_s;
        QCOMPARE(finiteList(screen, 0)->toolTip(), u"gacchati"_s + dash + u"1,234 in the Canon"_s);
        QCOMPARE(personList(screen, 3)->toolTip(), u"gacchatha"_s + dash + u"2 in the Canon"_s);
        QVERIFY(!personList(screen, 3)->item(0)->data(Qt::ForegroundRole).isValid());
        QCOMPARE(personList(screen, 5)->toolTip(), u"gacchāma"_s + dash + u"0 in the Canon"_s);
        QCOMPARE(personList(screen, 5)->item(0)->data(Qt::ForegroundRole).value<QBrush>().color(),
                 personList(screen, 5)->dimmedColor());
    });
    QVERIFY(m_sink->messages.isEmpty());
}

// With the estimate of shares: a finite, participle or undetermined form gives the share of its own
// entry in all its places (a head form the screen derives, which stands for no entry, its total
// alone); a person form the share at its finite list and person of the verb's finite entries (an
// irregular tense lists the forms of all its stems, each its own entry's), or its total alone in a
// tense the estimate does not know for the verb. A person list is grey when none of its forms has
// a share there, however common the spelling is in another tense.
void ConjugationDialogTest::sharesGoToTheEntryOfEachRowAndToTheVerbAtEachPerson() {
    useGacchatiShares();
    inflect(u"gacchati"_s, 0, [](ConjugationDialog& screen) {
        const QString dash = u" \u2014 "_s;
        const struct {
            const char* name;
            OneLineList* list;
            QString tip;
            bool grey;
        } opened[] = {
            {"a finite form's own entry", finiteList(screen, 0),
             u"gacchati"_s + dash + u"about 1,000 here of 1,234 in the Canon"_s, false},
            {"irregular entries, all their places", finiteList(screen, 2),
             u"agamāsi"_s + dash + u"about 35 here of 127 in the Canon\nagamā"_s + dash +
                 u"about 14 here of 23 in the Canon"_s,
             false},
            {"a derived form: the total alone", finiteList(screen, 4),
             u"gaccheyya"_s + dash + u"262 in the Canon"_s, false},
            {"a participle's own entry", participleList(screen, 0),
             u"gata"_s + dash + u"about 3 here of 5 in the Canon"_s, false},
            {"an entry without shares", control<OneLineList>(screen, u"lstIndeterminate"_s),
             u"gacche"_s + dash + u"0 in the Canon"_s, true},
            {"the present's 3rd singular", personList(screen, 0),
             u"gacchati"_s + dash + u"about 1,000 here of 1,234 in the Canon"_s, false},
            {"a spelling used only in another tense", personList(screen, 3),
             u"gacchatha"_s + dash + u"none here of 65 in the Canon"_s, true},
            {"the present's 1st plural", personList(screen, 5),
             u"gacchāma"_s + dash + u"about 80 here of 82 in the Canon"_s, false},
        };
        for (const auto& c : opened) {
            QVERIFY2(c.list->toolTip() == c.tip, qPrintable(c.list->toolTip()));
            QVERIFY2(isGrey(c.list) == c.grey, c.name);
        }

        // The irregular aorist conjugated: agamā, another stem's form, counts for its own entry; the
        // share agamāsi has in another tense does not count here.
        clickRow(finiteList(screen, 2), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        QCOMPARE(personList(screen, 0)->toolTip(),
                 u"agamāsi"_s + dash + u"about 27 here of 127 in the Canon\nagamā"_s + dash +
                     u"about 14 here of 23 in the Canon\nagañchi"_s + dash + u"0 in the Canon"_s);
        QCOMPARE(personList(screen, 2)->toolTip(), u"agamāsi"_s + dash +
                                                       u"about 5 here of 127 in the Canon\nagamo"_s + dash +
                                                       u"0 in the Canon"_s);

        // The derived imperative: the estimate counts its forms for the present's entry.
        clickRow(finiteList(screen, 1), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        QCOMPARE(personList(screen, 0)->toolTip(),
                 u"gacchatu"_s + dash + u"about 20 here of 21 in the Canon"_s);
        QCOMPARE(personList(screen, 3)->toolTip(),
                 u"gacchatha"_s + dash + u"about 65 here of 65 in the Canon"_s);
        QVERIFY(isGrey(personList(screen, 1)));

        // The derived optative: the estimate knows no optative of the verb, so its persons give their
        // totals alone.
        clickRow(finiteList(screen, 4), 0);
        QTest::mouseClick(button(screen, u"cmdConjugate"_s), Qt::LeftButton);
        QCOMPARE(personList(screen, 0)->toolTip(), u"gaccheyya"_s + dash + u"262 in the Canon"_s);
        QVERIFY(!isGrey(personList(screen, 0)));
    });
    QVERIFY(m_sink->messages.isEmpty());
}

void ConjugationDialogTest::useGacchatiShares() {
    m_folder->addEntries({testVerb(u"agam\u00e0"_s, u"went"_s, u"ac.past.a"_s, u"gacchati"_s, {}, u"N"_s)});
    QVERIFY(QFile::remove(m_folder->filePath(kCanonWordFile)));
    m_folder->createCanonWord(
        {canonRow(u"gacchati"_s, {1234, 0, 0, 0, 0, 0, 0}), canonRow(u"gacchatha"_s, {65, 0, 0, 0, 0, 0, 0}),
         canonRow(u"gacch\u00e0ma"_s, {82, 0, 0, 0, 0, 0, 0}),
         canonRow(u"agam\u00e0si"_s, {127, 0, 0, 0, 0, 0, 0}),
         canonRow(u"agam\u00e0"_s, {23, 0, 0, 0, 0, 0, 0}), canonRow(u"gaccheyya"_s, {262, 0, 0, 0, 0, 0, 0}),
         canonRow(u"gata"_s, {5, 0, 0, 0, 0, 0, 0}), canonRow(u"gacchatu"_s, {21, 0, 0, 0, 0, 0, 0})},
        CanonIndex::Plain);
    const QVariant none;
    replaceFormShares(m_folder->files(), {
                                             formShare(u"gacchati"_s, u"gacchati"_s, 1, 0, 0, 1000.4),
                                             formShare(u"gacchati"_s, u"gacchanta"_s, 1, 7, none, 233.6),
                                             // gacchatha only as the imperative: none of it in the present.
                                             formShare(u"gacchatha"_s, u"gacchati"_s, 1, 1, 3, 65.0),
                                             formShare(u"gacchatu"_s, u"gacchati"_s, 1, 1, 0, 20.0),
                                             formShare(u"gacchāma"_s, u"gacchati"_s, 1, 0, 5, 80.0),
                                             formShare(u"agamāsi"_s, u"agamāsi"_s, 1, 2, 0, 26.6),
                                             formShare(u"agamāsi"_s, u"agamāsi"_s, 1, 2, 2, 5.2),
                                             formShare(u"agamāsi"_s, u"agamāsi"_s, 1, 14, 0, 3.0),
                                             formShare(u"agamā"_s, u"agamā"_s, 1, 2, 0, 13.7),
                                             formShare(u"gata"_s, u"gata"_s, 1, 1, none, 3.0),
                                         });
}

// selectPlace with a finite list, person list or row the screen does not have: nothing is
// selected or conjugated, nothing said.
void ConjugationDialogTest::placesTheScreenDoesNotHaveChangeNothing() {
    inflect(u"gacchati"_s, 0, [](ConjugationDialog& screen) {
        // A person form selected first: a refused place must not clear it.
        screen.selectPlace({InflectScreen::Verb, 0, 0, 0, 5, 0, {}});
        QCOMPARE(selectedRow(personList(screen, 5)), 0);
        const QStringList before = shownState(screen);
        constexpr int lowest = std::numeric_limits<int>::min();
        constexpr int highest = std::numeric_limits<int>::max();
        const struct {
            const char* name;
            int list;
            int row;
            int person;
            int personRow;
        } cases[] = {
            {"list before the first", -1, 0, 0, 0},
            {"list past the last", kFiniteListCount, 0, 0, 0},
            {"lowest list", lowest, 0, 0, 0},
            {"row before the first", 2, -1, 0, 0},
            {"row past the last", 2, 1, 0, 0},
            {"highest row", 2, highest, 0, 0},
            {"row of an empty list", 29, 0, 0, 0},
            {"person before the first", 2, 0, -1, 0},
            {"person past the last", 2, 0, kPersonCount, 0},
            {"highest person", 2, 0, highest, 0},
            {"person row before the first", 2, 0, 0, -1},
            // the aorist's third person singular has three forms
            {"person row past the last", 2, 0, 0, 3},
        };
        for (const auto& c : cases) {
            screen.selectPlace({InflectScreen::Verb, 0, c.list, c.row, c.person, c.personRow, {}});
            QVERIFY2(shownState(screen) == before, c.name);
        }
    });
    QVERIFY(m_sink->messages.isEmpty());
}

QTEST_MAIN(ConjugationDialogTest)
#include "ConjugationDialogTest.moc"
