/*
 * Measures how often the inflected-form lookup puts an accepted entry first. readJudgedForms turns
 * a tab-separated file into JudgedForm records whose keys are the Pali and the definition joined
 * by a tab. judgeFirstEntries looks each form up through a single FormLookup and checks whether
 * the first row's key, or its Pali with the wildcard "*", is among the accepted keys. A file that
 * cannot be read, or has a line with too few cells, is reported by throwing DatabaseError.
 */
#include "quality/EntryJudgement.h"

#include "lookup/FormLookup.h"
#include "pali/PaliText.h"
#include "storage/DatabaseError.h"

#include <QFile>
#include <QTextStream>

namespace kelvara {

QVector<JudgedForm> readJudgedForms(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    QVector<JudgedForm> forms;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // The first line that is neither a # comment nor blank is taken as the column header, wherever
    // it falls in the file.
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#') || line.trimmed().isEmpty()) {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        const QStringList cells = line.split(u'\t');
        if (cells.size() < 3) {
            throw DatabaseError(QStringLiteral("%1: a line with fewer than three cells: %2").arg(path, line));
        }
        // A count that is not a number becomes 0 through toLongLong; the form goes through
        // fromDisplay, like the accepted Pali below, so both are kept in CSX+.
        JudgedForm judged{fromDisplay(cells[0]), cells[1].toLongLong(), {}};
        for (const QString& item : cells[2].split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            // The last space-separated word of an item is the definition and everything before it
            // the Pali: "a b 1" gives pali "a b" and defn "1", and "a *" gives the wildcard key
            // "a\t*".
            const QString pali = item.section(u' ', 0, -2).trimmed();
            const QString defn = item.section(u' ', -1).trimmed();
            judged.accepted.insert(fromDisplay(pali) + u'\t' + defn);
        }
        if (!judged.accepted.isEmpty()) {
            forms.append(judged);
        }
    }
    return forms;
}

EntryJudgementResult judgeFirstEntries(const DataFiles& files, const QVector<JudgedForm>& judged) {
    FormLookup lookup(files);
    EntryJudgementResult result;
    for (const JudgedForm& form : judged) {
        const FormLookupResult found = lookup.lookup(form.form);
        ++result.forms;
        result.occurrences += form.count;
        // A form the lookup does not find still counts toward forms and occurrences, so it lowers
        // both shares.
        if (found.rows.isEmpty()) {
            result.wrong.append(
                QStringLiteral("%1 (%2): nothing found").arg(toDisplay(form.form)).arg(form.count));
            continue;
        }
        const DictionaryEntry& first = found.rows.first().entry;
        const QString pali = first[DictionaryEntry::Pali].toString();
        const QString defn = first[DictionaryEntry::Defn].toString();
        if (form.accepted.contains(pali + u'\t' + defn) ||
            form.accepted.contains(pali + QStringLiteral("\t*"))) {
            ++result.right;
            result.rightOccurrences += form.count;
        } else {
            // The accepted keys are sorted so the report line is the same whatever order the set
            // holds them in; tabs become spaces for display.
            QStringList accepted(form.accepted.cbegin(), form.accepted.cend());
            accepted.sort();
            result.wrong.append(
                QStringLiteral("%1 (%2): first %3 %4, accepted %5")
                    .arg(toDisplay(form.form))
                    .arg(form.count)
                    .arg(toDisplay(pali), defn,
                         toDisplay(accepted.join(QStringLiteral(", "))).replace(u'\t', u' ')));
        }
    }
    return result;
}

} // namespace kelvara
