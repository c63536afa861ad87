/*
 * Runs the Read window: a passage editor, a word panel that shares the ReadSession, and a
 * PassageWorker on its own QThread. Analyse sends the text to the worker with a run number and a
 * fresh cancel flag. Replies whose run differs from m_run, or whose text no longer matches the
 * editor, are dropped. onReadingDone applies a reading to the session and the marks, and a later
 * entriesRead reply may replace it with one carrying every form's entries. Editing, Cancel, Escape
 * or hiding stop the current run, and the state is written on hide and on each changed choice.
 */
#include "reader/ReaderWindow.h"
#include "widgets/CommandButton.h"
#include "widgets/GuardedConnect.h"

#include "reader/PassageFile.h"
#include "reader/ReaderWindowPassageEdit.h"
#include "reader/ReaderWindowTexts.h"
#include "reader/ReaderWindowWordPanel.h"
#include "reader/ReaderWindowWorker.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBoxes.h"
#include "widgets/ScreenFonts.h"
#include "widgets/ScreenPlacement.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>
#include <tuple>

namespace kelvara {

// The kept text is set before textChanged is connected, so restoring it does not run
// onTextChanged. setAnalysing needs the buttons that buildControls made.
ReaderWindow::ReaderWindow(const DataFiles& files, SavedWordList& savedWords, QWidget* parent)
    : QDialog(parent), m_session(files) {
    setObjectName(QStringLiteral("frmRead"));
    setWindowTitle(texts::kReadCaption);
    setFont(uiFont());
    setModal(false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    buildControls(savedWords);
    m_passageEdit->setPlainText(m_session.keptText());
    setAnalysing(false);
    m_statusLabel->setText(texts::kStatusNotAnalysed);
    resize(1240, 660);
    placeWindow(this);
    m_passageEdit->setFocus();

    connectGuarded(m_openButton, &QPushButton::clicked, this, &ReaderWindow::onOpenClicked);
    connectGuarded(m_analyseButton, &QPushButton::clicked, this, &ReaderWindow::onAnalyseClicked);
    connectGuarded(m_cancelButton, &QPushButton::clicked, this, &ReaderWindow::onCancelClicked);
    connectGuarded(m_exportGlossButton, &QPushButton::clicked, this, &ReaderWindow::onExportGlossClicked);
    connectGuarded(m_saveUnknownButton, &QPushButton::clicked, this, &ReaderWindow::onSaveUnknownClicked);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
    connectGuarded(m_passageEdit, &QPlainTextEdit::textChanged, this, &ReaderWindow::onTextChanged);
    connectGuarded(m_passageEdit, &QPlainTextEdit::cursorPositionChanged, this, &ReaderWindow::onCaretMoved);
    connectGuarded(m_wordPanel, &WordPanel::choiceChanged, this, &ReaderWindow::onChoiceChanged);
    // Both the main Return key and the keypad Enter start an analysis.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setObjectName(QStringLiteral("keyAnalyse"));
        connectGuarded(shortcut, &QShortcut::activated, this, &ReaderWindow::onAnalyseClicked);
    }
    startWorker();
}

// Flags any running work to stop, then ends the thread's event loop and waits for it. The worker
// itself is freed through deleteLater when the thread finishes.
ReaderWindow::~ReaderWindow() {
    if (m_cancel) {
        m_cancel->store(true);
    }
    m_thread.quit();
    m_thread.wait();
}

void ReaderWindow::buildControls(SavedWordList& savedWords) {
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildButtonRow());

    auto* passageLabel = new QLabel(texts::kPassageLabel, this);
    passageLabel->setObjectName(QStringLiteral("lblPassage"));
    layout->addWidget(passageLabel);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splPassage"));
    splitter->setChildrenCollapsible(false);
    m_passageEdit = new PassageEdit(splitter);
    m_passageEdit->setObjectName(QStringLiteral("txtPassage"));
    passageLabel->setBuddy(m_passageEdit);
    splitter->addWidget(m_passageEdit);
    // The panel works on the same session, so the window calls refresh after each change to it.
    m_wordPanel = new WordPanel(m_session, savedWords, splitter);
    splitter->addWidget(m_wordPanel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    layout->addWidget(splitter, 1);

    layout->addWidget(buildLegend());
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("lblStatus"));
    m_statusLabel->setWordWrap(true);
    layout->addWidget(m_statusLabel);
}

