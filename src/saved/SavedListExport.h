#pragma once

#include "storage/Database.h"

#include <QByteArray>
#include <QDir>
#include <QString>

namespace kelvara {

// The pieces of the export file's format, shared by its writer and its reader (SavedListImport).
// Every line ends with kSavedListLineEnd; a null item is kSavedListNull.
inline constexpr char kSavedListLineEnd[] = "\r\n";
inline constexpr char kSavedListNull[] = "#NULL#";
// The header line without its line end: the twelve field names, each in double quotes.
QByteArray savedListHeader();
// A stored text as the file holds it, one byte per character (CSX+ / Latin-1), and back.
QByteArray toFileText(const QString& stored);
QString fromFileText(QByteArrayView bytes);

// The export file's bytes for the rows of SavedWord (select * order): a header line of the twelve
// quoted field names, then per row the second to the thirteenth column, comma-separated, text in
// double quotes as stored, numbers bare, null as #NULL#; one byte per character (CSX+ / Latin-1);
// every line ends with CR LF.
QByteArray formatSavedList(const Rows& rows);

// True when `fileName` names one of the three database files of the data folder `folder` (compared
// as canonical paths, so another spelling or a link to one counts too). Such a target is refused.
bool isDatabaseFile(const QDir& folder, const QString& fileName);

// Writes `bytes` to `fileName` with writeFileSafely, so a failure never leaves a half-written or
// empty file in place of the old one. A failure is a DatabaseError naming the file and the
// system's reason.
void writeExportFile(const QString& fileName, const QByteArray& bytes);

} // namespace kelvara
