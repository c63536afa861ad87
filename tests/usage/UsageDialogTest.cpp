/*
 * Drives the usage screen through Qt Test against a folder rebuilt before each test: a CanonWord
 * table of five forms with its trigram index built after the rows, plus an ancillary database.
 * Each test opens the screen through open(), which replaces any screen already held. The tests
 * then read the chart through shownForms() for what the grid displays and through the grid's
 * source for stored values. The tests check the screen's texts and control names, the chart for
 * the exact form, the column layout, the sandhi button's rebuild and its refusal of short words,
 * and modal running ended by Close. Message boxes the screen raises are read back from m_sink.
 */
#include "usage/UsageDialog.h"
#include "core/TableModel.h"
#include "support/Controls.h"
#include "support/FixtureFolder.h"
#include "support/ModalDialog.h"
#include "support/RecordingMessageSink.h"
#include "usage/UsageTexts.h"
#include "widgets/DataGrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

// The usage screen over a small Canon list, with the trigram index as the data builder makes it.
class UsageDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so every test starts from the same five CanonWord rows and a fresh
    // ancillary file.
    void init();
    // The screen goes first, since it was built over m_owner and the folder's files; the folder
    // goes last.
    void cleanup();

    void showsTheScreenWithItsTexts();
    void chartShowsTheExactFormOnOpening();
    void chartColumnsAndFonts();
    void sandhiButtonRebuildsTheChartUnderABusyCursor();
    void shortWordIsRefusedAndTheChartStays();
    void execRunsModallyAndCloseEndsIt();

private:
    // Builds a new screen for the word, destroying the one held before, and keeps it in m_screen.
    UsageDialog& open(const QString& word);
    // Reads column 0 of the grid's display model, so forms come back as shown, with CSX+ letters
    // turned to Unicode.
    QStringList shownForms() const;

    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<UsageDialog> m_screen;
};

void UsageDialogTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    // Totals per form: dhammo 1+2+0+3+1 = 7, dhammoti 5, dhammassa and saddhammo 1 each by
    // default, and dhammaü 9.
    m_folder->createCanonWord({canonRow(u"dhammassa"_s), canonRow(u"dhammo"_s, {1, 2, 0, 3, 1, 0, 0}),
                               canonRow(u"dhammoti"_s, {0, 0, 0, 0, 5, 0, 0}), canonRow(u"saddhammo"_s),
                               canonRow(u"dhamma\u00fc"_s, {0, 0, 0, 0, 0, 0, 9})},
                              CanonIndex::IndexedAfterRows);
    m_folder->createAncillary();
    m_sink = std::make_unique<RecordingMessageSink>();
    m_owner = std::make_unique<QWidget>();
}

void UsageDialogTest::cleanup() {
    // Reset in the reverse of the order init made them.
    m_screen.reset();
    m_owner.reset();
    m_sink.reset();
    m_folder.reset();
}

UsageDialog& UsageDialogTest::open(const QString& word) {
    // m_owner is handed in as the owner widget, so every screen shares the same owner across a
    // test.
    m_screen = std::make_unique<UsageDialog>(word, m_folder->files(), m_owner.get());
    return *m_screen;
}

QStringList UsageDialogTest::shownForms() const {
    QStringList forms;
    const QAbstractItemModel* model = control<DataGrid>(*m_screen, u"dgdCheckUsage"_s)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        forms.append(model->index(row, 0).data().toString());
    }
    return forms;
}

