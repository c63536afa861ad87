/*
 * Reads DPD's inflection templates from a JSON array and indexes them by pattern. Each template's
 * data is a table: row 0 holds the column headers, and each later row holds its label in cell 0
 * and form lists at the odd positions, one per header. A verbal template, told by its first header
 * being "sg" or "pl", places forms by tense list and person. A nominal one places forms by gender,
 * number and case into one flat index. Cells whose label or header cannot be placed go to
 * unplaced. parse rejects a pattern given twice, and find looks a pattern up after the same
 * unicodePali conversion.
 */
#include "dpd/InflectionTemplates.h"

#include "dpd/DpdEntry.h"
#include "storage/DatabaseError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kelvara::dpd {

namespace {

// Case words of the row labels, in the order of our declension lists.
const QStringList kCases{QStringLiteral("nom"),   QStringLiteral("voc"), QStringLiteral("acc"),
                         QStringLiteral("instr"), QStringLiteral("dat"), QStringLiteral("abl"),
                         QStringLiteral("gen"),   QStringLiteral("loc")};

// The cell at `i` of a template row: a list of texts, empty texts left out.
QStringList cellTexts(const QJsonArray& row, qsizetype i) {
    // A missing cell or a non-array cell gives an empty list, since QJsonArray::at out of range
    // yields an undefined value and toArray then yields an empty array.
    QStringList texts;
    for (const QJsonValue value : row.at(i).toArray()) {
        const QString text = unicodePali(value.toString());
        if (!text.isEmpty()) {
            texts.append(text);
        }
    }
    return texts;
}

// A nominal column header ("masc sg", "x pl", "1st sg", "dual"): the genders it fills (0 masc,
// 1 neut, 2 fem) and its number (0 sg, 1 pl). Headers without gender (numerals in "x", the personal
// pronouns, the dual) fill all three genders; the dual goes with the plural.
bool nominalColumn(const QString& header, QList<int>& genders, int& number) {
    const QStringList words = header.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return false;
    }
    const QString& gender = words[0];
    if (gender == QLatin1StringView("masc")) {
        genders = {0};
    } else if (gender == QLatin1StringView("neut") || gender == QLatin1StringView("nt")) {
        genders = {1};
    } else if (gender == QLatin1StringView("fem")) {
        genders = {2};
    } else if (gender == QLatin1StringView("x") || gender == QLatin1StringView("1st") ||
               gender == QLatin1StringView("2nd") || gender == QLatin1StringView("dual")) {
        genders = {0, 1, 2};
    } else {
        return false;
    }
    // "sg" gives number 0; "pl", "dual" or no second word gives 1. A lone "dual" is accepted and
    // fills all genders as plural, while a lone "masc" is rejected.
    number = (words.size() > 1 && words[1] == QLatin1StringView("sg")) ? 0 : 1;
    // Every place but a dual one names its number.
    return gender == QLatin1StringView("dual") || words.size() >= 2;
}

