#pragma once

#include "data/Database.h"
#include "data/Schema.h"

#include <QDir>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

namespace kelvara::test {

// One row of CanonWord: a form in CSX+ (à is ā, ü is ṃ) and its seven counts (a null QVariant for a
// missing count).
struct CanonRow {
    QString form;
    QVector<QVariant> counts;
};

inline CanonRow canonRow(const QString& form, QVector<QVariant> counts = {1, 0, 0, 0, 0, 0, 0}) {
    return {form, std::move(counts)};
}

// How CanonWord.mdb is made: the bare table only, or with the trigram index built over rows already
// there (as the data builder does), or made before the rows go in (kept up by its triggers).
enum class CanonIndex { Plain, IndexedAfterRows, IndexedBeforeRows };

// A temporary working directory holding CanonWord.mdb with the given rows and Ancillary.mdb; the
// previous working directory comes back when the folder goes.
class CanonFolder {
public:
    CanonFolder(const QVector<CanonRow>& rows, CanonIndex index) : m_previous(QDir::currentPath()) {
        QDir::setCurrent(m_dir.path());
        const Database canon = Database::create(m_dir.filePath(kCanonWordFile));
        canon.execute(createTableStatement(tableLayout(QStringLiteral("CanonWord"))));
        if (index == CanonIndex::IndexedBeforeRows) {
            createIndexes(canon, kCanonWordFile);
        }
        for (const CanonRow& row : rows) {
            QVariantList values{row.form};
            for (const QVariant& count : row.counts) {
                values.append(count);
            }
            canon.execute(QStringLiteral("insert into CanonWord values (?, ?, ?, ?, ?, ?, ?, ?)"), values);
        }
        if (index == CanonIndex::IndexedAfterRows) {
            createIndexes(canon, kCanonWordFile);
        }
        const Database ancillary = Database::create(m_dir.filePath(kAncillaryFile));
        createSchema(ancillary, kAncillaryFile);
    }
    ~CanonFolder() { QDir::setCurrent(m_previous); }
    CanonFolder(const CanonFolder&) = delete;
    CanonFolder& operator=(const CanonFolder&) = delete;

    // CanonWordFound as it stands, in its stored order.
    static Rows found() {
        return Database(kAncillaryFile).query(QStringLiteral("select * from CanonWordFound"));
    }
    static QStringList foundForms() {
        QStringList forms;
        for (const QVector<QVariant>& row : found().values) {
            forms.append(row[0].toString());
        }
        return forms;
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace kelvara::test
