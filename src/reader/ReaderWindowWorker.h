#pragma once

#include "reader/PassageReading.h"
#include "storage/DataFiles.h"

#include <QObject>
#include <atomic>
#include <exception>
#include <memory>

namespace kelvara {

// The Read window's worker: it lives on the window's own thread and reads one passage at a time,
// in the order they are asked for. It reads the lexicon of the data folder the first time and keeps
// it, with its own WordAnalyser (the analyser's connections belong to this thread).
class PassageWorker : public QObject {
    Q_OBJECT
public:
    explicit PassageWorker(const DataFiles& files);
    ~PassageWorker() override;
    PassageWorker(const PassageWorker&) = delete;
    PassageWorker& operator=(const PassageWorker&) = delete;

    // Reads `text` for the window's analysis `run`; called on the worker's thread. `cancel`, set from
    // any thread, stops the reading between two forms. Every run ends with readingDone (the reading
    // marked cancelled when it was stopped) or readingFailed. A reading done goes on to the entries
    // of its forms, and ends with entriesRead unless `cancel` stops it first.
    void read(quint64 run, const QString& text, const std::shared_ptr<const std::atomic_bool>& cancel);

Q_SIGNALS:
    void progressed(quint64 run, int done, int total);
    // The marks of the words: their kinds and pieces, without entries.
    void readingDone(quint64 run, std::shared_ptr<const kelvara::PassageReading> reading);
    // The same reading with the entries of every form, and so the words in doubt.
    void entriesRead(quint64 run, std::shared_ptr<const kelvara::PassageReading> reading);
    // A database could not be read: the error, for the window to report on its own thread.
    void readingFailed(quint64 run, std::exception_ptr error);

private:
    DataFiles m_files;
    std::unique_ptr<WordAnalyser> m_analyser;
};

} // namespace kelvara
