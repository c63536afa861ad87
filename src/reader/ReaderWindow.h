#pragma once

#include "reader/PassageReading.h"
#include "reader/ReadSession.h"
#include "storage/DataFiles.h"

#include <QDialog>
#include <QThread>
#include <atomic>
#include <exception>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace kelvara {

class PassageEdit;
class PassageWorker;
class SavedWordList;
class WordPanel;

// The Read window: a passage typed, pasted or opened from a UTF-8 file, analysed on a worker thread
// while the window stays usable, its words marked by kind, and a panel with the entries of the word
// under the caret. It exports the gloss of the text and its unknown words, and keeps the text and
// the entries chosen for the next run (Reader.json in the data folder). Not modal: the main window
// opens it once and shows it again.
class ReaderWindow : public QDialog {
    Q_OBJECT
public:
    // How an analysis the window asked for ended: its marks applied to the text; stopped by a cancel
    // before it was done; done, but no longer wanted (cancelled, or the text changed meanwhile); or
    // failed on a database.
    enum class AnalysisOutcome { Applied, Stopped, Discarded, Failed };
    Q_ENUM(AnalysisOutcome)

    // Save Word and the inflection screens add to `savedWords`, which must outlive the window.
    ReaderWindow(const DataFiles& files, SavedWordList& savedWords, QWidget* parent);
    // Stops the analysis under way and waits for the worker thread to end.
    ~ReaderWindow() override;
    ReaderWindow(const ReaderWindow&) = delete;
    ReaderWindow& operator=(const ReaderWindow&) = delete;

    // Puts the text of the UTF-8 file `path` in the text area, as Open does, and returns true; a
    // file that cannot be read is refused with a message naming the reason.
    bool openTextFile(const QString& path);
    // Keeps the text as it stands in Reader.json now, when it differs from the text kept, rather
    // than when the window is closed; a message says when the file cannot be written.
    void keepText();
    // Analyses the text as it stands, as Analyse does.
    void analyse() { onAnalyseClicked(); }

    // Whether an analysis of the text as it stands is under way.
    bool analysing() const { return m_analysing; }

Q_SIGNALS:
    // The worker ended an analysis the window asked for.
    void analysisEnded(kelvara::ReaderWindow::AnalysisOutcome outcome);
    // After an analysis applied, the worker read the entries of every word, and the words whose
    // first entry is in doubt are marked.
    void doubtsMarked();

protected:
    // The file Open reads: the platform's open dialog; the empty text when the user cancels.
    virtual QString chooseTextFile();

    // Hiding the window (Close, Escape, the title bar) stops the analysis and keeps the state.
    void hideEvent(QHideEvent* event) override;
    // Escape during an analysis cancels it; otherwise it closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls(SavedWordList& savedWords);
    QLayout* buildButtonRow();
    QTextEdit* buildLegend();
    void startWorker();

    void onOpenClicked();
    void onAnalyseClicked();
    void onCancelClicked();
    void onExportGlossClicked();
    void onSaveUnknownClicked();
    void onTextChanged();
    void onCaretMoved();
    void onChoiceChanged();
    void onProgress(quint64 run, int done, int total);
    void onReadingDone(quint64 run, const std::shared_ptr<const PassageReading>& reading);
    void onEntriesRead(quint64 run, const std::shared_ptr<const PassageReading>& reading);
    void onReadingFailed(quint64 run, const std::exception_ptr& error);

    // Stops the analysis under way, if any: its result will be discarded. Returns whether one was.
    bool stopAnalysis();
    // Stops the reading of the entries that follows an analysis applied, if it is still under way.
    void stopReadingEntries();
    void setAnalysing(bool analysing);
    void showReadingStatus();

    QPushButton* m_openButton = nullptr;
    QPushButton* m_analyseButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_exportGlossButton = nullptr;
    QPushButton* m_saveUnknownButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    PassageEdit* m_passageEdit = nullptr;
    WordPanel* m_wordPanel = nullptr;
    QTextEdit* m_legend = nullptr;
    QLabel* m_statusLabel = nullptr;

    ReadSession m_session;
    QThread m_thread;
    PassageWorker* m_worker = nullptr; // lives on m_thread, deleted when it ends
    // Each analysis asked for gets the next number; a reply for any other is not applied.
    quint64 m_run = 0;
    // Stops the worker's run: the analysis, then the entries it reads after.
    std::shared_ptr<std::atomic_bool> m_cancel;
    bool m_analysing = false;
    bool m_workerReady = false; // the worker has read the lexicon
};

} // namespace kelvara
