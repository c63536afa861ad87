/*
 * Turns a launch request into one compact JSON line and back, and reads the command line into a
 * request. toMessage writes an object with the kind's name and the value, then a newline;
 * fromMessage accepts only an object whose value is a string and whose kind name matches one of
 * the four kinds, so the receiving end turns any other text into nothing. parseLaunchArguments
 * lets at most one of WORD, --read and --selection through, and a help option wins over every
 * error except one from parsing itself.
 */
#include "app/LaunchRequest.h"

#include "core/WordLength.h"

#include <QCommandLineParser>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara {

namespace {

const QString kKindKey = QStringLiteral("request");
const QString kValueKey = QStringLiteral("value");

// Each kind's name as sent on the channel; Start leaves the switch and takes the last return.
QString kindName(LaunchRequest::Kind kind) {
    switch (kind) {
    case LaunchRequest::Kind::Word:
        return QStringLiteral("word");
    case LaunchRequest::Kind::ReadFile:
        return QStringLiteral("read");
    case LaunchRequest::Kind::Selection:
        return QStringLiteral("selection");
    case LaunchRequest::Kind::Start:
        break;
    }
    return QStringLiteral("start");
}

} // namespace

QByteArray LaunchRequest::toMessage() const {
    const QJsonObject object{{kKindKey, kindName(kind)}, {kValueKey, value}};
    // The newline ends the message's line; fromMessage trims it, and any other surrounding
    // whitespace, before parsing.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<LaunchRequest> LaunchRequest::fromMessage(const QByteArray& message) {
    const QJsonDocument document = QJsonDocument::fromJson(message.trimmed());
    // A value that is missing or not a string gives nothing. A missing kind reads as an empty
    // string, matches no name and also gives nothing.
    if (!document.isObject() || !document.object().value(kValueKey).isString()) {
        return std::nullopt;
    }
    const QString kind = document.object().value(kKindKey).toString();
    const QString value = document.object().value(kValueKey).toString();
    // A kind is recognised only if it is in this list and has a name in kindName.
    for (const Kind candidate : {Kind::Start, Kind::Word, Kind::ReadFile, Kind::Selection}) {
        if (kind == kindName(candidate)) {
            // No program of ours sends a word longer than any Pali word.
            if (candidate == Kind::Word && !wordLengthRefusal(value.trimmed()).isEmpty()) {
                return std::nullopt;
            }
            return LaunchRequest{candidate, value};
        }
    }
    return std::nullopt;
}

QString launchUsage() {
    return QStringLiteral("Usage: kelvara [WORD | --read FILE | --selection]\n"
                          "  WORD          look the Pali word up (in the running Kelvara, if there is one)\n"
                          "  --read FILE   open the UTF-8 text FILE in the Read window and analyse it\n"
                          "  --selection   look up the word selected in another program\n");
}

LaunchArguments parseLaunchArguments(const QStringList& arguments, const QString& workingFolder) {
    QCommandLineParser parser;
    const QCommandLineOption readOption(QStringLiteral("read"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption selectionOption(QStringLiteral("selection"));
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({readOption, selectionOption, helpOption});
    LaunchArguments result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    const QStringList words = parser.positionalArguments();
    // For example, `kelvara dhamma --selection` gives 2 and is an error; two words give 1 here but
    // are caught by the size test below.
    const int asked = (words.isEmpty() ? 0 : 1) + (parser.isSet(readOption) ? 1 : 0) +
                      (parser.isSet(selectionOption) ? 1 : 0);
    if (parser.isSet(helpOption)) {
        result.help = true;
    } else if (asked > 1 || words.size() > 1) {
        result.error = QStringLiteral("Give one word, or --read FILE, or --selection.");
    } else if (parser.isSet(readOption)) {
        // Example: "../a.txt" given in /home/u/x becomes /home/u/x/../a.txt, cleaned to
        // /home/u/a.txt.
        result.request = {LaunchRequest::Kind::ReadFile,
                          QDir::cleanPath(QDir(workingFolder).absoluteFilePath(parser.value(readOption)))};
    } else if (parser.isSet(selectionOption)) {
        result.request = {LaunchRequest::Kind::Selection, {}};
    } else if (!words.isEmpty()) {
        // As in fromMessage, the trimmed word is checked and the untrimmed one kept; the first
        // refusal's text is the error. With no word and no option the request stays Start.
        if (const Messages refused = wordLengthRefusal(words.first().trimmed()); !refused.isEmpty()) {
            result.error = refused.first().text;
        } else {
            result.request = {LaunchRequest::Kind::Word, words.first()};
        }
    }
    return result;
}

} // namespace kelvara
