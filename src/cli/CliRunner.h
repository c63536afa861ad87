#pragma once

#include "cli/Command.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>

namespace kelvara::cli {

// Runs kelvara-cli on `args` (the command line without the program name): global options, then a
// command word from the built-in table and its arguments. The result goes to `out`, usage and
// error lines to `err`. Returns the exit code (kExitOk, kExitRefused or kExitDataError, kExitUsage).
int runCli(const QStringList& args, QTextStream& out, QTextStream& err);

// The same over another table of commands (tests give their own).
int runCli(const CommandTable& commands, const QStringList& args, QTextStream& out, QTextStream& err);

// The usage text: synopsis, global options and one line per command of `commands`.
QString usageText(const CommandTable& commands);

// Runs `body` and turns an error that ends the run into one line on `err` and its exit code: a
// CliError gives its own code, a DatabaseError (or any other exception) kExitDataError. With
// `jsonOut`, the error is also written there as {"error": …, "messages": []}.
int reportingErrors(QTextStream& err, const std::function<int()>& body, QTextStream* jsonOut = nullptr);

} // namespace kelvara::cli
