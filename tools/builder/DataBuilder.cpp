#include "builder/DataBuilder.h"

#include "builder/AlternativeOrder.h"
#include "builder/FormIndexTables.h"
#include "builder/FormReadings.h"
#include "builder/ReadingShares.h"
#include "builder/SandhiRules.h"
#include "builder/TsvTable.h"
#include "dpd/DpdImport.h"
#include "pali/PaliOrder.h"
#include "pali/PaliText.h"
#include "storage/DataFolderLock.h"
#include "storage/DataRefresh.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kelvara {

namespace {

// Raised whenever the layout of the built files or the way rows are derived changes, so that an
// older build is redone.
constexpr int kBuildFormat = 11;
const QString kAttestedFormTable = QStringLiteral("AttestedForm");
const QString kSandhiRuleTable = QStringLiteral("SandhiRule");

// The folder of the sources that come from the DPD: its mapping tables, templates and sandhi rules.
QDir dpdSources(const QString& sourcesDir) {
    return QDir(QDir(sourcesDir).filePath(QStringLiteral("dpd")));
}

QString insertStatement(const TableLayout& table) {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table.name, table.columnList(), placeholders(table.columns.size()));
}

// Dictionary entries go in in Pali alphabetical order, then by Defn, so that reading the table in
// its stored order gives a dictionary's order.
void sortEntries(QVector<QVariantList>& rows, const TableLayout& table) {
    const int pali = table.columnIndex(QStringLiteral("Pali"));
    const int defn = table.columnIndex(QStringLiteral("Defn"));
    std::stable_sort(rows.begin(), rows.end(), [&](const QVariantList& a, const QVariantList& b) {
        const int order = comparePali(a[pali].toString(), b[pali].toString());
        return order != 0 ? order < 0 : a[defn].toLongLong() < b[defn].toLongLong();
    });
}

void fillNoAccentSort(QVector<QVariantList>& rows, const TableLayout& table) {
    const int pali = table.columnIndex(QStringLiteral("Pali"));
    const int plain = table.columnIndex(QStringLiteral("NoAccentSort"));
    for (QVariantList& row : rows) {
        if (row[plain].isNull()) {
            row[plain] = stripAccents(row[pali].toString());
        }
    }
}

void insertRows(const Database& db, const TableLayout& table, const QVector<QVariantList>& rows) {
    db.executeMany(insertStatement(table), rows);
}

// The folder inside the output folder where a build writes its three files before they are put in
// place; on the same file system, so that putting them in place is a rename.
const QString kStagingFolder = QStringLiteral(".kelvara-build-new");

} // namespace

QMap<QString, QVector<QStringList>> readDpdMappings(const QString& folder) {
    QMap<QString, QVector<QStringList>> mappings;
    for (const DpdMappingTable& table : dpdMappingTables()) {
        mappings.insert(table.file, readTextTable(QDir(folder).filePath(table.file), table.columns));
    }
    return mappings;
}

DpdPinnedVersion readDpdPinnedVersion(const QString& folder) {
    const QString path = QDir(folder).filePath(QStringLiteral("dpd-packages.tsv"));
    const QStringList columns{QStringLiteral("Package"), QStringLiteral("Version"),
                              QStringLiteral("Entries")};
    for (const QStringList& row : readTextTable(path, columns)) {
        if (row[0] == QLatin1StringView("ms-dpd")) {
            bool ok = false;
            const int entries = row[2].toInt(&ok);
            if (!ok || entries <= 0) {
                throw DatabaseError(
                    QStringLiteral("%1: the Entries of ms-dpd, \"%2\", is no count").arg(path, row[2]));
            }
            return {row[1], entries};
        }
    }
    throw DatabaseError(QStringLiteral("%1 names no pinned version of ms-dpd").arg(path));
}

QString dpdTemplatesFile(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("inflection-templates.json"));
}

DataBuilder::DataBuilder(BuildOptions options, Progress progress)
    : m_options(std::move(options)), m_progress(std::move(progress)) {}

void DataBuilder::say(const QString& line) const {
    if (m_progress) {
        m_progress(line);
    }
}

QString DataBuilder::sourceStamp() const {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(kBuildFormat));
    // Every text source: the tables' folders, the DPD import's mapping tables and templates in dpd/.
    QStringList files;
    QDirIterator it(m_options.sourcesDir, {QStringLiteral("*.tsv"), QStringLiteral("*.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files.append(it.next());
    }
    if (!m_options.canonFile.isEmpty()) {
        files.append(m_options.canonFile);
    }
    if (!m_options.dpdDir.isEmpty()) {
        const DpdFiles dpd = findDpdFiles(m_options.dpdDir);
        if (!dpd.found()) {
            throw DatabaseError(QStringLiteral("No DPD packages in %1").arg(m_options.dpdDir));
        }
        files.append(dpd.pali);
        files.append(dpd.english);
        if (!dpd.index.isEmpty()) {
            files.append(dpd.index);
        }
    }
    files.sort();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        }
        hash.addData(QDir(m_options.sourcesDir).relativeFilePath(path).toUtf8());
        hash.addData(&file);
    }
    return QString::fromLatin1(hash.result().toHex());
}

