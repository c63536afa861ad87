/*
 * Renumbers the sequence column of four inflection tables so that, in each place with several
 * alternative endings or forms, the alternative with the largest share in ReadingShares comes
 * first. orderAlternativesByUse first builds, from InflectInfo and PaliDictionary, the sets of
 * regular stems that take each noun subgroup and each verb code, then runs numberByUse over the
 * noun, verb, irregular-noun and irregular-verb tables in turn, each with its own counting
 * function. Regular endings sum the shares of every stem's form with that ending; irregular forms
 * look up one share for the form and its base entry. Tables change in place, and the report counts
 * places seen and places whose order changed. canonOccurrences separately totals word counts per
 * lower-cased word.
 */
#include "builder/AlternativeOrder.h"

#include "core/InflectedForm.h"
#include "storage/Schema.h"

#include <QSet>
#include <algorithm>
#include <functional>
#include <numeric>

namespace kelvara {

// Strips one pair of enclosing brackets and lower-cases: "(Dhammo)" gives "dhammo". A closing
// bracket is dropped only after an opening one, so "dhammo)" keeps its bracket, while "(dhammo"
// loses just the opening one.
QString countedWord(const QString& form) {
    QString word = form;
    if (word.startsWith(u'(')) {
        word.remove(0, 1);
        if (word.endsWith(u')')) {
            word.chop(1);
        }
    }
    return word.toLower();
}

namespace {

// Only the first four comma-separated roles of an entry's InflectInfo code are looked up; further
// roles add no stems to any subgroup.
constexpr int kMaxRoles = 4;

// The places of `rows` (rows sharing the values of `keyColumns`) with more than one alternative get
// the numbers 1, 2, … in `seqColumn` by descending `countOf`, earlier numbers first among equals.
void numberByUse(QVector<QVariantList>& rows, const QVector<int>& keyColumns, int seqColumn,
                 const std::function<double(const QVariantList&)>& countOf, AlternativeOrderReport& report) {
    // Each key column's text is followed by a tab, so the values ("ab", "c") and ("a", "bc") make
    // different places; order keeps places in the order of their first row.
    QHash<QString, QVector<qsizetype>> places;
    QVector<QString> order;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QString key;
        for (const int column : keyColumns) {
            key += rows[i][column].toString() + u'\t';
        }
        if (!places.contains(key)) {
            order.append(key);
        }
        places[key].append(i);
    }
    for (const QString& key : order) {
        const QVector<qsizetype>& members = places[key];
        // A place with a single alternative keeps its number and is not counted in report.places.
        if (members.size() < 2) {
            continue;
        }
        QVector<double> counts;
        counts.reserve(members.size());
        for (const qsizetype i : members) {
            counts.append(countOf(rows[i]));
        }
        QVector<int> ranked(members.size());
        std::iota(ranked.begin(), ranked.end(), 0);
        // Ties on count fall back to the current numbers, so a place whose counts are all equal,
        // such as all zero when no share is found, keeps its order and is not counted as
        // reordered.
        std::stable_sort(ranked.begin(), ranked.end(), [&](int a, int b) {
            if (counts[a] != counts[b]) {
                return counts[a] > counts[b];
            }
            return rows[members[a]][seqColumn].toLongLong() < rows[members[b]][seqColumn].toLongLong();
        });
        ++report.places;
        QVector<int> bySeq(members.size());
        std::iota(bySeq.begin(), bySeq.end(), 0);
        std::stable_sort(bySeq.begin(), bySeq.end(), [&](int a, int b) {
            return rows[members[a]][seqColumn].toLongLong() < rows[members[b]][seqColumn].toLongLong();
        });
        const bool changed = ranked != bySeq;
        // The numbers the place had, in their order, go to the alternatives in their new order.
        QVector<qlonglong> numbers;
        for (const int position : bySeq) {
            numbers.append(rows[members[position]][seqColumn].toLongLong());
        }
        // Example: members numbered 3, 1, 2 with counts 5, 0, 9 give numbers 1, 2, 3 and ranked
        // order 9, 5, 0, so the former 2 becomes 1, the former 3 becomes 2 and the former 1
        // becomes 3. The set of numbers in a place never changes, only which alternative holds
        // each.
        for (int position = 0; position < ranked.size(); ++position) {
            rows[members[ranked[position]]][seqColumn] = numbers[position];
        }
        report.reordered += changed ? 1 : 0;
    }
}

// The stems of the regular entries by the set of endings they take: noun subgroups (through the
// roles of InflectInfo) and verb codes.
struct EndingUsers {
    // Two-character subgroup code → stems of regular entries whose roles map to that subgroup.
    QHash<QString, QSet<QString>> nounSubgroups;
    // Whole InflectInfo text, commas included → stems of each regular entry carrying it; sets
    // count a repeated stem once.
    QHash<QString, QSet<QString>> verbCodes;
};

EndingUsers endingUsers(const QMap<QString, QVector<QVariantList>>& tables) {
    const TableLayout& info = tableLayout(QStringLiteral("InflectInfo"));
    QHash<QString, QStringList> subgroupsOfRole; // "group\tcode" → its subgroups
    for (const QVariantList& row : tables.value(QStringLiteral("InflectInfo"))) {
        QStringList subgroups;
        for (const char* column : {"NounMascSubGroup", "NounNeutSubGroup", "NounFemSubGroup"}) {
            const QString code = row[info.columnIndex(QLatin1StringView(column))].toString();
            // Only values of exactly two characters are taken as subgroup codes; others in these
            // columns are skipped.
            if (code.size() == 2) {
                subgroups.append(code);
            }
        }
        // A later InflectInfo row with the same group and code replaces the earlier row's
        // subgroups, as QHash::insert overwrites.
        subgroupsOfRole.insert(row[info.columnIndex(QStringLiteral("InflectGroup"))].toString() + u'\t' +
                                   row[info.columnIndex(QStringLiteral("InflectInfo"))].toString(),
                               subgroups);
    }
    const TableLayout& dictionary = tableLayout(QStringLiteral("PaliDictionary"));
    const int group = dictionary.columnIndex(QStringLiteral("InflectGroup"));
    const int inflectInfo = dictionary.columnIndex(QStringLiteral("InflectInfo"));
    const int funcStem = dictionary.columnIndex(QStringLiteral("FuncStem"));
    const int regular = dictionary.columnIndex(QStringLiteral("Regular"));
    EndingUsers users;
    for (const QVariantList& entry : tables.value(QStringLiteral("PaliDictionary"))) {
        // Only entries whose Regular is exactly "Y" and whose code is not null contribute stems.
        if (entry[regular].toString() != QLatin1StringView("Y") || entry[inflectInfo].isNull()) {
            continue;
        }
        const QString stem = entry[funcStem].toString();
        const QString code = entry[inflectInfo].toString();
        // Every such entry is filed under its whole code here, noun or verb alike; the verb pass
        // looks up only codes taken from verbInflection rows.
        users.verbCodes[code].insert(stem);
        // Roles are trimmed after the split, so "a, b" gives the keys for a and b within the
        // entry's InflectGroup.
        const QStringList roles = code.split(u',');
        for (qsizetype slot = 0; slot < kMaxRoles && slot < roles.size(); ++slot) {
            const QString key = entry[group].toString() + u'\t' + roles[slot].trimmed();
            for (const QString& subgroup : subgroupsOfRole.value(key)) {
                users.nounSubgroups[subgroup].insert(stem);
            }
        }
    }
    return users;
}

// How often an ending occurs in its place with the stems that take it.
double endingCount(const QSet<QString>& stems, const QString& ending, int list, int person,
                   const ReadingShares& shares) {
    // A form with no share adds 0, and an empty stem set gives 0, so such endings sort after any
    // ending with a share.
    double total = 0;
    for (const QString& stem : stems) {
        total +=
            shares.placeShares.value(placeShareKey(countedWord(formWithEnding(stem, ending)), list, person));
    }
    return total;
}

int listOf(const QVariant& value) {
    bool ok = false;
    const int list = value.toInt(&ok);
    // Null, empty or non-integer values give −1, the same value the noun pass passes for its
    // absent person.
    return value.isNull() || !ok ? -1 : list;
}

QVector<int> columnsOf(const TableLayout& table, std::initializer_list<const char*> names) {
    QVector<int> columns;
    for (const char* name : names) {
        columns.append(table.columnIndex(QLatin1StringView(name)));
    }
    return columns;
}

} // namespace

