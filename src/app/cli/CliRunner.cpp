/*
 * Runs one kelvara-cli command line: leading options set the output mode or ask for help, the next
 * word picks a command from the table, its arguments are checked for stray options and against the
 * command's count, and the command writes into a CliOutput. reportingErrors turns a CliError, a
 * DatabaseError or any other std::exception into one line on err and an exit code, and runCli
 * wraps run in it. The table of built-in commands is built once, on first use, and kept.
 */
#include "app/cli/CliRunner.h"

#include "app/cli/CliError.h"
#include "data/DatabaseError.h"

#include <algorithm>
#include <exception>

namespace kelvara::cli {

namespace {

const QString kProgram = QStringLiteral("kelvara-cli");

// Global options, recognised only before the command word.
const QString kJsonOption = QStringLiteral("--json");
const QString kCsxOption = QStringLiteral("--csx");
const QString kHelpOption = QStringLiteral("--help");
const QString kShortHelpOption = QStringLiteral("-h");

// Used after the command word only to say that a global option is misplaced, rather than unknown.
bool isGlobalOption(const QString& arg) {
    return arg == kJsonOption || arg == kCsxOption || arg == kHelpOption || arg == kShortHelpOption;
}

// A lone "-" is an ordinary argument (some commands may read it as text).
bool looksLikeOption(const QString& arg) {
    // This test applies only to the leading options; after the command word a single-dash argument
    // such as "-x" passes, and only "-h" or anything starting "--" is refused.
    return arg.size() > 1 && arg.startsWith(u'-');
}

QString usageOf(const Command& command) {
    // Example: a command named find with synopsis WORD gives "kelvara-cli find WORD"; with an
    // empty synopsis there is no trailing space.
    return command.synopsis.isEmpty()
               ? QStringLiteral("%1 %2").arg(kProgram, command.name)
               : QStringLiteral("%1 %2 %3").arg(kProgram, command.name, command.synopsis);
}

const Command* findCommand(const CommandTable& commands, const QString& name) {
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const Command& command) { return command.name == name; });
    // When names repeat, the first command in the table is the one found.
    return found == commands.end() ? nullptr : &*found;
}

void checkArgumentCount(const Command& command, const QStringList& args) {
    const int count = static_cast<int>(args.size());
    // kAnyNumber lifts only the upper bound; minArgs still applies.
    if (count < command.minArgs) {
        throw usageError(
            QStringLiteral("%1: missing argument (usage: %2)").arg(command.name, usageOf(command)));
    }
    if (command.maxArgs != Command::kAnyNumber && count > command.maxArgs) {
        throw usageError(
            QStringLiteral("%1: too many arguments (usage: %2)").arg(command.name, usageOf(command)));
    }
}

int run(const CommandTable& commands, const QStringList& args, QTextStream& out, QTextStream& err) {
    OutputMode mode;
    qsizetype next = 0;
    // Options are read in order: --help returns before any later option is looked at, while an
    // unknown option before it throws.
    for (; next < args.size() && looksLikeOption(args[next]); ++next) {
        const QString& option = args[next];
        if (option == kJsonOption) {
            mode.json = true;
        } else if (option == kCsxOption) {
            mode.csx = true;
        } else if (option == kHelpOption || option == kShortHelpOption) {
            out << usageText(commands);
            out.flush();
            return kExitOk;
        } else {
            throw usageError(
                QStringLiteral("unknown option '%1' (run '%2 --help' for the list)").arg(option, kProgram));
        }
    }
    // An empty command line prints only the usage; options without a command add the "no command
    // given" line first. Both exit with kExitUsage.
    if (next == args.size()) {
        if (!args.isEmpty()) {
            err << kProgram << ": no command given\n";
        }
        err << usageText(commands);
        err.flush();
        return kExitUsage;
    }

    const QString& name = args[next];
    const Command* command = findCommand(commands, name);
    if (command == nullptr) {
        throw usageError(
            QStringLiteral("unknown command '%1' (run '%2 help' for the list)").arg(name, kProgram));
    }
    const QStringList commandArgs = args.mid(next + 1);
    for (const QString& arg : commandArgs) {
        if (isGlobalOption(arg)) {
            throw usageError(QStringLiteral("%1: the option '%2' must come before the command word")
                                 .arg(command->name, arg));
        }
        // A lone "--" is refused here too.
        if (arg.startsWith(QStringLiteral("--"))) {
            throw usageError(QStringLiteral("%1: unknown option '%2'").arg(command->name, arg));
        }
    }
    checkArgumentCount(*command, commandArgs);

    // Nothing reaches stdout unless the command finishes: an error leaves only its line on stderr.
    CliOutput output(mode);
    command->run(Invocation{commandArgs, commands}, output);
    output.print(out);
    return kExitOk;
}

} // namespace

int reportingErrors(QTextStream& err, const std::function<int()>& body) {
    int code = kExitOk;
    // The two specific types are caught first, each keeping its own message; any other
    // std::exception gives kExitDataError with what() read in the local 8-bit encoding. err is
    // flushed on every path, success included.
    try {
        code = body();
    } catch (const CliError& error) {
        err << kProgram << ": " << error.message() << '\n';
        code = error.exitCode();
    } catch (const DatabaseError& error) {
        err << kProgram << ": " << error.message() << '\n';
        code = kExitDataError;
    } catch (const std::exception& error) {
        err << kProgram << ": " << QString::fromLocal8Bit(error.what()) << '\n';
        code = kExitDataError;
    }
    err.flush();
    return code;
}

int runCli(const CommandTable& commands, const QStringList& args, QTextStream& out, QTextStream& err) {
    return reportingErrors(err, [&] { return run(commands, args, out, err); });
}

int runCli(const QStringList& args, QTextStream& out, QTextStream& err) {
    // A function-local static: built on the first call and shared by every later one.
    static const CommandTable commands = builtinCommands();
    return runCli(commands, args, out, err);
}

QString usageText(const CommandTable& commands) {
    qsizetype width = 0;
    for (const Command& command : commands) {
        // The longest "name synopsis" sets the column for the help texts; trimming measures a
        // command without a synopsis without its trailing space. Example: "a X" and "longer" give
        // width 6, so "a X" is padded with three spaces.
        width = std::max(width, (command.name + u' ' + command.synopsis).trimmed().size());
    }
    QString text;
    QTextStream stream(&text);
    stream << "Usage: " << kProgram << " [--json] [--csx] COMMAND [ARGUMENT...]\n"
           << "\nOptions (before the command word):\n"
           << "  --json     print one JSON object\n"
           << "  --csx      print Pali letters as their stored CSX+ characters, not Unicode\n"
           << "  --help     show this text\n"
           << "\nCommands:\n";
    for (const Command& command : commands) {
        stream << "  " << (command.name + u' ' + command.synopsis).trimmed().leftJustified(width) << "  "
               << command.help << '\n';
    }
    stream << "\nPali words may be given in Unicode (ā ī ū ṃ/ṁ ṅ ñ ṭ ḍ ṇ ḷ) or in typing codes\n"
           << "(aa ii uu .m \"n ~n .t .d .n .l), as typed into the search box.\n";
    stream.flush();
    return text;
}

} // namespace kelvara::cli
