#include "cli/CliError.h"
#include "cli/CliInput.h"
#include "cli/CliRunner.h"
#include "cli/StandardOutput.h"
#include "storage/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>

namespace {

// Runs the tool; the data folder may become the working directory on the way.
int runTool(QTextStream& out, QTextStream& err) {
    const QStringList args = QCoreApplication::arguments().mid(1);
    // File arguments name files in the folder the user ran the tool in, whatever folder the
    // databases are in.
    kelvara::cli::setStartingFolder(QDir::currentPath());
    // An installed tool works in the user's copy of the data, as the windowed program does. While
    // another program fills that copy, the tool says whom it waits for, once for each holder.
    qint64 toldProcess = -1;
    const auto sayWaiting = [&err, &toldProcess](const kelvara::LockHolder& holder) {
        if (holder.process != toldProcess) {
            toldProcess = holder.process;
            err << "kelvara-cli: " << kelvara::lockWaitText(holder) << '\n';
            err.flush();
        }
    };
    const int folderCode = kelvara::cli::reportingErrors(
        err,
        [&sayWaiting] {
            kelvara::openDataFolder(QCoreApplication::applicationDirPath(), sayWaiting);
            return kelvara::cli::kExitOk;
        },
        args.contains(QStringLiteral("--json")) ? &out : nullptr);
    if (folderCode != kelvara::cli::kExitOk) {
        return folderCode;
    }
    return kelvara::cli::runCli(args, out, err);
}

} // namespace

int main(int argc, char* argv[]) {
    // The application object makes the SQL driver plug-ins findable; it starts no event loop.
    QCoreApplication app(argc, argv);
    kelvara::cli::StandardOutput standardOutput;
    QTextStream out(&standardOutput);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const int code = runTool(out, err);
    out.flush();
    // Output that did not arrive is a failed run, whatever the command did.
    if (const QString failure = standardOutput.failure(); !failure.isEmpty()) {
        err << "kelvara-cli: cannot write to standard output: " << failure << '\n';
        err.flush();
        return code == kelvara::cli::kExitOk ? kelvara::cli::kExitDataError : code;
    }
    return code;
}