bool DataBuilder::isCurrent() const {
    const QDir out(m_options.outDir);
    // A build killed while it wrote left its folder of new files; the next build removes it.
    if (QFileInfo::exists(out.filePath(kStagingFolder))) {
        return false;
    }
    for (const QString& name : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        if (!QFileInfo(out.filePath(name)).isFile()) {
            return false;
        }
    }
    const QString stamp = readDataStamp(m_options.outDir);
    return !stamp.isEmpty() && stamp == sourceStamp();
}

QVector<QVariantList> DataBuilder::readSource(const TableLayout& table) const {
    const QString folder = QDir(m_options.sourcesDir).filePath(table.name);
    if (table.name == QLatin1StringView("CanonWord")) {
        const QString from = m_options.canonFile.isEmpty() ? folder : m_options.canonFile;
        say(QStringLiteral("Reading the Canon word counts from %1").arg(from));
        QVector<QVariantList> rows =
            m_options.canonFile.isEmpty() ? readTsvFolder(folder, table) : readTsvFile(from, table);
        // No counts at all would make every form look unused: that is a lost file, not data.
        if (rows.isEmpty()) {
            throw DatabaseError(QStringLiteral("%1 holds no word counts.").arg(from));
        }
        return rows;
    }
    if (table.name != QLatin1StringView("PaliDictionary")) {
        return readTsvFolder(folder, table);
    }
    QVector<QVariantList> rows = readTsvFolder(folder, table, {QStringLiteral("NoAccentSort")});
    fillNoAccentSort(rows, table);
    sortEntries(rows, table);
    return rows;
}

QStringList DataBuilder::writeReadOnlyFile(const QString& folder, const QString& fileName,
                                           const QVector<TableContent>& tables) const {
    Database db = Database::create(QDir(folder).filePath(fileName));
    int meaningRows = 0;
    db.inTransaction([&] {
        for (const TableContent& content : tables) {
            db.execute(createTableStatement(*content.table));
            insertRows(db, *content.table, *content.rows);
        }
        createIndexes(db, fileName);
        // The words of every Meaning with each entry's rank, for the search by meaning; every
        // dictionary has a Meaning, so every build writes it.
        if (fileName == kDictionaryFile) {
            meaningRows = createMeaningIndex(db);
        }
    });
    QStringList lines;
    for (const TableContent& content : tables) {
        lines.append(QStringLiteral("%1: %2 rows in %3")
                         .arg(fileName)
                         .arg(content.rows->size())
                         .arg(content.table->name));
    }
    if (fileName == kDictionaryFile) {
        lines.append(
            QStringLiteral("%1: %2 meanings in %3").arg(fileName).arg(meaningRows).arg(kMeaningIndexTable));
    }
    return lines;
}

QString DataBuilder::writeAncillary(const QString& folder,
                                    const QMap<QString, QVector<QVariantList>>& sources) const {
    Database db = Database::create(QDir(folder).filePath(kAncillaryFile));
    db.inTransaction([&] {
        for (const QString& name : ancillaryReadOnlyTables()) {
            const TableLayout& table = tableLayout(name);
            db.execute(createTableStatement(table));
            insertRows(db, table, sources[name]);
        }
    });
    QStringList counts;
    for (const QString& name : ancillaryReadOnlyTables()) {
        counts.append(QStringLiteral("%1 %2").arg(name).arg(sources[name].size()));
    }
    return QStringLiteral("%1: %2 rows (saved words kept)")
        .arg(kAncillaryFile, counts.join(QStringLiteral(", ")));
}

// The DPD entries take the place of the sample dictionary, and the irregular forms made for them
// the place of the sample's irregular forms.
void DataBuilder::importDictionary(QMap<QString, QVector<QVariantList>>& sources, BuildReport& report) const {
    const DpdFiles files = findDpdFiles(m_options.dpdDir);
    say(QStringLiteral("Importing the Digital Pali Dictionary from %1").arg(QFileInfo(files.pali).path()));
    const QDir dpdFolder = dpdSources(m_options.sourcesDir);
    const DpdTables tables{
        sources[QStringLiteral("InflectInfo")],   sources[QStringLiteral("NounInflection")],
        sources[QStringLiteral("IrregularNoun")], sources[QStringLiteral("IrregularVerb")],
        readDpdMappings(dpdFolder.path()),        dpdTemplatesFile(dpdFolder.path()),
        readDpdPinnedVersion(dpdFolder.path())};
    DpdImportResult imported = importDpd(files, tables, [this](const QString& line) { say(line); });
    const TableLayout& dictionary = tableLayout(QStringLiteral("PaliDictionary"));
    fillNoAccentSort(imported.entries, dictionary);
    sortEntries(imported.entries, dictionary);
    sources[QStringLiteral("PaliDictionary")] = std::move(imported.entries);
    // The irregular rows of the sources belong to the sample entries; they served as templates and
    // would double the forms of a DPD entry that has the same Pali and Defn.
    sources[QStringLiteral("IrregularNoun")] = std::move(imported.irregularNouns);
    sources[QStringLiteral("IrregularVerb")] = std::move(imported.irregularVerbs);
    // The tables made from DPD's templates join the hand-written ones, under codes of their own.
    sources[QStringLiteral("InflectInfo")] += imported.inflectInfo;
    sources[QStringLiteral("NounInflection")] += imported.nounInflection;
    sources[QStringLiteral("verbInflection")] += imported.verbInflection;
    // The forms found in the texts, for the inflected-form lookup; a package without its form index
    // gives a Dictionary.mdb without the table, as the sample dictionary does.
    if (!imported.attestedForms.isEmpty()) {
        sources[kAttestedFormTable] = std::move(imported.attestedForms);
        sources[QStringLiteral("InflectedEntry")] = std::move(imported.inflectedEntries);
        sources[QStringLiteral("HeadwordCount")] =
            headwordCounts(sources[kAttestedFormTable], sources[QStringLiteral("CanonWord")]);
        sources[QStringLiteral("PlainForm")] = plainForms(sources[kAttestedFormTable]);
    }
    for (const QString& line : imported.summary) {
        say(line);
    }
    report.dpdSummary = imported.summary;
}

