#include "builder/TsvTable.h"

#include "pali/PaliText.h"
#include "storage/DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <optional>

namespace kelvara {

namespace {

// The lines of one file that carry data: comments and blank lines are passed over, the first other
// line is the header, and every later one must have as many cells as the header. Bytes that are not
// UTF-8 are refused rather than read as replacement characters, which would store a form no one can
// find.
class TsvLines {
public:
    explicit TsvLines(const QString& path) : m_path(path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        }
        m_bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
        }
        if (m_bytes.startsWith("\xEF\xBB\xBF")) {
            m_position = 3; // a byte order mark, as some editors write it
        }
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
        while (m_position < m_bytes.size()) {
            qsizetype end = m_bytes.indexOf('\n', m_position);
            if (end < 0) {
                end = m_bytes.size();
            }
            QByteArrayView bytes(m_bytes.constData() + m_position, end - m_position);
            m_position = end + 1;
            ++m_lineNumber;
            if (bytes.endsWith('\r')) {
                bytes.chop(1);
            }
            // Each line on its own: a sequence cut short at the end of a line is an error too.
            QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString line = decode(bytes);
            if (decode.hasError()) {
                throw DatabaseError(QStringLiteral("%1: the text is not valid UTF-8.").arg(where()));
            }
            if (!line.startsWith(QChar(u'#')) && !line.trimmed().isEmpty()) {
                m_fields = line.split(QChar(u'\t'));
                return true;
            }
        }
        return false;
    }

    QString m_path;
    QByteArray m_bytes;
    qsizetype m_position = 0;
    int m_lineNumber = 0;
    QStringList m_header;
    QStringList m_fields;
};

// The column of each header field: every name must be one of `names` (in any case) and come once;
// the columns for which `required` holds must all be named.
QVector<int> headerColumns(const TsvLines& lines, const QString& tableName, const QStringList& names,
                           const std::function<bool(int)>& required) {
    if (!lines.hasHeader()) {
        throw DatabaseError(
            QStringLiteral("%1 line %2: no header line; the file holds %3.")
                .arg(lines.path())
                .arg(lines.lineNumber() + 1)
                .arg(lines.lineNumber() == 0 ? QStringLiteral("nothing") : QStringLiteral("only comments")));
    }
    const bool namesAColumn =
        std::any_of(lines.header().cbegin(), lines.header().cend(), [&](const QString& field) {
            return names.contains(field.trimmed(), Qt::CaseInsensitive);
        });
    if (!namesAColumn) {
        throw DatabaseError(
            QStringLiteral("%1: no header line; the first line must name the columns (%2), "
                           "not begin with %3.")
                .arg(lines.where(), names.join(QStringLiteral(", ")), lines.header().first()));
    }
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

struct Range {
    qlonglong low = 0;
    qlonglong high = 0;
};

// The numbers a column may hold where the program needs them within bounds: the Canon counts are
// read as 16-bit signed numbers, and a count is never negative.
std::optional<Range> allowedRange(const TableLayout& table, const ColumnLayout& column) {
    if (table.name == QLatin1StringView("CanonWord") && column.integer) {
        return Range{0, 32767};
    }
    return std::nullopt;
}

QVariant cellValue(const QString& cell, const TableLayout& table, const ColumnLayout& column,
                   const TsvLines& lines) {
    if (cell.isEmpty() && (column.nullable || column.integer)) {
        if (!column.nullable) {
            throw DatabaseError(QStringLiteral("%1: %2 needs a number.").arg(lines.where(), column.name));
        }
        return nullOf(column);
    }
    if (column.integer) {
        bool ok = false;
        const qlonglong number = cell.trimmed().toLongLong(&ok);
        if (!ok) {
            throw DatabaseError(
                QStringLiteral("%1: %2 is not a whole number: %3").arg(lines.where(), column.name, cell));
        }
        if (const std::optional<Range> range = allowedRange(table, column);
            range && (number < range->low || number > range->high)) {
            throw DatabaseError(QStringLiteral("%1: %2 is %3, outside %4 to %5.")
                                    .arg(lines.where(), column.name)
                                    .arg(number)
                                    .arg(range->low)
                                    .arg(range->high));
        }
        return number;
    }
    return fromDisplay(cell);
}

void readTableRows(const QString& path, const TableLayout& table, const QStringList& derived, KeyIndex& keys,
                   QVector<QVariantList>& rows) {
    TsvLines lines(path);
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
        for (int f = 0; f < fields.size(); ++f) {
            const int column = columnOfField[f];
            row[column] = cellValue(fields[f], table, table.columns[column], lines);
        }
        if (!keyColumns.isEmpty()) {
            // Built without a list: one key per row of 150,000 Canon forms.
            QString key = row[keyColumns.first()].toString();
            for (qsizetype k = 1; k < keyColumns.size(); ++k) {
                key += QChar(u'\t') + row[keyColumns[k]].toString();
            }
            keys.add(
                key,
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
