#include "cli/CliRunner.h"
#include "cli/Command.h"

#include <QJsonArray>

namespace kelvara::cli {

namespace {

void runHelp(const Invocation& invocation, CliOutput& out) {
    QJsonArray commands;
    for (const Command& command : invocation.commands) {
        commands.append(QJsonObject{{QStringLiteral("name"), command.name},
                                    {QStringLiteral("synopsis"), command.synopsis},
                                    {QStringLiteral("help"), command.help}});
    }
    out.set(QStringLiteral("commands"), commands);
    // One output line per text line: a line break inside a line would be printed escaped.
    for (const QString& line : usageText(invocation.commands).chopped(1).split(QLatin1Char('\n'))) {
        out.addLine(line);
    }
}

} // namespace

CommandTable builtinCommands() {
    CommandTable commands;
    commands += textCommands();
    commands += lookupCommands();
    commands += formOfCommands();
    commands += readerCommands();
    commands += frequencyCommands();
    commands += savedCommands();
    commands += declensionCommands();
    commands += verbCommands();
    commands += usageCommands();
    commands.append({QStringLiteral("help"), QString(), QStringLiteral("list the commands"), 0, 0, runHelp});
    return commands;
}

} // namespace kelvara::cli
