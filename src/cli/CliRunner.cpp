#include "cli/CliRunner.h"

#include "cli/CliError.h"
#include "lookup/LookupTexts.h"
#include "storage/DatabaseError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <exception>

namespace kelvara::cli {

namespace {

const QString kProgram = QStringLiteral("kelvara-cli");

// Global options, recognised only before the command word.
const QString kJsonOption = QStringLiteral("--json");
const QString kCsxOption = QStringLiteral("--csx");
const QString kLiteralOption = QStringLiteral("--literal");
const QString kHelpOption = QStringLiteral("--help");
const QString kShortHelpOption = QStringLiteral("-h");

bool isGlobalOption(const QString& arg) {
    return arg == kJsonOption || arg == kCsxOption || arg == kLiteralOption || arg == kHelpOption ||
           arg == kShortHelpOption;
}

// A lone "-" is an ordinary argument (some commands may read it as text).
bool looksLikeOption(const QString& arg) {
    return arg.size() > 1 && arg.startsWith(u'-');
}

QString usageOf(const Command& command) {
    return command.synopsis.isEmpty()
               ? QStringLiteral("%1 %2").arg(kProgram, command.name)
               : QStringLiteral("%1 %2 %3").arg(kProgram, command.name, command.synopsis);
}

// The words after the group word of every command named "<group> <word>", e.g. list, add for "saved".
QStringList subcommandsOf(const CommandTable& commands, const QString& group) {
    QStringList words;
    const QString prefix = group + u' ';
    for (const Command& command : commands) {
        if (command.name.startsWith(prefix)) {
            words.append(command.name.mid(prefix.size()));
        }
    }
    return words;
}

// The command whose name is the words of `args` from `next` on, the longest name winning; `words`
// gets the number of words it takes. A group word without a known subcommand is a usage error.
const Command& findCommand(const CommandTable& commands, const QStringList& args, qsizetype next,
                           qsizetype& words) {
    const Command* found = nullptr;
    words = 0;
    for (const Command& command : commands) {
        const QStringList name = command.name.split(u' ');
        if (name.size() > words && args.mid(next, name.size()) == name) {
            found = &command;
            words = name.size();
        }
    }
    if (found != nullptr) {
        return *found;
    }
    const QString& word = args[next];
    const QStringList subcommands = subcommandsOf(commands, word);
    if (subcommands.isEmpty()) {
        throw usageError(
            QStringLiteral("unknown command '%1' (run '%2 help' for the list)").arg(word, kProgram));
    }
    const QString choices = subcommands.join(QStringLiteral(", "));
    if (next + 1 == args.size()) {
        throw usageError(QStringLiteral("%1: missing subcommand (one of: %2)").arg(word, choices));
    }
    throw usageError(
        QStringLiteral("%1: unknown subcommand '%2' (one of: %3)").arg(word, args[next + 1], choices));
}

// Splits what follows the command word into its arguments and the values of its own options. A
// global option there is refused, as is any other "--" word the command does not declare; a lone
// "--" ends the options, so that an argument may itself begin with "--".
Invocation readCommandLine(const Command& command, const QStringList& given, const CommandTable& commands) {
    // The tool works in the data folder it chose at start, which is then the working directory.
    Invocation invocation{{}, commands, {}, command.name, DataFiles(QDir::current())};
    bool optionsEnded = false;
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& arg = given[i];
        if (optionsEnded) {
            invocation.args.append(arg);
            continue;
        }
        if (arg == QStringLiteral("--")) {
            optionsEnded = true;
            continue;
        }
        if (isGlobalOption(arg)) {
            throw usageError(QStringLiteral("%1: the option '%2' must come before the command word")
                                 .arg(command.name, arg));
        }
        if (!arg.startsWith(QStringLiteral("--"))) {
            invocation.args.append(arg);
            continue;
        }
        if (command.flags.contains(arg)) {
            if (invocation.options.contains(arg)) {
                throw usageError(QStringLiteral("%1: the option '%2' is given twice").arg(command.name, arg));
            }
            invocation.options.insert(arg, QString());
            continue;
        }
        const bool pair = command.pairOptions.contains(arg);
        if (!pair && !command.options.contains(arg)) {
            throw usageError(QStringLiteral("%1: unknown option '%2'").arg(command.name, arg));
        }
        const qsizetype values = pair ? 2 : 1;
        if (i + values >= given.size()) {
            throw usageError(
                QStringLiteral("%1: the option '%2' needs %3")
                    .arg(command.name, arg, pair ? QStringLiteral("two values") : QStringLiteral("a value")));
        }
        if (invocation.options.contains(arg)) {
            throw usageError(QStringLiteral("%1: the option '%2' is given twice").arg(command.name, arg));
        }
        invocation.options.insert(arg, pair ? given[i + 1] + QChar(u'\t') + given[i + 2] : given[i + 1]);
        i += values;
    }
    return invocation;
}

void checkArgumentCount(const Command& command, const QStringList& args) {
    const int count = static_cast<int>(args.size());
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
    for (; next < args.size() && looksLikeOption(args[next]); ++next) {
        const QString& option = args[next];
        if (option == kJsonOption) {
            mode.json = true;
        } else if (option == kCsxOption) {
            mode.csx = true;
        } else if (option == kLiteralOption) {
            mode.literal = true;
        } else if (option == kHelpOption || option == kShortHelpOption) {
            out << usageText(commands);
            out.flush();
            return kExitOk;
        } else {
            throw usageError(
                QStringLiteral("unknown option '%1' (run '%2 --help' for the list)").arg(option, kProgram));
        }
    }
    if (next == args.size()) {
        if (!args.isEmpty()) {
            err << kProgram << ": no command given\n";
        }
        err << usageText(commands);
        err.flush();
        if (mode.json) {
            // Under --json the error is also a JSON object on stdout.
            out << jsonLine({{QStringLiteral("error"), QStringLiteral("no command given")},
                             {QStringLiteral("messages"), QJsonArray()}})
                << '\n';
            out.flush();
        }
        return kExitUsage;
    }

    qsizetype words = 0;
    const Command& command = findCommand(commands, args, next, words);
    const Invocation invocation = readCommandLine(command, args.mid(next + words), commands);
    checkArgumentCount(command, invocation.args);

    // Nothing reaches stdout unless the command finishes: an error leaves only its line on stderr.
    CliOutput output(mode);
    command.run(invocation, output);
    output.print(out);
    // A refusal (list full, nothing to export …) is shown like any message, but the run failed.
    return output.done() ? kExitOk : kExitRefused;
}

// Whether the global options before the command word ask for JSON.
bool wantsJson(const QStringList& args) {
    for (const QString& arg : args) {
        if (!looksLikeOption(arg)) {
            return false;
        }
        if (arg == kJsonOption) {
            return true;
        }
    }
    return false;
}

} // namespace

