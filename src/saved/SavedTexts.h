#pragma once

#include <QString>
#include <QStringList>

namespace kelvara::texts {

// The main window's saved-word area.
inline const QString kSavedWordsLabel = QStringLiteral("Saved Words");
inline const QString kExportButton = QStringLiteral("Export &List");
inline const QString kDeleteRowButton = QStringLiteral("Delete &Row");
inline const QString kDeleteListButton = QStringLiteral("Delete L&ist");
inline const QString kImportButton = QStringLiteral("Im&port List\u2026");
inline const QString kFlashcardButton = QStringLiteral("Export for &Flashcards\u2026");
inline const QString kSavedTable = QStringLiteral("SavedWord");
// The saved-word grid shows these columns; the other columns of SavedWord are hidden.
inline const QStringList kSavedVisibleColumns{QStringLiteral("Pali"), QStringLiteral("Defn"),
                                              QStringLiteral("Grammar"), QStringLiteral("Meaning")};

// Messages of the saved-word list.
inline const QString kSelectWordToSave =
    QStringLiteral("Please select a word to save, then press this button");
inline const QString kWhatWord = QStringLiteral("What word?");
inline const QString kAddedSuffix = QStringLiteral(" added");
inline const QString kWordAdded = QStringLiteral("Word added");
inline const QString kListFull =
    QStringLiteral("The saved-word list is full. Export it, then use Delete List to start a new one.");
inline const QString kListFullTitle = QStringLiteral("List full");
inline const QString kSelectWordToDelete =
    QStringLiteral("Please select a word to delete first then click this button");
inline const QString kSelectItem = QStringLiteral("Please select item");
inline const QString kNothingToSave = QStringLiteral("Sorry, nothing to save.");
inline const QString kOops = QStringLiteral("Oops");
inline const QString kOwnDatabaseFile =
    QStringLiteral("This file is one of Kelvara's own database files, and exporting the list to it would "
                   "destroy it. Please choose another file name.");
inline const QString kOwnDatabaseFileTitle = QStringLiteral("Not exported");
inline const QString kFileExported = QStringLiteral("File Exported");
inline const QString kDone = QStringLiteral("Done");
// Delete List first writes the list it removes to a file of this name in the data folder
// (the date and time follow the prefix); the newest kKeptBackups are kept.
inline const QString kBackupPrefix = QStringLiteral("SavedWord-backup-");
inline constexpr int kKeptBackups = 10;
// Delete List's tooltip: where the removed list goes, and the newest backup (%1, its file name).
inline const QString kDeleteListTip =
    QStringLiteral("Empties the list. A backup of it is written to the data folder first.");
inline const QString kDeleteListTipNewest =
    kDeleteListTip + QStringLiteral("\nNewest backup: %1\nImport List\u2026 brings it back.");

// Import List.
inline const QString kImportDialogTitle = QStringLiteral("Import List");
inline const QString kImportedTitle = QStringLiteral("List imported");
// %1 words added, %2 left out.
inline const QString kImported =
    QStringLiteral("%1 added, %2 skipped (already in the list or repeated in the file).");
inline const QString kOneWord = QStringLiteral("1 word");
inline const QString kWords = QStringLiteral("%1 words");
inline const QString kNotImportedTitle = QStringLiteral("Not imported");
inline const QString kImportOwnDatabaseFile =
    QStringLiteral("This file is one of Kelvara's own database files, not a saved-word list. Please choose a "
                   "file written by Export List or a backup of Delete List.");
// %1 the file, %2 the system's reason.
inline const QString kImportUnreadable = QStringLiteral("Kelvara cannot read the file %1: %2");
inline const QString kIsAFolder = QStringLiteral("it is a folder");
inline const QString kIsNotAFile = QStringLiteral("it is not an ordinary file (a device or a pipe, say)");
inline const QString kImportTooLarge = QStringLiteral("The file %1 is too large to be a saved-word list.");
// %1 how many lines are wrong ("2 lines are"), %2 the file's name, %3 their numbers.
inline const QString kImportMalformed =
    QStringLiteral("Nothing was added from %2: %1 not as Export List writes them (%3).");
// The malformed lines' numbers in that message: "line 3", "lines 3, 7 and 12", "… and 5 more".
inline const QString kLineNumber = QStringLiteral("line %1");
inline const QString kLineNumbers = QStringLiteral("lines %1 and %2");
inline const QString kMoreLines = QStringLiteral("%1 more");
inline const QString kOneLineIs = QStringLiteral("1 line is");
inline const QString kLinesAre = QStringLiteral("%1 lines are");
// One malformed line in the details: its number and its problem.
inline const QString kLineProblem = QStringLiteral("line %1: %2");
// After the malformed lines the details name: how many more there are.
inline const QString kMoreMalformedLines = QStringLiteral("and %1 more malformed lines");
// %1 how many words the list has room for, %2 how many new words the file holds.
inline const QString kImportNoRoom =
    QStringLiteral("The saved-word list has room for %1 more words, and the file holds %2 new ones. "
                   "Nothing was added.");

// What is wrong with a line of a list file; %1 is a field name.
inline const QString kProblemEmptyFile = QStringLiteral("the file is empty");
inline const QString kProblemHeader = QStringLiteral("this is not the header line of an exported list");
inline const QString kProblemLineFeeds = QStringLiteral("the lines end with a line feed alone, not CR LF");
inline const QString kProblemEmptyLine = QStringLiteral("the line is empty");
inline const QString kProblemNotNumber = QStringLiteral("%1 is not a whole number");
inline const QString kProblemNumberRange = QStringLiteral("%1 is not a whole number from -32768 to 32767");
inline const QString kProblemNoOpeningQuote = QStringLiteral("%1 does not start with a double quote");
inline const QString kProblemNoClosingQuote = QStringLiteral("%1 has no closing double quote");
inline const QString kProblemFewItems = QStringLiteral("the line has %1 items, not 12");
inline const QString kProblemManyItems = QStringLiteral("the line has more than 12 items");
inline const QString kProblemNoLineEnd =
    QStringLiteral("the line does not end with CR LF (the file may be cut short)");
inline const QString kProblemLineFeed = QStringLiteral("the line ends with a line feed alone, not CR LF");
inline const QString kProblemCarriageReturn =
    QStringLiteral("the line holds a carriage return that is not part of a CR LF line end");
// %1 the field, %2 the character's code (U+001B).
inline const QString kProblemControl = QStringLiteral("%1 holds a control character (%2)");
// %1 the character, %2 its code (U+4E2D).
inline const QString kProblemForeignCharacter =
    QStringLiteral("the line holds %1 (%2), a character Export List does not write");

// Both spellings of the extension, since file names on this system are case-sensitive.
inline const QString kExportFilter = QStringLiteral("Text files (*.TXT *.txt)");

} // namespace kelvara::texts