// Column 0 holds the word and every later column a count; a row's counts are summed, rows whose
// words differ only in case add into one lower-cased key, and a cell that is not a number adds 0.
QHash<QString, qint64> canonOccurrences(const QVector<QVariantList>& canonWords) {
    QHash<QString, qint64> occurrences;
    occurrences.reserve(canonWords.size());
    for (const QVariantList& row : canonWords) {
        qint64 total = 0;
        for (qsizetype column = 1; column < row.size(); ++column) {
            total += row[column].toLongLong();
        }
        occurrences[row[0].toString().toLower()] += total;
    }
    return occurrences;
}

AlternativeOrderReport orderAlternativesByUse(QMap<QString, QVector<QVariantList>>& tables,
                                              const ReadingShares& shares) {
    const EndingUsers users = endingUsers(tables);
    AlternativeOrderReport report;

    const TableLayout& nouns = tableLayout(QStringLiteral("NounInflection"));
    const int subgroup = nouns.columnIndex(QStringLiteral("InflectNounGroup"));
    const int nounEnding = nouns.columnIndex(QStringLiteral("Inflection"));
    const int caseId = nouns.columnIndex(QStringLiteral("CaseID"));
    // A noun place is a subgroup and case; an ending is weighed by the stems of that subgroup,
    // with CaseID as the list and −1 as person. Using operator[] adds an absent table as an empty
    // one, which then has no places.
    numberByUse(
        tables[nouns.name], columnsOf(nouns, {"InflectNounGroup", "CaseID"}),
        nouns.columnIndex(QStringLiteral("CaseSeq")),
        [&](const QVariantList& row) {
            return endingCount(users.nounSubgroups.value(row[subgroup].toString()),
                               row[nounEnding].toString(), listOf(row[caseId]), -1, shares);
        },
        report);

    const TableLayout& verbs = tableLayout(QStringLiteral("verbInflection"));
    const int code = verbs.columnIndex(QStringLiteral("VerbInflectInfo"));
    const int verbEnding = verbs.columnIndex(QStringLiteral("Inflection"));
    const int tense = verbs.columnIndex(QStringLiteral("TenseCode"));
    const int person = verbs.columnIndex(QStringLiteral("PersonCode"));
    // A verb place is a code, tense and person; its endings are weighed by the stems of every
    // regular entry with that whole code.
    numberByUse(
        tables[verbs.name], columnsOf(verbs, {"VerbInflectInfo", "TenseCode", "PersonCode"}),
        verbs.columnIndex(QStringLiteral("InflectSeq")),
        [&](const QVariantList& row) {
            return endingCount(users.verbCodes.value(row[code].toString()), row[verbEnding].toString(),
                               listOf(row[tense]), listOf(row[person]), shares);
        },
        report);

    const TableLayout& irregularNouns = tableLayout(QStringLiteral("IrregularNoun"));
    const int inflected = irregularNouns.columnIndex(QStringLiteral("Inflected"));
    const int base = irregularNouns.columnIndex(QStringLiteral("baseWord"));
    const int baseDefn = irregularNouns.columnIndex(QStringLiteral("BaseDefn"));
    const int irregularCase = irregularNouns.columnIndex(QStringLiteral("CaseID"));
    // Irregular nouns need no stems: each form's share is looked up directly under its base word,
    // definition number and case.
    numberByUse(
        tables[irregularNouns.name], columnsOf(irregularNouns, {"baseWord", "BaseDefn", "CaseID"}),
        irregularNouns.columnIndex(QStringLiteral("CaseSeq")),
        [&](const QVariantList& row) {
            return shares.entryPlaceShares.value(
                entryPlaceShareKey(countedWord(row[inflected].toString()), row[base].toString(),
                                   row[baseDefn].toLongLong(), listOf(row[irregularCase])));
        },
        report);

    const TableLayout& irregularVerbs = tableLayout(QStringLiteral("IrregularVerb"));
    const int form = irregularVerbs.columnIndex(QStringLiteral("InflectedForm"));
    const int current = irregularVerbs.columnIndex(QStringLiteral("CurrentVerbForm"));
    const int currentDefn = irregularVerbs.columnIndex(QStringLiteral("CurrentVerbFormDefn"));
    const int insertTense = irregularVerbs.columnIndex(QStringLiteral("InsertTense"));
    const int persCode = irregularVerbs.columnIndex(QStringLiteral("PersCode"));
    // The place key includes BaseVerb and BaseVerbDefn, while the share is looked up under
    // CurrentVerbForm and its definition with the tense and person.
    numberByUse(
        tables[irregularVerbs.name],
        columnsOf(irregularVerbs, {"BaseVerb", "BaseVerbDefn", "CurrentVerbForm", "CurrentVerbFormDefn",
                                   "InsertTense", "PersCode"}),
        irregularVerbs.columnIndex(QStringLiteral("PersSeq")),
        [&](const QVariantList& row) {
            return shares.entryPlaceShares.value(entryPlaceShareKey(
                countedWord(row[form].toString()), row[current].toString(), row[currentDefn].toLongLong(),
                listOf(row[insertTense]), listOf(row[persCode])));
        },
        report);
    // The report holds places and reorders summed over all four tables.
    return report;
}

} // namespace kelvara
