#include "TsvTable.h"

#include "data/DatabaseError.h"
#include "pali/PaliText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <functional>

namespace kelvara {

namespace {

// The lines of one file that carry data: comments and blank lines are passed over, the first other
// line is the header, and every later one must have as many cells as the header.
class TsvLines {
public:
    explicit TsvLines(const QString& path) : m_path(path), m_file(path) {
        if (!m_file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, m_file.errorString()));
        }
        m_in.setDevice(&m_file);
        m_in.setEncoding(QStringConverter::Utf8);
        if (readLine()) {
            m_header = m_fields;
        }
    }

    const QString& path() const { return m_path; }
    int lineNumber() const { return m_lineNumber; }
    bool hasHeader() const { return !m_header.isEmpty(); }
    const QStringList& header() const { return m_header; }
    const QStringList& fields() const { return m_fields; }
    QString where() const { return QStringLiteral("%1 line %2").arg(m_path).arg(m_lineNumber); }

    // Moves on to the next row; false at the end of the file.
    bool next() {
        if (!readLine()) {
            return false;
        }
        if (m_fields.size() != m_header.size()) {
            throw DatabaseError(QStringLiteral("%1: %2 cells where the header has %3.")
                                    .arg(where())
                                    .arg(m_fields.size())
                                    .arg(m_header.size()));
        }
        return true;
    }

private:
    bool readLine() {
        QString line;
        while (m_in.readLineInto(&line)) {
            ++m_lineNumber;
            if (line.endsWith(QChar(u'\r'))) {
                line.chop(1);
            }
            if (!line.startsWith(QChar(u'#')) && !line.trimmed().isEmpty()) {
                m_fields = line.split(QChar(u'\t'));
                return true;
            }
        }
        return false;
    }

    QString m_path;
    QFile m_file;
    QTextStream m_in;
    int m_lineNumber = 0;
    QStringList m_header;
    QStringList m_fields;
};

// The column of each header field: every name must be one of `names` (in any case) and come once;
// the columns for which `required` holds must all be named.
QVector<int> headerColumns(const TsvLines& lines, const QString& tableName, const QStringList& names,
                           const std::function<bool(int)>& required) {
    QVector<int> columnOfField;
    for (const QString& field : lines.header()) {
        const QString name = field.trimmed();
        int column = 0;
        while (column < names.size() && names[column].compare(name, Qt::CaseInsensitive) != 0) {
            ++column;
        }
        if (column == names.size() || columnOfField.contains(column)) {
            throw DatabaseError(QStringLiteral("%1: %2 is not a column of %3 or comes twice.")
                                    .arg(lines.where(), field, tableName));
        }
        columnOfField.append(column);
    }
    for (int column = 0; column < names.size(); ++column) {
        if (required(column) && !columnOfField.contains(column)) {
            throw DatabaseError(QStringLiteral("%1: the header lacks %2.").arg(lines.where(), names[column]));
        }
    }
    return columnOfField;
}

// The keys met so far in one table, across the files of a folder too, with where each stood.
class KeyIndex {
public:
    // `key` is compared; `shown()` names it in the message when it repeats.
    template <typename Shown> void add(const QString& key, const Shown& shown, const TsvLines& lines) {
        if (const auto known = m_places.constFind(key); known != m_places.cend()) {
            throw DatabaseError(QStringLiteral("%1: the key %2 repeats %3 line %4.")
                                    .arg(lines.where(), shown(), m_files[known->file])
                                    .arg(known->line));
        }
        if (m_files.isEmpty() || m_files.last() != lines.path()) {
            m_files.append(lines.path());
        }
        m_places.insert(key, {static_cast<int>(m_files.size() - 1), lines.lineNumber()});
    }

private:
    struct Place {
        int file = 0;
        int line = 0;
    };
    QStringList m_files;
    QHash<QString, Place> m_places;
};

QVariant nullOf(const ColumnLayout& column) {
    return QVariant(column.integer ? QMetaType(QMetaType::LongLong) : QMetaType(QMetaType::QString));
}

QVariant cellValue(const QString& cell, const ColumnLayout& column, const QString& where) {
    if (cell.isEmpty() && (column.nullable || column.integer)) {
        if (!column.nullable) {
            throw DatabaseError(QStringLiteral("%1: %2 needs a number.").arg(where, column.name));
        }
        return nullOf(column);
    }
    if (column.integer) {
        bool ok = false;
        const qlonglong number = cell.trimmed().toLongLong(&ok);
        if (!ok) {
            throw DatabaseError(
                QStringLiteral("%1: %2 is not a whole number: %3").arg(where, column.name, cell));
        }
        return number;
    }
    return fromDisplay(cell);
}

