#pragma once

#include "dpd/DpdEntry.h"
#include "dpd/DpdImport.h"

#include <QJsonObject>
#include <QVector>
#include <functional>

namespace kelvara::dpd {

// Reads the entries of the two package files in the order of their ids, each with its Pali, its
// homonym number taken off, its meaning, and its Defn: 1, 2, 3 … within one Pali, in the order of
// DPD's homonym numbers (then of the ids).
// The object literal after `export const …=` of a package file, read as JSON. Throws DatabaseError
// when the file cannot be read or holds no such object.
QJsonObject readMjsObject(const QString& path);

QVector<Entry> readEntries(const DpdFiles& files, const std::function<void(const QString&)>& progress);

} // namespace kelvara::dpd
