#pragma once

#include "data/Database.h"

#include <QByteArray>
#include <QString>

namespace kelvara {

// The export file's bytes for the rows of SavedWord (select * order): a header line of the twelve
// quoted field names, then per row the second to the thirteenth column, comma-separated, text in
// double quotes as stored, numbers bare, null as #NULL#; one byte per character (CSX+ / Latin-1);
// every line ends with CR LF.
QByteArray formatSavedList(const Rows& rows);

// Writes `bytes` to `fileName` through a temporary file renamed over it, so a failure never leaves
// a half-written file in place of the old one. A failure is a DatabaseError naming the file.
void writeExportFile(const QString& fileName, const QByteArray& bytes);

} // namespace kelvara
