// Commands on Pali text alone: no database is opened.
#include "cli/CliInput.h"
#include "cli/Command.h"
#include "pali/PaliText.h"
#include "pali/TypingComposition.h"

namespace kelvara::cli {

namespace {

const QString kText = QStringLiteral("text");

void printText(CliOutput& out, const QString& csx) {
    out.setText(kText, csx);
    out.addLine(out.shown(csx));
}

// What the search box makes of these keys, typed one by one: always composed, whatever the letters.
void runCompose(const Invocation& invocation, CliOutput& out) {
    printText(out, composeKeys(plainText(invocation.args[0])));
}

void runStrip(const Invocation& invocation, CliOutput& out) {
    printText(out, stripAccents(plainText(invocation.args[0])));
}

void runCodes(const Invocation& invocation, CliOutput& out) {
    printText(out, accentsToCodes(plainText(invocation.args[0])));
}

} // namespace

CommandTable textCommands() {
    return {
        {QStringLiteral("compose"), QStringLiteral("KEYS"),
         QStringLiteral("the search box text after KEYS are typed one by one into an empty box"), 1, 1,
         runCompose},
        {QStringLiteral("strip"), QStringLiteral("TEXT"),
         QStringLiteral("TEXT with each Pali letter replaced by its plain letter"), 1, 1, runStrip},
        {QStringLiteral("codes"), QStringLiteral("TEXT"),
         QStringLiteral("TEXT with each Pali letter replaced by its typing code"), 1, 1, runCodes},
    };
}

} // namespace kelvara::cli
