#pragma once

#include "cli/CliOutput.h"
#include "storage/DataFiles.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace kelvara::cli {

struct Command;
using CommandTable = QVector<Command>;

// What a command is run with: its own arguments (already counted against its table entry), the
// table it was found in (for commands that describe the others) and the values of its own options.
struct Invocation {
    QStringList args;
    const CommandTable& commands;
    QHash<QString, QString> options; // option name ("--type") -> value, for the options given
    QString commandName;             // as the table names it, for messages
    DataFiles files;                 // the databases of the data folder the tool works in

    // The value given for `name`, or `fallback` when the option was not given.
    QString option(const QString& name, const QString& fallback) const {
        return options.value(name, fallback);
    }
    bool hasFlag(const QString& name) const { return options.contains(name); }
    // The two values given for an option that takes two ("--save LIST ROW"); empty when not given.
    QStringList optionPair(const QString& name) const {
        return options.contains(name) ? options.value(name).split(QChar(u'\t')) : QStringList();
    }
};

// A command fills `out` with its result and messages, or throws CliError / DatabaseError.
using CommandHandler = std::function<void(const Invocation&, CliOutput& out)>;

// One row of the command table: everything the runner and the help text need to know of it.
struct Command {
    QString name;     // the command word, or words ("saved add") for a command of a group
    QString synopsis; // its options and arguments as the help shows them, e.g. "KEYS"
    QString help;     // one line
    int minArgs = 0;
    int maxArgs = 0; // kAnyNumber: no upper limit
    CommandHandler run;
    // The command's own options, each taking a value ("--type exact"); they may stand anywhere after
    // the command word and are not counted as arguments.
    QStringList options = {};
    // Options that take two values ("--save LIST ROW"); read them with Invocation::optionPair.
    QStringList pairOptions = {};
    // Options that take no value ("--sandhi"); given or not, read with Invocation::hasFlag.
    QStringList flags = {};

    static constexpr int kAnyNumber = -1;
};

// The tool's commands, in the order the help lists them: every group below, then `help`.
CommandTable builtinCommands();

// One function per group of commands, each in its own file.
CommandTable textCommands();       // compose, strip, codes
CommandTable lookupCommands();     // search, inflect
CommandTable savedCommands();      // saved list, add, delete, clear, export, export-cards, import
CommandTable declensionCommands(); // decline
CommandTable verbCommands();       // paradigm
CommandTable usageCommands();      // usage
CommandTable formOfCommands();     // form-of
CommandTable readerCommands();     // split, read
CommandTable frequencyCommands();  // frequency

} // namespace kelvara::cli