BuildReport DataBuilder::build() {
    const QString stamp = sourceStamp();
    // Every source is read and checked before any file is touched (the output folder is not even
    // made), so a bad source changes nothing.
    QMap<QString, QVector<QVariantList>> sources;
    for (const TableLayout& table : allTables()) {
        if (table.name != QLatin1StringView("SavedWord") &&
            table.name != QLatin1StringView("CanonWordFound")) {
            sources[table.name] = readSource(table);
        }
    }
    // The DPD's sandhi rules come with the sources, so every dictionary has them.
    const QString sandhiRules =
        dpdSources(m_options.sourcesDir).filePath(QLatin1StringView(kSandhiRulesFile));
    if (QFileInfo::exists(sandhiRules)) {
        sources[kSandhiRuleTable] = readSandhiRules(sandhiRules);
    }
    BuildReport report;
    if (!m_options.dpdDir.isEmpty()) {
        importDictionary(sources, report);
    }
    ReadingShares shares = estimateReadingShares(collectFormReadings(sources));
    for (const QString& line : shares.summary) {
        say(line);
    }
    const AlternativeOrderReport ordered = orderAlternativesByUse(sources, shares);
    sources[QStringLiteral("FormShare")] = std::move(shares.formShares);
    sources[QStringLiteral("EntryShare")] = std::move(shares.entryShares);
    say(QStringLiteral("Alternatives ordered by use in the Canon: %1 places hold more than one form, %2 "
                       "of them changed order")
            .arg(ordered.places)
            .arg(ordered.reordered));
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        report.rowsPerTable[it.key()] = static_cast<int>(it.value().size());
    }
    // The three files are written whole into a folder of their own, then put in place by the rule
    // every data folder follows (refreshDatabases): the saved words are kept, and a build that
    // fails before the files are in place leaves the old ones whole.
    // One build or program start at a time puts new files in a folder; a second waits here.
    const DataFolderLock lock(m_options.outDir);
    const QString staging = QDir(m_options.outDir).filePath(kStagingFolder);
    QDir stagingDir(staging);
    // A build that was killed leaves its folder, whose journals SQLite would roll back into the
    // new files.
    if (stagingDir.exists() && !stagingDir.removeRecursively()) {
        throw DatabaseError(QStringLiteral("Cannot remove %1, left by an earlier build.").arg(staging));
    }
    if (!QDir().mkpath(staging)) {
        throw DatabaseError(QStringLiteral("Cannot create the folder %1").arg(staging));
    }
    try {
        QMap<QString, QStringList> summary;
        QVector<TableContent> dictionary{
            {&tableLayout(QStringLiteral("PaliDictionary")), &sources[QStringLiteral("PaliDictionary")]}};
        // The tables beyond the original ones, where this build has their rows.
        for (const TableLayout& added : addedTables()) {
            if (added.file == kDictionaryFile && sources.contains(added.name)) {
                dictionary.append({&added, &sources[added.name]});
            }
        }
        summary[kDictionaryFile] = writeReadOnlyFile(staging, kDictionaryFile, dictionary);
        summary[kCanonWordFile] = writeReadOnlyFile(
            staging, kCanonWordFile,
            {{&tableLayout(QStringLiteral("CanonWord")), &sources[QStringLiteral("CanonWord")]}});
        summary[kAncillaryFile] = QStringList{writeAncillary(staging, sources)};
        writeDataStamp(staging, stamp);
        refreshDatabases(staging, m_options.outDir, Transfer::Move, [&](const QString& fileName) {
            for (const QString& line : summary.value(fileName)) {
                say(line);
            }
        });
    } catch (...) {
        // A failed write (a full disk above all) must not keep the space it took.
        stagingDir.removeRecursively();
        throw;
    }
    stagingDir.removeRecursively();
    return report;
}

} // namespace kelvara