QLayout* ReaderWindow::buildButtonRow() {
    auto* row = new QHBoxLayout;
    m_openButton = makeCommandButton(texts::kOpenTextButton, QStringLiteral("cmdOpen"), this);
    m_analyseButton = makeCommandButton(texts::kAnalyseButton, QStringLiteral("cmdAnalyse"), this);
    m_analyseButton->setToolTip(QStringLiteral("Ctrl+Enter"));
    m_cancelButton = makeCommandButton(texts::kCancelButton, QStringLiteral("cmdCancel"), this);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("prgAnalysis"));
    m_progressBar->setTextVisible(false);
    m_exportGlossButton =
        makeCommandButton(texts::kExportGlossButton, QStringLiteral("cmdExportGloss"), this);
    m_saveUnknownButton =
        makeCommandButton(texts::kSaveUnknownButton, QStringLiteral("cmdSaveUnknown"), this);
    m_closeButton = makeCommandButton(texts::kCloseButton, QStringLiteral("cmdClose"), this);
    row->addWidget(m_openButton);
    row->addWidget(m_analyseButton);
    row->addWidget(m_cancelButton);
    row->addWidget(m_progressBar, 1);
    row->addSpacing(12);
    row->addWidget(m_exportGlossButton);
    row->addWidget(m_saveUnknownButton);
    row->addWidget(m_closeButton);
    return row;
}

QTextEdit* ReaderWindow::buildLegend() {
    // The legend is drawn with the marks themselves, so that it always looks as the text does.
    m_legend = new QTextEdit(this);
    m_legend->setObjectName(QStringLiteral("txtLegend"));
    m_legend->setReadOnly(true);
    m_legend->setFrameShape(QFrame::NoFrame);
    m_legend->setFocusPolicy(Qt::NoFocus);
    m_legend->setLineWrapMode(QTextEdit::NoWrap);
    m_legend->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_legend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_legend->viewport()->setAutoFillBackground(false);
    QTextCursor cursor(m_legend->document());
    const QTextCharFormat plain;
    const std::array<std::tuple<WordKind, QString, QString>, 3> kinds{
        std::tuple{WordKind::Form, texts::kFoundKind, texts::kFoundMeaning},
        std::tuple{WordKind::Split, texts::kSplitKind, texts::kSplitMeaning},
        std::tuple{WordKind::Unknown, texts::kUnknownKind, texts::kUnknownMeaning}};
    for (const auto& [kind, name, meaning] : kinds) {
        cursor.insertText(name, PassageEdit::markFormat(kind));
        cursor.insertText(texts::kMarkMeaningSeparator + meaning + QStringLiteral("     "), plain);
    }
    // The doubtful mark uses the Form format with its doubtful flag set.
    cursor.insertText(texts::kDoubtfulMark, PassageEdit::markFormat(WordKind::Form, true));
    cursor.insertText(texts::kMarkMeaningSeparator + texts::kDoubtfulMeaning, plain);
    m_legend->setFixedHeight(m_legend->fontMetrics().height() * 2);
    return m_legend;
}

void ReaderWindow::startWorker() {
    // The worker is created without a parent, as moveToThread requires.
    m_worker = new PassageWorker(m_session.files());
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connectGuarded(m_worker, &PassageWorker::progressed, this, &ReaderWindow::onProgress);
    connectGuarded(m_worker, &PassageWorker::readingDone, this, &ReaderWindow::onReadingDone);
    connectGuarded(m_worker, &PassageWorker::entriesRead, this, &ReaderWindow::onEntriesRead);
    connectGuarded(m_worker, &PassageWorker::readingFailed, this, &ReaderWindow::onReadingFailed);
    m_thread.setObjectName(QStringLiteral("Reader"));
    m_thread.start();
}

QString ReaderWindow::chooseTextFile() {
    return QFileDialog::getOpenFileName(this, QString(), FileDialog::startFolder(), texts::kOpenFilter);
}

void ReaderWindow::onOpenClicked() {
    const QString path = chooseTextFile();
    if (!path.isEmpty()) {
        openTextFile(path);
    }
}

// Setting the text fires textChanged, which clears any reading. The return value tells a caller
// whether the file was loaded.
bool ReaderWindow::openTextFile(const QString& path) {
    const PassageText passage = passageFromFile(path);
    if (!passage.error.isEmpty()) {
        showMessage(Message::refusal(passage.error, texts::kOpenFailedTitle));
        return false;
    }
    m_passageEdit->setPlainText(passage.text);
    m_passageEdit->setFocus();
    return true;
}

