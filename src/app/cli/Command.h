#pragma once

#include "app/cli/CliOutput.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace kelvara::cli {

struct Command;
using CommandTable = QVector<Command>;

// What a command is run with: its own arguments (already counted against its table entry) and the
// table it was found in, for commands that describe the others.
struct Invocation {
    QStringList args;
    const CommandTable& commands;
};

// A command fills `out` with its result and messages, or throws CliError / DatabaseError.
using CommandHandler = std::function<void(const Invocation&, CliOutput& out)>;

// One row of the command table: everything the runner and the help text need to know of it.
struct Command {
    QString name;     // the command word
    QString synopsis; // its arguments as the help shows them, e.g. "KEYS"
    QString help;     // one line
    int minArgs = 0;
    int maxArgs = 0; // kAnyNumber: no upper limit
    CommandHandler run;

    static constexpr int kAnyNumber = -1;
};

// The tool's commands, in the order the help lists them: every group below, then `help`.
CommandTable builtinCommands();

// One function per group of commands, each in its own file.
CommandTable textCommands(); // compose, strip, codes

} // namespace kelvara::cli
