#pragma once

#include "cli/CliError.h"
#include "cli/CliOutput.h"
#include "cli/Command.h"
#include "storage/DataFiles.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace kelvara::cli {

// A Pali word given on the command line. Text with any character outside ASCII is Unicode as it
// stands: normalised to NFC, its Pali letters (ṁ read as ṃ) become CSX+ letters, nothing is
// composed. Pure ASCII is typed key by key into an empty search box, so typing codes compose
// (aa → ā) and letters are lower-cased; with `literal` (the --literal option) it stays as it is.
// Used for search texts, the Pali of an entry, forms to count. A word longer than any Pali word
// (kMaxWordLength) is refused (refusalError) before any statement runs.
QString typedWord(const QString& arg, bool literal = false);

// A word a reader pasted (the form-of, split and read commands): typed as typedWord reads it, then
// composed, lower-cased and stripped of the punctuation and digits around it (formFromPasted).
QString pastedWord(const QString& arg, bool literal = false);

// The value of `option` (or `fallback` when not given), which must be one of `choices`; it picks
// the item of the same place. Any other value is a usage error naming the choices.
template <typename T>
T choiceOption(const Invocation& invocation, const QString& option, const QString& fallback,
               const QStringList& choices, const QVector<T>& items) {
    const QString given = invocation.option(option, fallback);
    const qsizetype index = choices.indexOf(given);
    if (index < 0) {
        throw usageError(QStringLiteral("%1: the option '%2' takes %3, not '%4'")
                             .arg(invocation.commandName, option, choices.join(u'|'), given));
    }
    return items[index];
}

// The option "--accents use|ignore" (default use): true when accents are ignored.
inline const QString kAccentsOption = QStringLiteral("--accents");
bool ignoreAccentsOption(const Invocation& invocation);

// The folder the user ran the tool in, before the tool moved to its data folder. Until it is set,
// the working directory serves.
void setStartingFolder(const QString& folder);
// A FILE argument as the path it names: a relative name is read against the starting folder (and
// stands as given while the tool works in that folder).
QString fileArgument(const QString& arg);

// Text taken literally: Unicode Pali letters become their CSX+ letters; nothing is composed or
// lower-cased.
QString plainText(const QString& arg);

// A whole number within first..last; anything else is a usage error that names `what`. An empty
// range (last < first) is a usage error that says there is nothing to choose.
int indexArgument(const QString& arg, const QString& what, int first, int last);

// A list number and a row within that list, the two values `given` of `option` ("--save LIST ROW"):
// the list within 0..listCount - 1, then the row within the `rowCount(list)` rows that list holds.
// Anything else is a usage error that names the option; a list without rows says so.
std::pair<int, int> listAndRowArgument(const QStringList& given, const QString& option, int listCount,
                                       const std::function<int(int)>& rowCount);

// A 16-bit whole number, as the program carries Defn and saved-word identifiers; anything else is a
// usage error that names `what`.
qint16 int16Argument(const QString& arg, const QString& what);

// The dictionary entry named by the arguments PALI (typed) and DEFN at `first` and `first` + 1;
// an entry the dictionary does not hold is a usage error (noEntryError).
DictionaryEntry entryArgument(const DataFiles& files, const QStringList& args, int first,
                              const CliOutput& out);

// The error for an entry (Pali, Defn) that the dictionary does not hold, e.g.
// "no entry dhamma 3 in Dictionary.mdb", with the Pali as the run shows it.
CliError noEntryError(const CliOutput& out, const QString& pali, int defn);

} // namespace kelvara::cli