void readTableRows(const QString& path, const TableLayout& table, const QStringList& derived, KeyIndex& keys,
                   QVector<QVariantList>& rows) {
    TsvLines lines(path);
    if (!lines.hasHeader()) {
        return;
    }
    QStringList names;
    for (const ColumnLayout& column : table.columns) {
        names.append(column.name);
    }
    const QVector<int> columnOfField = headerColumns(lines, table.name, names, [&](int c) {
        return !table.columns[c].nullable && !derived.contains(table.columns[c].name);
    });
    QVector<int> keyColumns;
    for (const QString& name : sourceKey(table.name)) {
        keyColumns.append(table.columnIndex(name));
    }
    while (lines.next()) {
        QVariantList row(table.columns.size());
        for (int c = 0; c < table.columns.size(); ++c) {
            row[c] = nullOf(table.columns[c]);
        }
        const QStringList& fields = lines.fields();
        const QString where = lines.where();
        for (int f = 0; f < fields.size(); ++f) {
            const int column = columnOfField[f];
            row[column] = cellValue(fields[f], table.columns[column], where);
        }
        if (!keyColumns.isEmpty()) {
            QStringList key;
            for (int column : keyColumns) {
                key.append(row[column].toString());
            }
            keys.add(
                key.join(QChar(u'\t')),
                [&] {
                    QStringList shown;
                    for (int column : keyColumns) {
                        shown.append(table.columns[column].name + QLatin1Char(' ') +
                                     (row[column].isNull() ? QStringLiteral("(empty)")
                                                           : toDisplay(row[column].toString())));
                    }
                    return shown.join(QStringLiteral(", "));
                },
                lines);
        }
        rows.append(std::move(row));
    }
}

} // namespace

QStringList sourceKey(const QString& table) {
    // A row is what the program looks up by these columns: one entry per Pali and Defn, one count
    // per form, one role per group and code, one ending or irregular form per list and place.
    // IrregularVerb names its list by the form (rows for an entry) or by the head and the tense
    // (rows of a tense the dictionary lacks), so both take part.
    static const QHash<QString, QStringList> keys{
        {QStringLiteral("PaliDictionary"), {QStringLiteral("Pali"), QStringLiteral("Defn")}},
        {QStringLiteral("CanonWord"), {QStringLiteral("PaliWord")}},
        {QStringLiteral("InflectInfo"), {QStringLiteral("InflectGroup"), QStringLiteral("InflectInfo")}},
        {QStringLiteral("NounInflection"),
         {QStringLiteral("InflectNounGroup"), QStringLiteral("CaseID"), QStringLiteral("CaseSeq")}},
        {QStringLiteral("IrregularNoun"),
         {QStringLiteral("baseWord"), QStringLiteral("BaseDefn"), QStringLiteral("CaseID"),
          QStringLiteral("CaseSeq")}},
        {QStringLiteral("verbInflection"),
         {QStringLiteral("VerbInflectInfo"), QStringLiteral("TenseCode"), QStringLiteral("PersonCode"),
          QStringLiteral("InflectSeq")}},
        {QStringLiteral("IrregularVerb"),
         {QStringLiteral("BaseVerb"), QStringLiteral("BaseVerbDefn"), QStringLiteral("CurrentVerbForm"),
          QStringLiteral("CurrentVerbFormDefn"), QStringLiteral("InsertTense"), QStringLiteral("PersCode"),
          QStringLiteral("PersSeq")}},
    };
    return keys.value(table);
}

QVector<QVariantList> readTsvFile(const QString& path, const TableLayout& table, const QStringList& derived) {
    KeyIndex keys;
    QVector<QVariantList> rows;
    readTableRows(path, table, derived, keys, rows);
    return rows;
}

QVector<QVariantList> readTsvFolder(const QString& folder, const TableLayout& table,
                                    const QStringList& derived) {
    KeyIndex keys;
    QVector<QVariantList> rows;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        readTableRows(dir.filePath(name), table, derived, keys, rows);
    }
    return rows;
}

QVector<QStringList> readTextTable(const QString& path, const QStringList& columns) {
    TsvLines lines(path);
    if (!lines.hasHeader()) {
        throw DatabaseError(QStringLiteral("%1 has no header line.").arg(path));
    }
    const QVector<int> columnOfField =
        headerColumns(lines, QFileInfo(path).fileName(), columns, [](int) { return true; });
    KeyIndex keys;
    QVector<QStringList> rows;
    while (lines.next()) {
        QStringList row(columns.size());
        for (int f = 0; f < columnOfField.size(); ++f) {
            row[columnOfField[f]] = lines.fields()[f];
        }
        keys.add(
            row.first(), [&] { return columns.first() + QLatin1Char(' ') + row.first(); }, lines);
        rows.append(std::move(row));
    }
    return rows;
}

} // namespace kelvara