// The case of a nominal row label: the first of its words that is a case ("nom", "fem nom sg").
int caseOf(const QString& label) {
    for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The index follows kCases: "fem nom sg" gives 0, and "loc" gives 7.
        if (const qsizetype i = kCases.indexOf(word); i >= 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

[[noreturn]] void fail(const QString& source, const QString& what) {
    throw DatabaseError(QStringLiteral("%1: %2").arg(source, what));
}

InflectionTemplate readTemplate(const QJsonObject& object, const QString& source) {
    InflectionTemplate tmpl;
    tmpl.pattern = unicodePali(object.value(QStringLiteral("pattern")).toString());
    tmpl.like = unicodePali(object.value(QStringLiteral("like")).toString());
    // A template counts as irregular only when `like` is exactly "irreg".
    tmpl.irregular = tmpl.like == QLatin1StringView("irreg");
    const QJsonArray rows = object.value(QStringLiteral("data")).toArray();
    if (tmpl.pattern.isEmpty() || rows.isEmpty()) {
        fail(source, QStringLiteral("a template without pattern or rows"));
    }
    const QJsonArray header = rows.at(0).toArray();
    QStringList columns; // the header label of each column of cells
    // Headers sit at positions 1, 3, 5 …, matching the cells that are later read at 1 + 2 * c; the
    // even positions are skipped.
    for (qsizetype i = 1; i < header.size(); i += 2) {
        columns.append(header.at(i).toArray().at(0).toString());
    }
    // The first header alone decides whether the whole template is verbal.
    tmpl.verbal = !columns.isEmpty() &&
                  (columns[0] == QLatin1StringView("sg") || columns[0] == QLatin1StringView("pl"));
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QJsonArray row = rows.at(r).toArray();
        const QString label = row.at(0).toArray().at(0).toString().trimmed();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QStringList forms = cellTexts(row, 1 + 2 * c);
            if (forms.isEmpty()) {
                continue;
            }
            if (tmpl.verbal) {
                // "pr 3rd" in column "sg", "pl", "reflexive sg" or "reflexive pl".
                const QStringList words = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                const bool reflexive = columns[c].startsWith(QStringLiteral("reflexive"));
                // Reflexive columns use voice 2. Persons take slots 0, 2 and 4 for 3rd, 2nd and
                // 1st, and the plural adds 1. For example, "pr 2nd" under "reflexive pl" goes to
                // list 6 * 2 + 0 = 12, slot 3.
                const int list = words.size() == 2 ? finiteListOf(words[0], reflexive ? 2 : 0) : -1;
                const int person = words.size() == 2 ? (words[1] == QLatin1StringView("3rd")   ? 0
                                                        : words[1] == QLatin1StringView("2nd") ? 2
                                                        : words[1] == QLatin1StringView("1st") ? 4
                                                                                               : -1)
                                                     : -1;
                if (list < 0 || person < 0) {
                    tmpl.unplaced.append(label + QLatin1Char(' ') + columns[c]);
                    continue;
                }
                const int plural = columns[c].endsWith(QStringLiteral("pl")) ? 1 : 0;
                tmpl.tenses[list][person + plural].append(forms);
                continue;
            }
            QList<int> genders;
            int number = 0;
            const int grammaticalCase = caseOf(label);
            // The place index is 16 * gender + 8 * number + case, in the range 0–47. For example,
            // row "acc" under "fem pl" gives 32 + 8 + 2 = 42. Forms are appended, so several rows
            // for one place add up.
            if (grammaticalCase < 0 || !nominalColumn(columns[c], genders, number)) {
                tmpl.unplaced.append(label + QLatin1Char(' ') + columns[c]);
                continue;
            }
            for (const int gender : genders) {
                tmpl.places[16 * gender + 8 * number + grammaticalCase].append(forms);
            }
        }
    }
    return tmpl;
}

} // namespace

int finiteListOf(const QString& tense, int voice) {
    // Aorist, imperfect and perfect share list 2. Each voice spans six lists, so the result is 6 *
    // voice + tense, and an unknown tense gives -1.
    static const QHash<QString, int> kTenses{{QStringLiteral("pr"), 0},   {QStringLiteral("imp"), 1},
                                             {QStringLiteral("aor"), 2},  {QStringLiteral("imperf"), 2},
                                             {QStringLiteral("perf"), 2}, {QStringLiteral("fut"), 3},
                                             {QStringLiteral("opt"), 4},  {QStringLiteral("cond"), 5}};
    const auto it = kTenses.constFind(tense);
    return it == kTenses.cend() ? -1 : 6 * voice + *it;
}

InflectionTemplates InflectionTemplates::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    return parse(file.readAll(), path);
}

InflectionTemplates InflectionTemplates::parse(const QByteArray& json, const QString& source) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        fail(source, QStringLiteral("not a JSON array of templates (%1)").arg(error.errorString()));
    }
    InflectionTemplates templates;
    for (const QJsonValue value : document.array()) {
        InflectionTemplate tmpl = readTemplate(value.toObject(), source);
        // The pattern was already converted by unicodePali in readTemplate, so two spellings of
        // one pattern also count as a duplicate. A duplicate throws instead of overwriting.
        if (templates.m_byPattern.contains(tmpl.pattern)) {
            fail(source, QStringLiteral("pattern %1 given twice").arg(tmpl.pattern));
        }
        // The index is taken before the append, so it equals the new template's position.
        templates.m_byPattern.insert(tmpl.pattern, templates.m_templates.size());
        templates.m_templates.append(std::move(tmpl));
    }
    return templates;
}

const InflectionTemplate* InflectionTemplates::find(const QString& pattern) const {
    const auto it = m_byPattern.constFind(unicodePali(pattern));
    // The returned pointer refers into this object's storage and must not outlive it.
    return it == m_byPattern.cend() ? nullptr : &m_templates[*it];
}

} // namespace kelvara::dpd
