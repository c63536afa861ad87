#pragma once

#include "cli/CliRunner.h"

#include <QString>
#include <QStringList>

namespace kelvara::test {

// One in-process run of kelvara-cli with what it printed.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the tool's commands (or those of `commands`) on `args` as its main would.
CliRun runCaptured(const cli::CommandTable& commands, const QStringList& args);
CliRun runCaptured(const QStringList& args);

} // namespace kelvara::test
