#pragma once

#include "cli/CliRunner.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <ostream>

namespace kelvara::cli::test {

// One in-process run of kelvara-cli with what it printed.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliRun runCaptured(const CommandTable& commands, const QStringList& args) {
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = runCli(commands, args, out, err);
    out.flush();
    err.flush();
    return run;
}

inline CliRun runCaptured(const QStringList& args) {
    return runCaptured(builtinCommands(), args);
}

} // namespace kelvara::cli::test

// Readable QStrings in GoogleTest failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
