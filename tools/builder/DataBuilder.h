#pragma once

#include "dpd/DpdImport.h"
#include "storage/Schema.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>

namespace kelvara {

struct BuildOptions {
    QString sourcesDir;  // the text sources: one folder per table, and dpd/ (data/ of the repository)
    QString canonFile;   // a Canon word-count file (TSV); empty: CanonWord/ of the sources, the full counts
    QString outDir;      // where the three database files go
    QString dpdDir = {}; // the installed DPD packages; empty: the sample dictionary of the sources
};

struct BuildReport {
    QMap<QString, int> rowsPerTable;
    QStringList dpdSummary; // the import's quality report, when the DPD was imported
    bool skipped = false;   // the files were already current
};

// The DPD import's mapping tables, read from `folder` (dpd/ of the text sources) as importDpd
// wants them: by file name, each row's cells in the order of dpdMappingTables().
QMap<QString, QVector<QStringList>> readDpdMappings(const QString& folder);

// The version of the DPD's dictionary package that the build is pinned to, and its entry count,
// from dpd-packages.tsv in `folder` (dpd/ of the text sources).
DpdPinnedVersion readDpdPinnedVersion(const QString& folder);

// DPD's inflection templates in `folder` (dpd/ of the text sources).
QString dpdTemplatesFile(const QString& folder);

// Builds Dictionary.mdb, CanonWord.mdb and Ancillary.mdb from text sources. Every source is read and
// checked before any file is touched. The three files are written whole into a folder inside the
// output folder, then put in place by refreshDatabases, the rule every data folder follows: the two
// read-only files are renamed over the old ones, the inflection tables of Ancillary.mdb replaced
// inside one transaction, the user's SavedWord (and CanonWordFound) never dropped or rewritten,
// and the source stamp that isCurrent() reads is written after the last file is in place. A build
// that fails before the files are in place leaves the old ones whole and removes what it wrote.
class DataBuilder {
public:
    using Progress = std::function<void(const QString&)>;
    explicit DataBuilder(BuildOptions options, Progress progress = {});

    // True when the three files exist and were built from exactly the present sources, and no
    // build that was killed left its new files beside them.
    bool isCurrent() const;
    BuildReport build();

private:
    QString sourceStamp() const;
    void importDictionary(QMap<QString, QVector<QVariantList>>& sources, BuildReport& report) const;
    QVector<QVariantList> readSource(const TableLayout& table) const;
    // One table of a file with the rows it is written with.
    struct TableContent {
        const TableLayout* table;
        const QVector<QVariantList>* rows;
    };
    // Each writes one new file into `folder` and returns the lines that report it.
    QStringList writeReadOnlyFile(const QString& folder, const QString& fileName,
                                  const QVector<TableContent>& tables) const;
    QString writeAncillary(const QString& folder, const QMap<QString, QVector<QVariantList>>& sources) const;
    void say(const QString& line) const;

    BuildOptions m_options;
    Progress m_progress;
};

} // namespace kelvara
