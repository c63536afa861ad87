#pragma once

#include "storage/DataFiles.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kelvara {

// One judged form: the entries a Pali teacher accepts as its usual reading ("pali\tdefn" keys in
// CSX+, or "pali\t*" for any sense of a headword). A form with nothing accepted is skipped.
struct JudgedForm {
    QString form; // CSX+
    qint64 count = 0;
    QSet<QString> accepted;
};

// Reads a file of judged forms (UTF-8, tab-separated: Form, Count, Accepted as "pali defn; …",
// Note; lines starting with # and the header are skipped).
QVector<JudgedForm> readJudgedForms(const QString& path);

// How often the inflected-form lookup's first entry is one the judges accept.
struct EntryJudgementResult {
    int forms = 0;
    int right = 0;
    qint64 occurrences = 0;
    qint64 rightOccurrences = 0;
    QStringList wrong; // "form (count): first pali defn, accepted …"

    double formShare() const { return forms == 0 ? 0.0 : 100.0 * right / forms; }
    double occurrenceShare() const {
        return occurrences == 0
                   ? 0.0
                   : 100.0 * static_cast<double>(rightOccurrences) / static_cast<double>(occurrences);
    }
};

// Looks every judged form up in the data folder of `files` and counts the first entries accepted.
EntryJudgementResult judgeFirstEntries(const DataFiles& files, const QVector<JudgedForm>& judged);

} // namespace kelvara
