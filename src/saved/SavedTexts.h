#pragma once

#include <QString>

namespace kelvara::texts {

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
inline const QString kFileExported = QStringLiteral("File Exported");
inline const QString kDone = QStringLiteral("Done");
// Both spellings of the extension, since file names on this system are case-sensitive.
inline const QString kExportFilter = QStringLiteral("Text files (*.TXT *.txt)");

} // namespace kelvara::texts
