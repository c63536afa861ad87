/*
 * Turns command-line arguments into the values commands work with: Pali words typed or pasted,
 * option choices, file paths, bounded whole numbers and dictionary entries. A bad value stops the
 * run by throwing: malformed or out-of-range numbers and choices as usage errors (exit 2),
 * over-long words and entries the dictionary lacks as refusals (exit 1). fileArgument reads the
 * starting folder that setStartingFolder stores; until that is called, names pass through
 * unchanged and resolve against the working directory.
 */
#include "cli/CliInput.h"

#include "core/EntryLookup.h"
#include "core/WordLength.h"

#include "pali/PaliText.h"
#include "pali/TypingComposition.h"
#include "storage/Database.h"

#include <QDir>
#include <algorithm>
#include <limits>

namespace kelvara::cli {

QString typedWord(const QString& arg, bool literal) {
    // Two keys make at most one letter, so a text of more than twice the longest word is refused
    // as it stands, before it is composed (which takes long for a very long text).
    const auto refuseIfTooLong = [](const QString& text) {
        if (const Messages refused = wordLengthRefusal(text); !refused.isEmpty()) {
            throw refusalError(refused.first().text);
        }
    };
    // Checking the raw text first spares composing a very long one; a text up to twice the limit
    // is composed and checked afterwards.
    if (arg.size() > 2 * kMaxWordLength) {
        refuseIfTooLong(arg);
    }
    // A single character at or above U+0080 makes the whole argument Unicode: "dhamma" is composed
    // from keys, while "dhammā" goes through fromDisplay untouched by composition.
    const bool ascii = std::all_of(arg.cbegin(), arg.cend(), [](QChar c) { return c.unicode() < 0x80; });
    QString word = ascii && !literal ? composeKeys(arg) : fromDisplay(arg);
    // Checked again on the result, since the composed or converted word is what must fit
    // kMaxWordLength.
    refuseIfTooLong(word);
    return word;
}

QString pastedWord(const QString& arg, bool literal) {
    // The CSX+ word is turned back into display form because formFromPasted is given it as pasted
    // text.
    return formFromPasted(toDisplay(typedWord(arg, literal)));
}

// "use" gives false and "ignore" gives true; without the option the fallback "use" applies.
bool ignoreAccentsOption(const Invocation& invocation) {
    return choiceOption(invocation, kAccentsOption, QStringLiteral("use"),
                        {QStringLiteral("use"), QStringLiteral("ignore")}, QVector<bool>{false, true});
}

namespace {
// Empty until setStartingFolder is called; read only by fileArgument.
QString startingFolderPath;
} // namespace

void setStartingFolder(const QString& folder) {
    startingFolderPath = folder;
}

QString fileArgument(const QString& arg) {
    // Where the tool stayed in the folder it was started in, the name stands as the user gave it.
    if (startingFolderPath.isEmpty() || QDir(startingFolderPath) == QDir::current()) {
        return arg;
    }
    // With a starting folder F elsewhere, "out.csv" becomes F/out.csv; an absolute name stays as
    // it is.
    return QDir(startingFolderPath).absoluteFilePath(arg);
}

QString plainText(const QString& arg) {
    return fromDisplay(arg);
}

int indexArgument(const QString& arg, const QString& what, int first, int last) {
    // Checked first so an empty range gets its own message instead of an impossible "from 0 to
    // -1".
    if (last < first) {
        throw usageError(
            QStringLiteral("%1: there is nothing to choose from, so '%2' cannot be chosen").arg(what, arg));
    }
    bool ok = false;
    // Surrounding spaces are allowed; an empty string, such as a missing value, fails toInt and so
    // becomes a usage error.
    const int value = arg.trimmed().toInt(&ok);
    if (!ok || value < first || value > last) {
        throw usageError(QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'")
                             .arg(what, QString::number(first), QString::number(last), arg));
    }
    return value;
}

std::pair<int, int> listAndRowArgument(const QStringList& given, const QString& option, int listCount,
                                       const std::function<int(int)>& rowCount) {
    // given.value returns an empty string when fewer values were given, which indexArgument
    // rejects naming "OPTION LIST".
    const int list = indexArgument(given.value(0), option + QStringLiteral(" LIST"), 0, listCount - 1);
    const int rows = rowCount(list);
    // Checked before the row so an empty list says it holds nothing, rather than indexArgument's
    // nothing-to-choose text.
    if (rows == 0) {
        throw usageError(QStringLiteral("%1: list %2 holds no forms").arg(option).arg(list));
    }
    const int row = indexArgument(given.value(1), option + QStringLiteral(" ROW"), 0, rows - 1);
    return {list, row};
}

qint16 int16Argument(const QString& arg, const QString& what) {
    // The range is exactly -32768..32767, so the narrowing cast cannot change the value.
    return static_cast<qint16>(
        indexArgument(arg, what, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
}

CliError noEntryError(const CliOutput& out, const QString& pali, int defn) {
    // The Pali passes through shown() so the message matches the run's --csx choice.
    return refusalError(
        QStringLiteral("no entry %1 %2 in %3").arg(out.shown(pali), QString::number(defn), kDictionaryFile));
}

DictionaryEntry entryArgument(const DataFiles& files, const QStringList& args, int first,
                              const CliOutput& out) {
    // The caller must have counted at least first + 2 arguments; both indexes are used unchecked.
    const QString pali = typedWord(args[first], out.mode().literal);
    const qint16 defn = int16Argument(args[first + 1], QStringLiteral("DEFN"));
    std::optional<DictionaryEntry> entry = findDictionaryEntry(files, pali, defn);
    if (!entry) {
        // A missing entry is a refusal (exit 1), not a usage error.
        throw noEntryError(out, pali, defn);
    }
    return *entry;
}

} // namespace kelvara::cli
