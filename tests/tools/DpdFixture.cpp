/*
 * Gives tests paths into the source tree named by KELVARA_SOURCE_DIR and builds a throwaway copy
 * of data/ for DPD builds. dpdSources copies data/ without CanonWord, then overwrites
 * dpd/dpd-packages.tsv so that the pinned package states the fixture's entry count.
 */
#include "DpdFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace kelvara::test {

QString repositoryPath(const QString& relative) {
    const QString root = qEnvironmentVariable("KELVARA_SOURCE_DIR");
    // With the variable unset, every path helper returns an empty string rather than a path
    // relative to the working folder.
    return root.isEmpty() ? QString() : QDir(root).filePath(relative);
}

QString dpdFixturePackage() {
    return repositoryPath(QStringLiteral("tests/tools/dpd-fixture"));
}

QString canonSample() {
    return repositoryPath(QStringLiteral("tests/tools/canon-sample/sample.tsv"));
}

QString copyFolder(const QString& from, const QString& to, const QStringList& skip) {
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = source.relativeFilePath(it.next());
        // Only the first path component is compared, so "CanonWord/a.tsv" is skipped; a top-level
        // file is compared by its own name.
        if (skip.contains(relative.section(QLatin1Char('/'), 0, 0))) {
            continue;
        }
        const QString target = QDir(to).filePath(relative);
        // QFile::copy does not overwrite, so a target that already holds the same file makes the
        // copy throw.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(it.filePath(), target)) {
            throw std::runtime_error("cannot copy " + it.filePath().toStdString());
        }
    }
    return to;
}

void statePinnedEntries(const QString& folder, int entries) {
    QFile pinned(QDir(folder).filePath(QStringLiteral("dpd/dpd-packages.tsv")));
    if (!pinned.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("cannot write " + pinned.fileName().toStdString());
    }
    // With entries 16 the second line reads "ms-dpd\tfixture\t16"; the ms-dpd-en row is written
    // with an empty Entries field.
    pinned.write(QStringLiteral("Package\tVersion\tEntries\nms-dpd\tfixture\t%1\nms-dpd-en\tfixture\t\n")
                     .arg(entries)
                     .toUtf8());
}

QString dpdSources(const QString& folder) {
    // The copy must come first: statePinnedEntries then truncates and replaces the copied
    // dpd-packages.tsv.
    copyFolder(repositoryPath(QStringLiteral("data")), folder, {QStringLiteral("CanonWord")});
    statePinnedEntries(folder, kDpdFixtureEntries);
    return folder;
}

} // namespace kelvara::test
