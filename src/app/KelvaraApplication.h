#pragma once

#include <QApplication>
#include <exception>

namespace kelvara {

// The windowed program's application object and the end of the one reporting path for errors:
// the screens' guarded slots hand an error (a DatabaseError above all) to reportFatalError, which
// shows it in a message box and ends the program with a non-zero exit code. An exception that
// still escapes an event handler is caught in notify() as a last resort.
class KelvaraApplication : public QApplication {
public:
    static constexpr int kFatalExitCode = 1;
    // A command line the program does not understand.
    static constexpr int kUsageExitCode = 2;

    KelvaraApplication(int& argc, char** argv);
    ~KelvaraApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows `error` (once: a later error while the program is ending is not shown) and ends the
    // program.
    void reportFatalError(const std::exception& error);
    bool failed() const { return m_failed; }

protected:
    // Leaves every running event loop with `exitCode`.
    virtual void endProgram(int exitCode);

    // Set once an error has been reported.
    bool m_failed = false;
};

// Reads the command line (a word to look up, a file to read); when Kelvara already runs for this
// user, hands the request to it and returns. Otherwise listens for later starts, chooses the data
// folder (openDataFolder: a program installed in `programFolder` works in the user's copy of its
// data; while another program fills it, a small window says whom it waits for), creates and shows
// the main window and runs the program, carrying out the requests one at a time (RequestQueue);
// returns its exit code. An error while the data folder is filled or the main window is created is
// reported like one from an event handler.
int runKelvara(KelvaraApplication& app,
               const QString& programFolder = QCoreApplication::applicationDirPath());

} // namespace kelvara