void UsageDialogTest::showsTheScreenWithItsTexts() {
    UsageDialog& screen = open(u"dhammo"_s);
    QCOMPARE(screen.windowTitle(), texts::kUsageCaption);
    QCOMPARE(screen.objectName(), u"frmCheckUsage"_s);
    // The failing name is passed as the message, so a missing control is named in the output.
    for (const char* name : {"dgdCheckUsage", "lblSandhi", "cmdSandhi", "cmdClose"}) {
        QVERIFY2(screen.findChild<QWidget*>(QLatin1StringView(name)), name);
    }
    QCOMPARE(screen.findChild<QPushButton*>(u"cmdSandhi"_s)->text(), u"Check Sandhi Variations"_s);
    QCOMPARE(screen.findChild<QPushButton*>(u"cmdClose"_s)->text(), u"&Close"_s);
    QCOMPARE(screen.findChild<QLabel*>(u"lblSandhi"_s)->text(), texts::kSandhiNote);
    QVERIFY(texts::kSandhiNote.contains(u"with \"ti\", \"pi\" or \"ca\". This"_s));
    QCOMPARE(screen.findChild<QLabel*>(u"lblNote"_s)->text(), texts::kUsageNote);
    QVERIFY(texts::kUsageNote.contains(u"Use the button \"Check Sandhi Variations\" to get"_s));
    QCOMPARE(control<QGroupBox>(screen, u"fraNote"_s)->title(), u"Note:"_s);
    QCOMPARE(control<QGroupBox>(screen, u"fraSandhi"_s)->title(), u"Sandhi Variations"_s);
    QVERIFY(
        control<QGroupBox>(screen, u"fraSandhi"_s)->isAncestorOf(control<QLabel>(screen, u"lblSandhi"_s)));
    // Neither button may be the dialog's default button.
    QVERIFY(!control<QPushButton>(screen, u"cmdSandhi"_s)->isDefault() &&
            !control<QPushButton>(screen, u"cmdClose"_s)->isDefault());
}

void UsageDialogTest::chartShowsTheExactFormOnOpening() {
    // The bracket rule applies to the word given.
    open(u" (dhammo) "_s);
    // Spaces and brackets around the word are dropped, leaving the single row for dhammo.
    QCOMPARE(shownForms(), QStringList{u"dhammo"_s});
    const auto* source = control<DataGrid>(*m_screen, u"dgdCheckUsage"_s)->source();
    // The total 7 is the sum of dhammo's seven counts in the fixture.
    QCOMPARE(source->value(0, u"Total"_s).toLongLong(), 7);
    QCOMPARE(source->value(0, u"Anguttara"_s).toLongLong(), 3);
    QCOMPARE(control<QLabel>(*m_screen, u"lblCounted"_s)->text(), u"dhammo \u2014 7 in the Canon"_s);

    // Opening again for another form shows only that form; Pali letters are shown in Unicode.
    open(u"dhamma\u00fc"_s);
    // The source keeps the CSX+ spelling with ü, while the grid shows it as ṃ.
    QCOMPARE(shownForms(), QStringList{u"dhammaṃ"_s});
    QCOMPARE(control<DataGrid>(*m_screen, u"dgdCheckUsage"_s)->source()->value(0, u"PaliWord"_s).toString(),
             u"dhamma\u00fc"_s);

    QCOMPARE(control<QLabel>(*m_screen, u"lblCounted"_s)->text(), u"dhammaṃ \u2014 9 in the Canon"_s);

    open(u"nowhere"_s);
    // A word absent from CanonWord gives an empty chart and the "not in the Canon" line, with no
    // message box raised.
    QCOMPARE(shownForms(), QStringList{});
    QCOMPARE(control<QLabel>(*m_screen, u"lblCounted"_s)->text(), u"nowhere \u2014 not in the Canon"_s);
    QVERIFY(m_sink->messages.isEmpty());
}

void UsageDialogTest::chartColumnsAndFonts() {
    UsageDialog& screen = open(u"dhammo"_s);
    // Fixed size and exposure make the column widths settle before they are read.
    screen.resize(800, 500);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    DataGrid* grid = control<DataGrid>(screen, u"dgdCheckUsage"_s);
    const QAbstractItemModel* model = grid->model();
    QCOMPARE(model->columnCount(), texts::kUsageColumns.size());
    int width = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString& name = texts::kUsageColumns[column];
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), name);
        // Length is the only hidden column.
        QCOMPARE(grid->isColumnHidden(column), name == u"Length"_s);
        if (!grid->isColumnHidden(column)) {
            width += grid->columnWidth(column);
        }
    }
    const int pali = grid->columnWidth(0);
    QVERIFY2(pali > grid->columnWidth(1) * 2, "PaliWord is the widest column");
    // With 800 pixels of width, PaliWord should come within 2 pixels of a quarter of the viewport.
    QVERIFY2(qAbs(pali - grid->viewport()->width() / 4) <= 2, "PaliWord takes about a quarter");
    // The visible columns together fit the viewport, allowing 1 pixel for rounding.
    QVERIFY(width <= grid->viewport()->width() + 1);
    QCOMPARE(grid->font().pointSizeF(), 11.25);
}

