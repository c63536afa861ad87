#include "cli/CliError.h"
#include "cli/CliRunner.h"
#include "data/DataFolder.h"

#include <QCoreApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    // The application object makes the SQL driver plug-ins findable; it starts no event loop.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    const QStringList args = QCoreApplication::arguments().mid(1);
    // An installed tool works in the user's copy of the data, as the windowed program does.
    const int folderCode = kelvara::cli::reportingErrors(
        err,
        [] {
            kelvara::openDataFolder(QCoreApplication::applicationDirPath());
            return kelvara::cli::kExitOk;
        },
        args.contains(QStringLiteral("--json")) ? &out : nullptr);
    if (folderCode != kelvara::cli::kExitOk) {
        return folderCode;
    }
    return kelvara::cli::runCli(args, out, err);
}