void ReaderWindow::keepText() {
    const QString text = m_passageEdit->toPlainText();
    if (text != m_session.keptText()) {
        showMessages(m_session.keepState(text));
    }
}

void ReaderWindow::onAnalyseClicked() {
    // A second request while a run is under way is ignored, and this covers the shortcuts too.
    if (m_analysing) {
        return;
    }
    const QString text = m_passageEdit->toPlainText();
    // A typed or pasted text meets the rules of a passage file.
    const PassageText checked = passageFromBytes(text.toUtf8(), texts::kPassageSource);
    if (!checked.error.isEmpty()) {
        showMessage(Message::refusal(checked.error, texts::kNotAnalysedTitle));
        return;
    }
    // An entries read still going for the previous reading is cancelled through its old flag
    // before a new flag replaces it.
    stopReadingEntries();
    m_cancel = std::make_shared<std::atomic_bool>(false);
    // Incrementing m_run makes every reply of an earlier run fail the run check in the reply
    // slots.
    const quint64 run = ++m_run;
    setAnalysing(true);
    // The first run reads the lexicon before the first word.
    m_statusLabel->setText(m_workerReady ? texts::kStatusAnalysing : texts::kStatusLoading);
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, run, text, cancel = std::shared_ptr<const std::atomic_bool>(m_cancel)] {
            worker->read(run, text, cancel);
        },
        Qt::QueuedConnection);
}

bool ReaderWindow::stopAnalysis() {
    if (!m_analysing) {
        return false;
    }
    // The run number is advanced as well, so a reply the worker sends before it notices the flag
    // is still dropped.
    m_cancel->store(true);
    ++m_run;
    setAnalysing(false);
    return true;
}

void ReaderWindow::stopReadingEntries() {
    // With no analysis running, m_cancel belongs to the last applied run, whose worker may still
    // be reading entries. During an analysis, stopAnalysis handles the flag instead.
    if (m_cancel && !m_analysing) {
        m_cancel->store(true);
    }
}

void ReaderWindow::onCancelClicked() {
    if (stopAnalysis()) {
        m_statusLabel->setText(texts::kStatusCancelled);
    }
}

void ReaderWindow::setAnalysing(bool analysing) {
    m_analysing = analysing;
    m_analyseButton->setEnabled(!analysing);
    m_cancelButton->setEnabled(analysing);
    m_progressBar->setEnabled(analysing);
    // Until the first progress the bar shows that something is under way, not how far it is.
    m_progressBar->setRange(0, analysing ? 0 : 1);
    m_progressBar->setValue(0);
}

void ReaderWindow::onProgress(quint64 run, int done, int total) {
    // Any progress means the lexicon is loaded, even progress from a stale run.
    m_workerReady = true;
    if (run != m_run || !m_analysing) {
        return;
    }
    m_progressBar->setRange(0, total);
    m_progressBar->setValue(done);
    m_statusLabel->setText(texts::kStatusAnalysing);
}

void ReaderWindow::onReadingDone(quint64 run, const std::shared_ptr<const PassageReading>& reading) {
    // Only an uncancelled reply proves the worker finished loading; a cancelled one leaves the
    // flag as it was.
    m_workerReady = m_workerReady || !reading->cancelled;
    // A reply for an analysis that was stopped, or of a text that has changed, is never applied.
    if (run != m_run || !m_analysing || reading->text != m_passageEdit->toPlainText()) {
        // A cancelled reading reports Stopped, and any other unapplied reading reports Discarded.
        Q_EMIT analysisEnded(reading->cancelled ? AnalysisOutcome::Stopped : AnalysisOutcome::Discarded);
        return;
    }
    setAnalysing(false);
    m_session.setReading(reading);
    m_passageEdit->showMarks(*reading);
    showReadingStatus();
    // The word under the caret is shown at once, without waiting for the caret to move.
    m_session.showWordAt(m_passageEdit->textCursor().position());
    m_wordPanel->refresh();
    Q_EMIT analysisEnded(AnalysisOutcome::Applied);
}

