#pragma once

#include "storage/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace kelvara {

// Both readers below read the same file form: UTF-8, tab-separated, lines starting with '#' are
// comments and blank lines are skipped, the first other line names the columns (any order), and
// every later line has as many cells as the header. A file without that header line (empty, only
// comments, or rows from the first line on), bytes that are not UTF-8, and a row whose key repeats
// an earlier row's key are refused. Every fault is a DatabaseError naming the file and line.

// Reads the text sources of one table. Unicode Pali letters in text cells become CSX+ letters. An
// empty cell is null in a nullable column and empty text in any other text column; a nullable
// column may be left out of the header. Rows come back with the table's columns in table order. A
// header that lacks a column that must hold a value (other than the `derived` ones, which the
// caller computes) is refused. The key is the table's sourceKey(). A CanonWord count must lie
// within 0 to 32767.
QVector<QVariantList> readTsvFile(const QString& path, const TableLayout& table,
                                  const QStringList& derived = {});

// All `*.tsv` files of `folder`, in name order, appended; a key may not repeat across the files.
QVector<QVariantList> readTsvFolder(const QString& folder, const TableLayout& table,
                                    const QStringList& derived = {});

// The columns whose values tell the rows of a table's sources apart (an entry by Pali and Defn,
// an ending by its list and place in it); empty for a table without such a key.
QStringList sourceKey(const QString& table);

// Reads a plain table of text columns, cells kept as written (Unicode Pali stays Unicode).
// `columns` are the columns the header must name, none other; each row comes back with its cells in
// that order. The first of `columns` is the key.
QVector<QStringList> readTextTable(const QString& path, const QStringList& columns);

} // namespace kelvara
