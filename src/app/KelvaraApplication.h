#pragma once

#include "data/Message.h"

#include <QApplication>
#include <exception>

namespace kelvara {

// The windowed program's application object. An exception that escapes an event handler (a
// DatabaseError above all) stops here: it is shown in a message box and the program ends with a
// non-zero exit code. No screen catches such errors itself.
class KelvaraApplication : public QApplication {
public:
    static constexpr int kFatalExitCode = 1;

    KelvaraApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows `error` (once: a later error while the program is ending is not shown) and ends the
    // program.
    void reportFatalError(const std::exception& error);
    bool failed() const { return m_failed; }

    // The message that reports `error`.
    static Message fatalErrorMessage(const std::exception& error);

protected:
    // Leaves every running event loop with `exitCode`.
    virtual void endProgram(int exitCode);

    // Set once an error has been reported.
    bool m_failed = false;
};

// Creates and shows the main window and runs the program; returns its exit code. An error while
// the main window is created is reported like one from an event handler.
int runKelvara(KelvaraApplication& app);

} // namespace kelvara
