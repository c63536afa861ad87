/*
 * Runs the tool in-process and captures its two output streams and exit code for a test.
 */
#include "support/CliRun.h"

#include <QTextStream>

namespace kelvara::test {

CliRun runCaptured(const cli::CommandTable& commands, const QStringList& args) {
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode = cli::runCli(commands, args, out, err);
    // Flushing moves any text still buffered into run.out and run.err.
    out.flush();
    err.flush();
    return run;
}

CliRun runCaptured(const QStringList& args) {
    return runCaptured(cli::builtinCommands(), args);
}

} // namespace kelvara::test
