#pragma once

#include <QString>

namespace kelvara {

// What is wrong with the file at `path` as the program's `fileName` (Dictionary.mdb, CanonWord.mdb
// or Ancillary.mdb): not there, not a database, damaged (SQLite's quick check), or lacking a table
// the program reads (for Ancillary.mdb, one of its read-only tables). Empty when nothing is.
// Reads the whole file, so it is for new data before it is put in place, not for every start.
QString databaseDamage(const QString& path, const QString& fileName);

// The cheap check for a start: the file is an SQLite database whose size is what its header says
// (a copy cut short is smaller) and which holds the tables of `fileName`. Empty when it is.
QString databaseShapeFault(const QString& path, const QString& fileName);

} // namespace kelvara
