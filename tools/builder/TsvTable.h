#pragma once

#include "data/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace kelvara {

// Reads the text sources of one table: UTF-8, tab-separated, lines starting with '#' are comments,
// the first other line names the columns (any order; a nullable column may be left out). Unicode
// Pali letters in text cells become CSX+ letters. An empty cell is null in a nullable column and
// empty text in any other text column. Rows come back with the table's columns in table order.
// A malformed line, or a header that lacks a column that must hold a value (other than the
// `derived` ones, which the caller computes), is a DatabaseError naming the file and line.
QVector<QVariantList> readTsvFile(const QString& path, const TableLayout& table,
                                  const QStringList& derived = {});

// All `*.tsv` files of `folder`, in name order, appended.
QVector<QVariantList> readTsvFolder(const QString& folder, const TableLayout& table,
                                    const QStringList& derived = {});

} // namespace kelvara
