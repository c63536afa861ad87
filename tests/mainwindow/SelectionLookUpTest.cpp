// The look-up of words selected in other programs, on a real X display: xclip plays the other
// program and sets the primary selection; the main window's popup must open for a Pali word only,
// once for the same word, never for Kelvara's own selections, and not at all while the option is
// off; --selection looks up the current selection whatever the option.
#include "mainwindow/MainWindow.h"
#include "reader/WordPopup.h"
#include "support/FixtureFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/SampleData.h"
#include "support/TemporarySettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>
#include <QTest>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWaitMs = 20000;
// How long a selection that must open nothing is given to open something.
constexpr int kQuietMs = 1500;

} // namespace

class SelectionLookUpTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aPaliWordSelectedElsewhereOpensThePopupOnce();
    void ownSelectionsAndTheOptionOffOpenNothing();
    void theSelectionCommandLooksUpWhateverTheOption();

private:
    // Makes `text` the primary selection of another program, as selecting it there would.
    void selectElsewhere(const QString& text);
    bool popupShows(const QString& word) const {
        return m_window->wordPopup() != nullptr && m_window->wordPopup()->isVisible() &&
               m_window->wordPopup()->shownWord() == word;
    }
    bool popupVisible() const {
        return m_window->wordPopup() != nullptr && m_window->wordPopup()->isVisible();
    }
    void closePopup() {
        if (popupVisible()) {
            m_window->wordPopup()->hide();
        }
    }

    TemporarySettings m_settings; // empty at the start; each test leaves it empty
    std::unique_ptr<FixtureFolder> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_window;
};

void SelectionLookUpTest::initTestCase() {
    if (QGuiApplication::platformName() != u"xcb"_s) {
        QSKIP("needs an X display: run through run-on-virtual-display.sh");
    }
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
}

void SelectionLookUpTest::init() {
    m_folder = std::make_unique<FixtureFolder>();
    buildSampleData(m_folder->path());
    m_sink = std::make_unique<RecordingMessageSink>();
    m_window = std::make_unique<MainWindow>(m_folder->files());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void SelectionLookUpTest::cleanup() {
    m_window.reset();
    m_sink.reset();
    m_folder.reset();
    QSettings().clear();
}

void SelectionLookUpTest::selectElsewhere(const QString& text) {
    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-selection"_s, u"primary"_s});
    QVERIFY(xclip.waitForStarted(kWaitMs));
    xclip.write(text.toUtf8());
    xclip.closeWriteChannel();
    // xclip goes on in the background, owning the selection, until another program takes it.
    QVERIFY(xclip.waitForFinished(kWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(QClipboard::Selection), text, kWaitMs);
}

void SelectionLookUpTest::aPaliWordSelectedElsewhereOpensThePopupOnce() {
    m_window->setLookUpSelectedWords(true);
    selectElsewhere(u"dhammo"_s);
    QTRY_VERIFY_WITH_TIMEOUT(popupShows(u"dhammo"_s), kWaitMs);

    // The same word selected again (the user selects it once more) does not open it again.
    closePopup();
    selectElsewhere(u"dhammo"_s);
    QTest::qWait(kQuietMs);
    QVERIFY(!popupVisible());

    // Text that is not a Pali word opens nothing.
    for (const QString& text : {u"the quick fox"_s, u"wisdom"_s, u"1234"_s}) {
        selectElsewhere(text);
        QTest::qWait(kQuietMs / 3);
        QVERIFY2(!popupVisible(), qPrintable(text));
    }

    // Another Pali word opens it, with the word's punctuation left out.
    selectElsewhere(u"sati,"_s);
    QTRY_VERIFY_WITH_TIMEOUT(popupShows(u"sati"_s), kWaitMs);
}

void SelectionLookUpTest::ownSelectionsAndTheOptionOffOpenNothing() {
    m_window->setLookUpSelectedWords(true);
    // Kelvara's own selection (a word selected in one of its boxes) is Kelvara's to use.
    QGuiApplication::clipboard()->setText(u"dhamma"_s, QClipboard::Selection);
    QVERIFY(QGuiApplication::clipboard()->ownsSelection());
    QTest::qWait(kQuietMs);
    QVERIFY(!popupVisible());

    m_window->setLookUpSelectedWords(false);
    selectElsewhere(u"sati"_s);
    QTest::qWait(kQuietMs);
    QVERIFY(!popupVisible());

    // Switched on again, the next word selected is looked up.
    m_window->setLookUpSelectedWords(true);
    selectElsewhere(u"dhammo"_s);
    QTRY_VERIFY_WITH_TIMEOUT(popupShows(u"dhammo"_s), kWaitMs);
}

void SelectionLookUpTest::theSelectionCommandLooksUpWhateverTheOption() {
    QVERIFY(!m_window->looksUpSelectedWords());
    selectElsewhere(u"\u201cdhammo\u201d"_s);
    m_window->lookUpSelection();
    QVERIFY(popupShows(u"dhammo"_s));
    // A selection that is no Pali word shows nothing, and says nothing.
    closePopup();
    selectElsewhere(u"hello world"_s);
    m_window->lookUpSelection();
    QVERIFY(!popupVisible());
    QVERIFY(m_sink->messages.isEmpty());
}

QTEST_MAIN(SelectionLookUpTest)
#include "SelectionLookUpTest.moc"
