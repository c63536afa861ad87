/*
 * Stops an import whose package files look cut short, by throwing DatabaseError before their
 * entries are used. It compares the definitions' entry count with that of the pinned version, and
 * counts the index ids that name no entry.
 */
#include "dpd/PackageChecks.h"

#include "storage/DatabaseError.h"

namespace kelvara::dpd {

void checkEntryCount(const QString& definitions, qsizetype entries, const DpdPinnedVersion& pinned) {
    if (pinned.entries <= 0) {
        throw DatabaseError(
            QStringLiteral("The DPD import lacks the entry count of the pinned package version, which "
                           "dpd/dpd-packages.tsv of the text sources gives"));
    }
    // Cross-multiplying keeps the test in integers, computed in qsizetype. With 61,596 pinned
    // entries the limit is 5,851,620: 58,516 entries (5,851,600) throws and 58,517 passes.
    if (entries * 100 < qsizetype(pinned.entries) * kLeastPercentOfPinnedEntries) {
        throw DatabaseError(QStringLiteral("%1 holds %2 entries, fewer than %3 % of the %4 of the pinned "
                                           "version (ms-dpd %5): the file is cut short or damaged")
                                .arg(definitions, QString::number(entries),
                                     QString::number(kLeastPercentOfPinnedEntries),
                                     QString::number(pinned.entries), pinned.version));
    }
}

void checkIndexIds(const QString& index, const QString& definitions, int unknownIds) {
    // Exactly kMostUnknownIndexIds unknown ids still pass.
    if (unknownIds > kMostUnknownIndexIds) {
        throw DatabaseError(
            QStringLiteral("%1 names %2 entry ids that %3 lacks, more than the %4 a whole package "
                           "may: one of the two files is cut short or damaged")
                .arg(index, QString::number(unknownIds), definitions, QString::number(kMostUnknownIndexIds)));
    }
}

} // namespace kelvara::dpd
