#include "TsvTable.h"

#include "data/DatabaseError.h"
#include "pali/PaliText.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace kelvara {

namespace {

QVariant cellValue(const QString& cell, const ColumnLayout& column, const QString& where) {
    if (cell.isEmpty() && (column.nullable || column.integer)) {
        if (!column.nullable) {
            throw DatabaseError(QStringLiteral("%1: %2 needs a number.").arg(where, column.name));
        }
        return QVariant(column.integer ? QMetaType(QMetaType::LongLong) : QMetaType(QMetaType::QString));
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

} // namespace

QVector<QVariantList> readTsvFile(const QString& path, const TableLayout& table, const QStringList& derived) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);

    QVector<int> columnOfField; // field position -> table column
    QVector<QVariantList> rows;
    int lineNumber = 0;
    QString line;
    while (in.readLineInto(&line)) {
        ++lineNumber;
        if (line.endsWith(QChar(u'\r'))) {
            line.chop(1);
        }
        if (line.startsWith(QChar(u'#')) || line.trimmed().isEmpty()) {
            continue;
        }
        const QStringList fields = line.split(QChar(u'\t'));
        const QString where = QStringLiteral("%1 line %2").arg(path).arg(lineNumber);
        if (columnOfField.isEmpty()) {
            for (const QString& name : fields) {
                const int column = table.columnIndex(name.trimmed());
                if (column < 0 || columnOfField.contains(column)) {
                    throw DatabaseError(QStringLiteral("%1: %2 is not a column of %3 or comes twice.")
                                            .arg(where, name, table.name));
                }
                columnOfField.append(column);
            }
            for (int c = 0; c < table.columns.size(); ++c) {
                const ColumnLayout& column = table.columns[c];
                if (!column.nullable && !columnOfField.contains(c) && !derived.contains(column.name)) {
                    throw DatabaseError(QStringLiteral("%1: the header lacks %2.").arg(where, column.name));
                }
            }
            continue;
        }
        if (fields.size() != columnOfField.size()) {
            throw DatabaseError(QStringLiteral("%1: %2 cells where the header has %3.")
                                    .arg(where)
                                    .arg(fields.size())
                                    .arg(columnOfField.size()));
        }
        QVariantList row(table.columns.size());
        QVector<bool> given(table.columns.size(), false);
        for (int f = 0; f < fields.size(); ++f) {
            const int column = columnOfField[f];
            row[column] = cellValue(fields[f], table.columns[column], where);
            given[column] = true;
        }
        for (int c = 0; c < table.columns.size(); ++c) {
            if (!given[c]) {
                const ColumnLayout& column = table.columns[c];
                row[c] =
                    QVariant(column.integer ? QMetaType(QMetaType::LongLong) : QMetaType(QMetaType::QString));
            }
        }
        rows.append(std::move(row));
    }
    return rows;
}

QVector<QVariantList> readTsvFolder(const QString& folder, const TableLayout& table,
                                    const QStringList& derived) {
    QVector<QVariantList> rows;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        rows += readTsvFile(dir.filePath(name), table, derived);
    }
    return rows;
}

} // namespace kelvara