void ReaderWindow::onEntriesRead(quint64 run, const std::shared_ptr<const PassageReading>& reading) {
    // The entries of a reading no longer shown (the text changed, or another analysis began) are
    // dropped.
    const PassageReading* shown = m_session.reading();
    if (run != m_run || m_analysing || shown == nullptr || shown->text != reading->text) {
        return;
    }
    m_session.setEntriesRead(reading);
    // The marks and the status are redrawn from the new reading, whose doubtful words may differ.
    m_passageEdit->showMarks(*reading);
    showReadingStatus();
    Q_EMIT doubtsMarked();
}

void ReaderWindow::showReadingStatus() {
    const PassageReading& reading = *m_session.reading();
    QString status = texts::kStatusDone.arg(reading.words.size())
                         .arg(reading.count(WordKind::Form))
                         .arg(reading.count(WordKind::Split))
                         .arg(reading.count(WordKind::Unknown));
    // The doubtful and split-limited notes are added only when they apply, the first worded for
    // one or for many.
    if (const int doubtful = reading.countDoubtful(); doubtful > 0) {
        status += (doubtful == 1 ? texts::kDoubtfulNoteOne : texts::kDoubtfulNoteMany).arg(doubtful);
    }
    if (reading.splitLimited) {
        status += texts::kSplitLimitedNote;
    }
    m_statusLabel->setText(status);
}

void ReaderWindow::onReadingFailed(quint64 run, const std::exception_ptr& error) {
    // Only the current run resets the window. analysisEnded is still emitted for any failed run
    // before the worker's exception is rethrown here.
    if (run == m_run && m_analysing) {
        setAnalysing(false);
        m_statusLabel->setText(texts::kStatusNotAnalysed);
    }
    Q_EMIT analysisEnded(AnalysisOutcome::Failed);
    std::rethrow_exception(error);
}

void ReaderWindow::onTextChanged() {
    // Whether a reading existed is noted before clearReading. The status changes only when a
    // reading or a run was actually lost, so typing into an unread text leaves it as it was.
    const bool wasRead = m_session.reading() != nullptr;
    stopReadingEntries();
    const bool wasAnalysing = stopAnalysis();
    if (wasRead) {
        m_session.clearReading();
        m_passageEdit->clearMarks();
        m_wordPanel->refresh();
    }
    if (wasRead || wasAnalysing) {
        m_statusLabel->setText(texts::kStatusTextChanged);
    }
}

void ReaderWindow::onCaretMoved() {
    // The panel refreshes only when the caret moved to another word or off every word.
    if (m_session.showWordAt(m_passageEdit->textCursor().position())) {
        m_wordPanel->refresh();
    }
}

void ReaderWindow::onChoiceChanged() {
    // Each changed choice is written at once, together with the current text.
    showMessages(m_session.keepState(m_passageEdit->toPlainText()));
}

void ReaderWindow::onExportGlossClicked() {
    // Refusals come before the save dialog, so no file name is asked for in vain.
    if (const Messages refused = m_session.glossRefusal(); !refused.isEmpty()) {
        showMessages(refused);
        return;
    }
    const QString fileName = FileDialog::getSaveFileName(this, texts::kGlossFilter);
    if (!fileName.isEmpty()) {
        // The entries of words not yet shown are looked up now: a few seconds for a whole sutta.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // exportGloss runs its lookups in this thread, which is why the wait cursor surrounds the
        // call.
        const Messages written = m_session.exportGloss(fileName);
        QApplication::restoreOverrideCursor();
        showMessages(written);
    }
}

void ReaderWindow::onSaveUnknownClicked() {
    if (const Messages refused = m_session.unknownWordsRefusal(); !refused.isEmpty()) {
        showMessages(refused);
        return;
    }
    const QString fileName = FileDialog::getSaveFileName(this, texts::kUnknownFilter);
    if (!fileName.isEmpty()) {
        showMessages(m_session.saveUnknownWords(fileName));
    }
}

void ReaderWindow::hideEvent(QHideEvent* event) {
    // A minimised window is hidden by the window system, not closed.
    if (!event->spontaneous()) {
        if (stopAnalysis()) {
            m_statusLabel->setText(texts::kStatusCancelled);
        }
        showMessages(m_session.keepState(m_passageEdit->toPlainText()));
    }
    QDialog::hideEvent(event);
}

void ReaderWindow::keyPressEvent(QKeyEvent* event) {
    // Escape stops a running analysis instead of reaching QDialog, whose Escape handling rejects
    // and hides the dialog. With nothing running, Escape closes the window as usual.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && stopAnalysis()) {
        m_statusLabel->setText(texts::kStatusCancelled);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace kelvara
