#pragma once

#include <QString>
#include <QStringList>

namespace kelvara::texts {

// The main window's saved-word area.
inline const QString kSavedWordsLabel = QStringLiteral("Saved Words");
inline const QString kExportButton = QStringLiteral("Export &List");
inline const QString kDeleteRowButton = QStringLiteral("Delete &Row");
inline const QString kDeleteListButton = QStringLiteral("Delete L&ist");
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
// Both spellings of the extension, since file names on this system are case-sensitive.
inline const QString kExportFilter = QStringLiteral("Text files (*.TXT *.txt)");

} // namespace kelvara::texts
