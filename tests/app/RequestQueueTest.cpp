// The requests the running window receives, over the sample data: carried out one at a time, with
// refusals told in one notice that holds nothing up (never a modal box, never one inside another),
// a pipe refused without a wait, and the Read window's text kept before each request.
#include "app/RequestQueue.h"
#include "mainwindow/MainWindow.h"
#include "reader/ReaderState.h"
#include "reader/ReaderTexts.h"
#include "reader/ReaderWindow.h"
#include "reader/WordPopup.h"
#include "support/Controls.h"
#include "support/RecordingMessageSink.h"
#include "support/SampleData.h"
#include "support/TemporarySettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

using namespace kelvara;
using namespace kelvara::test;
using namespace Qt::Literals::StringLiterals;

using Kind = LaunchRequest::Kind;

class RequestQueueTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void refusalsAreToldInOneNoticeAndNoneIsModal();
    void theReadWindowKeepsItsTextBeforeEachRequest();

private:
    TemporarySettings m_settings;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RecordingMessageSink> m_sink;
    std::unique_ptr<MainWindow> m_window;
};

void RequestQueueTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    buildSampleData(m_folder->path());
    m_sink = std::make_unique<RecordingMessageSink>();
    m_window = std::make_unique<MainWindow>(DataFiles(QDir(m_folder->path())));
    m_window->show();
}

void RequestQueueTest::cleanup() {
    m_window.reset();
    m_sink.reset();
    m_folder.reset();
}

void RequestQueueTest::refusalsAreToldInOneNoticeAndNoneIsModal() {
    const QString pipe = m_folder->filePath(u"pipe"_s);
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    // Watches for a modal window all along.
    bool modalSeen = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this,
            [&] { modalSeen = modalSeen || QApplication::activeModalWidget() != nullptr; });
    watch.start(0);

    RequestQueue queue;
    queue.setWindow(m_window.get());
    for (int n = 0; n < 30; ++n) {
        queue.add({Kind::ReadFile, m_folder->filePath(u"missing.txt"_s)});
    }
    queue.add({Kind::ReadFile, pipe});
    queue.add({Kind::Word, u"sati"_s});
    QTRY_VERIFY_WITH_TIMEOUT(m_window->wordPopup() != nullptr && m_window->wordPopup()->isVisible(), 20000);
    QCOMPARE(m_window->wordPopup()->shownWord(), u"sati"_s);

    QVERIFY(!modalSeen);
    const QList<QMessageBox*> notices = m_window->findChildren<QMessageBox*>(u"frmNotice"_s);
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0]->isVisible());
    QCOMPARE(notices[0]->windowModality(), Qt::NonModal);
    // The last refusal, and how many came.
    QVERIFY2(notices[0]->text().startsWith(texts::kPassageNotAFile.arg(pipe)),
             qPrintable(notices[0]->text()));
    QVERIFY2(notices[0]->text().contains(u"31"_s), qPrintable(notices[0]->text()));
    QVERIFY(m_sink->messages.isEmpty());
    // The Read window shows no file it could not read.
    auto* reader = m_window->findChild<ReaderWindow*>();
    QVERIFY(reader);
    QVERIFY(!reader->analysing());

    // Once closed, the next refusal opens a notice of its own.
    notices[0]->close();
    queue.add({Kind::ReadFile, m_folder->filePath(u"missing.txt"_s)});
    QTRY_COMPARE(m_window->findChildren<QMessageBox*>(u"frmNotice"_s).size(), 1);
    QTRY_VERIFY(m_window->findChild<QMessageBox*>(u"frmNotice"_s)->isVisible());
    QVERIFY(!m_window->findChild<QMessageBox*>(u"frmNotice"_s)->text().contains(u"31"_s));
}

void RequestQueueTest::theReadWindowKeepsItsTextBeforeEachRequest() {
    RequestQueue queue;
    queue.setWindow(m_window.get());
    // Text typed into the Read window, which is kept otherwise only when the window closes.
    const QString path = m_folder->filePath(u"passage.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("dhammo ca sati\n");
    file.close();
    queue.add({Kind::ReadFile, path});
    QTRY_VERIFY(m_window->findChild<ReaderWindow*>() != nullptr);
    auto* reader = m_window->findChild<ReaderWindow*>();
    QTRY_COMPARE(control<QPlainTextEdit>(*reader, u"txtPassage"_s)->toPlainText(), u"dhammo ca sati\n"_s);
    control<QPlainTextEdit>(*reader, u"txtPassage"_s)->setPlainText(u"typed by hand"_s);
    const DataFiles files{QDir(m_folder->path())};
    QVERIFY(readReaderState(files).text != u"typed by hand"_s);

    queue.add({Kind::ReadFile, m_folder->filePath(u"missing.txt"_s)});
    QTRY_VERIFY(m_window->findChild<QMessageBox*>(u"frmNotice"_s) != nullptr);
    QCOMPARE(readReaderState(files).text, u"typed by hand"_s);
    QCOMPARE(control<QPlainTextEdit>(*reader, u"txtPassage"_s)->toPlainText(), u"typed by hand"_s);
}

QTEST_MAIN(RequestQueueTest)
#include "RequestQueueTest.moc"