int reportingErrors(QTextStream& err, const std::function<int()>& body, QTextStream* jsonOut) {
    int code = kExitOk;
    QString message;
    try {
        code = body();
    } catch (const CliError& error) {
        message = error.message();
        code = error.exitCode();
    } catch (const DatabaseError& error) {
        message = error.message();
        code = kExitDataError;
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());
        code = kExitDataError;
    }
    if (!message.isEmpty()) {
        err << kProgram << ": " << printable(message) << '\n';
        if (jsonOut != nullptr) {
            const QJsonObject object{{QStringLiteral("error"), message},
                                     {QStringLiteral("messages"), QJsonArray()}};
            *jsonOut << jsonLine(object) << '\n';
            jsonOut->flush();
        }
    }
    err.flush();
    return code;
}

int runCli(const CommandTable& commands, const QStringList& args, QTextStream& out, QTextStream& err) {
    return reportingErrors(
        err, [&] { return run(commands, args, out, err); }, wantsJson(args) ? &out : nullptr);
}

int runCli(const QStringList& args, QTextStream& out, QTextStream& err) {
    static const CommandTable commands = builtinCommands();
    return runCli(commands, args, out, err);
}

QString usageText(const CommandTable& commands) {
    // Help texts are aligned after the shorter entries; a longer one has its help on the next line.
    constexpr qsizetype kWidest = 28;
    qsizetype width = 0;
    for (const Command& command : commands) {
        const qsizetype size = (command.name + u' ' + command.synopsis).trimmed().size();
        if (size <= kWidest) {
            width = std::max(width, size);
        }
    }
    QString text;
    QTextStream stream(&text);
    stream << "Usage: " << kProgram << " [--json] [--csx] COMMAND [ARGUMENT...]\n"
           << "\nOptions (before the command word):\n"
           << "  --json     print one JSON object\n"
           << "  --csx      print Pali letters as their stored CSX+ characters, not Unicode\n"
           << "  --literal  take ASCII words as they stand: typing codes are not composed\n"
           << "  --help     show this text\n"
           << "\nCommands (their own options come after the command word; '--' ends the options):\n";
    for (const Command& command : commands) {
        const QString entry = (command.name + u' ' + command.synopsis).trimmed();
        if (entry.size() > width) {
            stream << "  " << entry << '\n' << QString(width + 4, u' ') << command.help << '\n';
        } else {
            stream << "  " << entry.leftJustified(width) << "  " << command.help << '\n';
        }
    }
    stream << "\nPali words may be given in Unicode (ā ī ū ṃ/ṁ ṅ ñ ṭ ḍ ṇ ḷ), taken as they stand, or in\n"
           << "ASCII typing codes (aa ii uu .m \"n ~n .t .d .n .l), composed as in the search box.\n"
           << "CLASS is a word class as the main window lists it:\n"
           << "  " << texts::kIncludeEntries.join(QStringLiteral(", ")) << ";\n"
           << "any other text searches every class.\n";
    stream << "\nExit codes: 0 the command did what it says; 1 it was refused (list full, nothing to\n"
           << "export, no such entry or saved word) or a database or file could not be used;\n"
           << "2 the command line was wrong. With --json an error is a JSON object on stdout:\n"
           << "{\"error\": TEXT, \"messages\": [...]}.\n";
    stream.flush();
    return text;
}

} // namespace kelvara::cli
