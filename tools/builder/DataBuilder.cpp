#include "DataBuilder.h"

#include "DpdImport.h"
#include "TsvTable.h"
#include "data/Database.h"
#include "data/DatabaseError.h"
#include "data/Schema.h"
#include "pali/PaliOrder.h"
#include "pali/PaliText.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <filesystem>

namespace kelvara {

namespace {

// Raised whenever the layout of the built files or the way rows are derived changes, so that an
// older build is redone.
constexpr int kBuildFormat = 5;
const QString kStampFile = QStringLiteral(".kelvara-build-stamp");
const QString kAttestedFormTable = QStringLiteral("AttestedForm");

QString insertStatement(const TableLayout& table) {
    QStringList marks;
    for (qsizetype i = 0; i < table.columns.size(); ++i) {
        marks.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table.name, table.columnList(), marks.join(QStringLiteral(", ")));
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
            row[plain] = StripAccents(row[pali].toString());
        }
    }
}

void insertRows(const Database& db, const TableLayout& table, const QVector<QVariantList>& rows) {
    db.executeMany(insertStatement(table), rows);
}

// A database file and the journals SQLite may have left beside it; returns those that remain.
QStringList removeWithJournals(const QString& path) {
    QStringList remaining;
    for (const QString& suffix :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        QFile file(path + suffix);
        if (file.exists() && !file.remove()) {
            remaining.append(file.fileName());
        }
    }
    return remaining;
}

} // namespace

QMap<QString, QVector<QStringList>> readDpdMappings(const QString& folder) {
    QMap<QString, QVector<QStringList>> mappings;
    for (const DpdMappingTable& table : dpdMappingTables()) {
        mappings.insert(table.file, readTextTable(QDir(folder).filePath(table.file), table.columns));
    }
    return mappings;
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
    for (const QString& name : {kDictionaryFile, kCanonWordFile, kAncillaryFile}) {
        if (!QFileInfo(out.filePath(name)).isFile()) {
            return false;
        }
    }
    QFile stamp(out.filePath(kStampFile));
    if (!stamp.open(QIODevice::ReadOnly)) {
        return false;
    }
    return QString::fromLatin1(stamp.readAll()).trimmed() == sourceStamp();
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

void DataBuilder::writeReadOnlyFile(const QString& fileName, const QVector<TableContent>& tables) const {
    const QDir out(m_options.outDir);
    const QString finalPath = out.filePath(fileName);
    const QString newPath = finalPath + QStringLiteral(".new");
    // A build that was killed leaves its new file, and a journal that SQLite would roll back into
    // the next new file of that name.
    if (const QStringList stale = removeWithJournals(newPath); !stale.isEmpty()) {
        throw DatabaseError(QStringLiteral("Cannot remove %1, left by an earlier build.")
                                .arg(stale.join(QStringLiteral(", "))));
    }
    try {
        {
            Database db = Database::create(newPath);
            db.inTransaction([&] {
                for (const TableContent& content : tables) {
                    db.execute(createTableStatement(*content.table));
                    insertRows(db, *content.table, *content.rows);
                }
                createIndexes(db, fileName);
            });
        } // closed here, so that the file is whole and its space can be given back
        std::error_code error;
        std::filesystem::rename(newPath.toStdString(), finalPath.toStdString(), error);
        if (error) {
            throw DatabaseError(QStringLiteral("Cannot put %1 in place: %2")
                                    .arg(finalPath, QString::fromStdString(error.message())));
        }
    } catch (...) {
        // A failed write (a full disk above all) must not keep the space it took.
        removeWithJournals(newPath);
        throw;
    }
    for (const TableContent& content : tables) {
        say(QStringLiteral("%1: %2 rows in %3")
                .arg(fileName)
                .arg(content.rows->size())
                .arg(content.table->name));
    }
}

void DataBuilder::writeAncillary(const QMap<QString, QVector<QVariantList>>& sources) const {
    Database db = Database::create(QDir(m_options.outDir).filePath(kAncillaryFile));
    db.inTransaction([&] {
        for (const QString& name : ancillaryReadOnlyTables()) {
            const TableLayout& table = tableLayout(name);
            db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table.name));
            db.execute(createTableStatement(table));
            insertRows(db, table, sources[name]);
        }
        // Creates SavedWord and CanonWordFound only where they are missing, and the indexes.
        createSchema(db, kAncillaryFile);
    });
    QStringList counts;
    for (const QString& name : ancillaryReadOnlyTables()) {
        counts.append(QStringLiteral("%1 %2").arg(name).arg(sources[name].size()));
    }
    say(QStringLiteral("%1: %2 rows (saved words kept)")
            .arg(kAncillaryFile, counts.join(QStringLiteral(", "))));
}

// The DPD entries take the place of the sample dictionary, and the irregular forms made for them
// the place of the sample's irregular forms.
void DataBuilder::importDictionary(QMap<QString, QVector<QVariantList>>& sources, BuildReport& report) const {
    const DpdFiles files = findDpdFiles(m_options.dpdDir);
    say(QStringLiteral("Importing the Digital Pali Dictionary from %1").arg(QFileInfo(files.pali).path()));
    const QDir dpdFolder(QDir(m_options.sourcesDir).filePath(QStringLiteral("dpd")));
    const DpdTables tables{
        sources[QStringLiteral("InflectInfo")],   sources[QStringLiteral("NounInflection")],
        sources[QStringLiteral("IrregularNoun")], sources[QStringLiteral("IrregularVerb")],
        readDpdMappings(dpdFolder.path()),        dpdTemplatesFile(dpdFolder.path())};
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
    BuildReport report;
    if (!m_options.dpdDir.isEmpty()) {
        importDictionary(sources, report);
    }
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        report.rowsPerTable[it.key()] = static_cast<int>(it.value().size());
    }
    if (!QDir().mkpath(m_options.outDir)) {
        throw DatabaseError(QStringLiteral("Cannot create the folder %1").arg(m_options.outDir));
    }
    // The stamp goes before the first file is replaced and comes back after the last, so that a
    // build stopped half-way is never taken as current.
    const QString stampPath = QDir(m_options.outDir).filePath(kStampFile);
    if (QFile::exists(stampPath) && !QFile::remove(stampPath)) {
        throw DatabaseError(QStringLiteral("Cannot remove %1").arg(stampPath));
    }
    QVector<TableContent> dictionary{
        {&tableLayout(QStringLiteral("PaliDictionary")), &sources[QStringLiteral("PaliDictionary")]}};
    if (sources.contains(kAttestedFormTable)) {
        dictionary.append({&tableLayout(kAttestedFormTable), &sources[kAttestedFormTable]});
    }
    writeReadOnlyFile(kDictionaryFile, dictionary);
    writeReadOnlyFile(kCanonWordFile,
                      {{&tableLayout(QStringLiteral("CanonWord")), &sources[QStringLiteral("CanonWord")]}});
    writeAncillary(sources);

    // Written to a temporary file and renamed, so that a full disk cannot leave half a stamp.
    QSaveFile stampFile(stampPath);
    if (!stampFile.open(QIODevice::WriteOnly) || stampFile.write(stamp.toLatin1()) < 0 ||
        !stampFile.commit()) {
        throw DatabaseError(QStringLiteral("Cannot write %1: %2").arg(stampPath, stampFile.errorString()));
    }
    return report;
}

} // namespace kelvara
