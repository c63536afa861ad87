#include "reader/ReaderWindowWorker.h"

namespace kelvara {

PassageWorker::PassageWorker(const DataFiles& files) : m_files(files) {}

PassageWorker::~PassageWorker() = default;

void PassageWorker::read(quint64 run, const QString& text,
                         const std::shared_ptr<const std::atomic_bool>& cancel) {
    try {
        if (cancel->load()) {
            // Cancelled while it waited for the run before it: nothing read.
            auto nothing = std::make_shared<PassageReading>();
            nothing->cancelled = true;
            Q_EMIT readingDone(run, std::move(nothing));
            return;
        }
        if (!m_analyser) {
            auto lexicon = std::make_shared<const Lexicon>(Lexicon::read(m_files));
            m_analyser = std::make_unique<WordAnalyser>(m_files, std::move(lexicon));
        }
        // The marks first, so that the text is marked at once; the window looks a word's entries
        // up itself when it shows the word before they are all read.
        auto reading = std::make_shared<const PassageReading>(readPassageKinds(
            text, *m_analyser, [this, run](int done, int total) { Q_EMIT progressed(run, done, total); },
            cancel.get()));
        Q_EMIT readingDone(run, reading);
        if (reading->cancelled) {
            return;
        }
        // Then the entries of every form: which words have a second reading nearly as likely as the
        // first, for their marks.
        auto full = std::make_shared<PassageReading>(*reading);
        if (readEntries(*full, m_analyser->lookup(), cancel.get())) {
            Q_EMIT entriesRead(run, std::move(full));
        }
    } catch (const std::exception&) {
        // The error goes to the window's thread, which reports it as any other.
        Q_EMIT readingFailed(run, std::current_exception());
    }
}

} // namespace kelvara
