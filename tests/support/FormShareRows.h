#pragma once

#include "storage/DataFiles.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

namespace kelvara::test {

// One row of FormShare: the form and the entry's Pali in Unicode (stored as CSX+), Defn, the list
// and the person (a null QVariant where the reading has none) and the share.
QVariantList formShare(const QString& form, const QString& pali, int defn, const QVariant& list,
                       const QVariant& person, double share);

// The estimate of shares in the Dictionary.mdb of `files` replaced by `rows` (the table made when
// missing), or left out altogether: a dictionary built without it.
void replaceFormShares(const DataFiles& files, const QVector<QVariantList>& rows);
void dropFormShares(const DataFiles& files);

} // namespace kelvara::test
