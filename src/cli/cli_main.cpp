#include "cli/CliRunner.h"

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
    return kelvara::cli::runCli(QCoreApplication::arguments().mid(1), out, err);
}