void UsageDialogTest::sandhiButtonRebuildsTheChartUnderABusyCursor() {
    UsageDialog& screen = open(u"dhammo"_s);
    screen.show();
    // A timer set now fires only if the check lets events through while it runs.
    bool busyWhileRunning = false;
    // A zero-delay timer runs only when the event loop turns, so it can only see the wait cursor
    // if the check processes events while it runs.
    QTimer::singleShot(0, this, [&] {
        busyWhileRunning = QApplication::overrideCursor() != nullptr &&
                           QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSandhi"_s), Qt::LeftButton);
    QVERIFY(busyWhileRunning);
    // The override cursor must be gone again once the click returns.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Only the forms holding dhammo are kept; dhammassa and dhammaü do not match.
    QCOMPARE(shownForms(), (QStringList{u"dhammo"_s, u"dhammoti"_s, u"saddhammo"_s}));
    QCOMPARE(control<DataGrid>(screen, u"dgdCheckUsage"_s)->source()->value(1, u"Total"_s).toLongLong(), 5);
    QVERIFY(m_sink->messages.isEmpty());
    // dhammo 7, dhammoti 5, saddhammo 1.
    QCOMPARE(control<QLabel>(screen, u"lblCounted"_s)->text(),
             u"dhammo with its sandhi variations \u2014 3 spellings, 13 in the Canon"_s);
    // Pressed again, the chart is rebuilt, not added to.
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSandhi"_s), Qt::LeftButton);
    // Three rows again, not six, shows the earlier rows were cleared first.
    QCOMPARE(shownForms().size(), 3);
}

void UsageDialogTest::shortWordIsRefusedAndTheChartStays() {
    // The first folder is dropped before the second is made, so only one exists at a time.
    m_folder.reset();
    m_folder = std::make_unique<FixtureFolder>();
    // Plain gives CanonWord without the trigram index, and "cati" is a possible sandhi spelling of
    // "ca".
    m_folder->createCanonWord({canonRow(u"ca"_s), canonRow(u"cati"_s)}, CanonIndex::Plain);
    m_folder->createAncillary();
    UsageDialog& screen = open(u"ca"_s);
    QCOMPARE(shownForms(), QStringList{u"ca"_s});
    QTest::mouseClick(control<QPushButton>(screen, u"cmdSandhi"_s), Qt::LeftButton);
    // The two-letter word raises exactly one box, with the too-short text and title.
    QCOMPARE(m_sink->messages, (Messages{{texts::kTooShortText, texts::kTooShortTitle}}));
    QCOMPARE(m_sink->messages[0].text, u"Sorry, words this short won't yield meaningful results."_s);
    QCOMPARE(m_sink->messages[0].title, u"Cannot Proceed"_s);
    // After the refusal, the chart, the summary line and the cursor all stay as they were before
    // the click.
    QCOMPARE(shownForms(), QStringList{u"ca"_s});
    QCOMPARE(control<QLabel>(screen, u"lblCounted"_s)->text(), u"ca \u2014 1 in the Canon"_s);
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

void UsageDialogTest::execRunsModallyAndCloseEndsIt() {
    // Built on the stack rather than through open(), because exec() blocks until the screen
    // closes.
    UsageDialog screen(u"dhammo"_s, m_folder->files(), m_owner.get());
    bool wasModal = false;
    // The callback runs while exec() is inside its modal loop and presses Close to end it.
    const ModalAction closeUsage = whenModalOpens<UsageDialog>([&](UsageDialog& shown) {
        wasModal = &shown == &screen;
        QTest::mouseClick(control<QPushButton>(shown, u"cmdClose"_s), Qt::LeftButton);
    });
    screen.exec();
    QVERIFY(wasModal);
    QVERIFY(!screen.isVisible());
    // The rows stay in CanonWordFound after the screen closes.
    QCOMPARE(canonWordFoundForms(m_folder->files()), QStringList{u"dhammo"_s});
}

QTEST_MAIN(UsageDialogTest)
#include "UsageDialogTest.moc"
