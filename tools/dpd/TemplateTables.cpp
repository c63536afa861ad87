#include "dpd/TemplateTables.h"

#include "storage/Schema.h"

#include <QSet>

namespace kelvara::dpd {

namespace {

const QVariant kNullText{QMetaType(QMetaType::QString)};

// The forms of a cell once each: a template may give one form twice.
QStringList once(const QStringList& forms) {
    QStringList out;
    for (const QString& form : forms) {
        if (!out.contains(form)) {
            out.append(form);
        }
    }
    return out;
}

QVariantList emptyRow(const TableLayout& table) {
    return QVariantList(table.columns.size());
}

} // namespace

TemplateTables::TemplateTables(const InflectionTemplates& templates, const DpdTables& handWritten)
    : m_templates(templates) {
    const int subgroup =
        tableLayout(QStringLiteral("NounInflection")).columnIndex(QStringLiteral("InflectNounGroup"));
    for (const QVariantList& row : handWritten.nounInflection) {
        m_takenSubgroups.insert(row[subgroup].toString());
    }
    const TableLayout& info = tableLayout(QStringLiteral("InflectInfo"));
    for (const QVariantList& row : handWritten.inflectInfo) {
        for (const char* column : {"NounMascSubGroup", "NounNeutSubGroup", "NounFemSubGroup"}) {
            m_takenSubgroups.insert(row[info.columnIndex(QLatin1StringView(column))].toString());
        }
    }
    for (const InflectionTemplate& tmpl : templates.all()) {
        if (!tmpl.verbal && !tmpl.irregular) {
            addEndings(tmpl);
        } else if (tmpl.verbal && !tmpl.irregular) {
            addVerbEndings(tmpl);
        }
    }
}

QString TemplateTables::stemOf(const Entry& entry) {
    QString stem = entry.stem;
    stem.remove(QLatin1Char('!')).remove(QLatin1Char('*'));
    return stem.trimmed();
}

// Two capitals or a capital and a digit: the hand-written subgroups are lower case.
QString TemplateTables::nextSubgroup() {
    static const QString kFirst = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString kSecond = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (;;) {
        const int n = m_subgroupCounter++;
        QString code = QString(kFirst[(n / kSecond.size()) % kFirst.size()]) + kSecond[n % kSecond.size()];
        if (!m_takenSubgroups.contains(code)) {
            m_takenSubgroups.insert(code);
            return code;
        }
    }
}

void TemplateTables::addEndings(const InflectionTemplate& tmpl) {
    const TableLayout& table = tableLayout(QStringLiteral("NounInflection"));
    const int group = table.columnIndex(QStringLiteral("InflectNounGroup"));
    const int caseId = table.columnIndex(QStringLiteral("CaseID"));
    const int caseSeq = table.columnIndex(QStringLiteral("CaseSeq"));
    const int inflection = table.columnIndex(QStringLiteral("Inflection"));
    std::array<QString, 3> subgroups;
    for (auto it = tmpl.places.cbegin(); it != tmpl.places.cend(); ++it) {
        QString& subgroup = subgroups[it.key() / 16];
        if (subgroup.isEmpty()) {
            subgroup = nextSubgroup();
        }
        int seq = 0;
        for (const QString& ending : once(it.value())) {
            QVariantList row = emptyRow(table);
            row[group] = subgroup;
            row[caseId] = it.key();
            row[caseSeq] = ++seq;
            row[inflection] = csx(ending);
            m_nounInflection.append(row);
        }
    }
    m_subgroups.insert(tmpl.pattern, subgroups);
}

void TemplateTables::addRole(const QString& group, const QString& code, const InflectionTemplate& tmpl) {
    if (m_roles.contains(group + QLatin1Char(' ') + code)) {
        return;
    }
    m_roles.insert(group + QLatin1Char(' ') + code);
    const TableLayout& table = tableLayout(QStringLiteral("InflectInfo"));
    QVariantList row = emptyRow(table);
    row[table.columnIndex(QStringLiteral("InflectGroup"))] = group;
    row[table.columnIndex(QStringLiteral("InflectInfo"))] = csx(code);
    QString description = tmpl.pattern;
    description += tmpl.irregular ? QStringLiteral(" (irregular)") : QStringLiteral(", like ") + tmpl.like;
    row[table.columnIndex(QStringLiteral("InflectInfoDesc"))] = csx(description);
    const std::array<QString, 3> subgroups = m_subgroups.value(tmpl.pattern);
    const char* columns[] = {"NounMascSubGroup", "NounNeutSubGroup", "NounFemSubGroup"};
    for (int gender = 0; gender < 3; ++gender) {
        row[table.columnIndex(QLatin1StringView(columns[gender]))] =
            subgroups[gender].isEmpty() ? kNullText : QVariant(subgroups[gender]);
    }
    m_inflectInfo.append(row);
}

bool TemplateTables::decline(Entry& entry, const QString& codePrefix) {
    const InflectionTemplate* tmpl = m_templates.find(entry.pattern);
    if (tmpl == nullptr || tmpl->verbal) {
        return false;
    }
    const QString code = codePrefix + tmpl->pattern;
    entry.fromTemplate = true;
    addRole(entry.group, code, *tmpl);
    entry.inflectInfo = code;
    const QString stem = stemOf(entry);
    if (!tmpl->irregular) {
        entry.funcStem = stem;
        entry.regular = QStringLiteral("Y");
        return true;
    }
    entry.funcStem.clear();
    entry.regular = QStringLiteral("N");
    const TableLayout& table = tableLayout(QStringLiteral("IrregularNoun"));
    const int base = table.columnIndex(QStringLiteral("baseWord"));
    const int defn = table.columnIndex(QStringLiteral("BaseDefn"));
    const int inflected = table.columnIndex(QStringLiteral("Inflected"));
    const int caseId = table.columnIndex(QStringLiteral("CaseID"));
    const int caseSeq = table.columnIndex(QStringLiteral("CaseSeq"));
    for (auto it = tmpl->places.cbegin(); it != tmpl->places.cend(); ++it) {
        int seq = 0;
        for (const QString& form : once(it.value())) {
            QVariantList row = emptyRow(table);
            row[base] = csx(entry.pali);
            row[defn] = entry.defn;
            row[inflected] = csx(stem + form);
            row[caseId] = it.key();
            row[caseSeq] = ++seq;
            m_irregularNouns.append(row);
        }
    }
    return true;
}

int TemplateTables::ownList(const QString& pos) {
    return finiteListOf(
        pos == QLatin1StringView("imperf") || pos == QLatin1StringView("perf") ? QStringLiteral("aor") : pos,
        0);
}

QString TemplateTables::verbCode(int list, const QString& verbClass) {
    static const char* kVoices[] = {"ac", "pa", "md", "ca", "cp"};
    static const char* kTenses[] = {"pres", "impv", "past", "fut", "opt", "cond"};
    return QStringLiteral("%1.%2.%3")
        .arg(QLatin1StringView(kVoices[list / 6]), QLatin1StringView(kTenses[list % 6]), verbClass);
}

// The template's tenses, the active ones moved to the lists of `voice` (a passive or causative
// verb); the reflexive ones stay in the reflective lists.
static QMap<int, std::array<QStringList, 6>> tensesIn(const InflectionTemplate& tmpl, int voice) {
    QMap<int, std::array<QStringList, 6>> moved;
    for (auto it = tmpl.tenses.cbegin(); it != tmpl.tenses.cend(); ++it) {
        moved.insert(it.key() < 6 ? 6 * voice + it.key() : it.key(), it.value());
    }
    return moved;
}

void TemplateTables::addVerbEndings(const InflectionTemplate& tmpl, int voice) {
    const QMap<int, std::array<QStringList, 6>> tenses = tensesIn(tmpl, voice);
    const TableLayout& table = tableLayout(QStringLiteral("verbInflection"));
    const int info = table.columnIndex(QStringLiteral("VerbInflectInfo"));
    const int tense = table.columnIndex(QStringLiteral("TenseCode"));
    const int person = table.columnIndex(QStringLiteral("PersonCode"));
    const int seq = table.columnIndex(QStringLiteral("InflectSeq"));
    const int inflection = table.columnIndex(QStringLiteral("Inflection"));
    for (auto it = tenses.cbegin(); it != tenses.cend(); ++it) {
        for (int p = 0; p < 6; ++p) {
            int n = 0;
            for (const QString& ending : once(it.value()[static_cast<size_t>(p)])) {
                QVariantList row = emptyRow(table);
                row[info] = csx(verbCode(it.key(), tmpl.pattern));
                row[tense] = it.key();
                row[person] = p;
                row[seq] = ++n;
                row[inflection] = csx(ending);
                m_verbInflection.append(row);
            }
        }
    }
}

void TemplateTables::addPersons(const Entry& entry, const QString& stem,
                                const std::array<QStringList, 6>& persons, const QVariant& insertTense,
                                const QString& currentForm, qlonglong currentDefn, bool otherTense) {
    const TableLayout& table = tableLayout(QStringLiteral("IrregularVerb"));
    for (int p = 0; p < 6; ++p) {
        int n = 0;
        for (const QString& form : once(persons[static_cast<size_t>(p)])) {
            QVariantList row = emptyRow(table);
            row[table.columnIndex(QStringLiteral("BaseVerb"))] = csx(entry.baseWord);
            row[table.columnIndex(QStringLiteral("BaseVerbDefn"))] = entry.baseDefn;
            row[table.columnIndex(QStringLiteral("CurrentVerbForm"))] = csx(currentForm);
            row[table.columnIndex(QStringLiteral("CurrentVerbFormDefn"))] = currentDefn;
            row[table.columnIndex(QStringLiteral("InsertTense"))] = insertTense;
            row[table.columnIndex(QStringLiteral("PersCode"))] = p;
            row[table.columnIndex(QStringLiteral("PersSeq"))] = ++n;
            row[table.columnIndex(QStringLiteral("InflectedForm"))] = csx(stem + form);
            m_irregularVerbs.append(row);
            m_irregularVerbOwners.append(entry.id);
            m_irregularVerbOtherTense.append(otherTense);
        }
    }
}

bool TemplateTables::conjugate(Entry& entry, int voice) {
    const InflectionTemplate* tmpl = m_templates.find(entry.pattern);
    const int own = ownList(entry.pos) < 0 ? -1 : ownList(entry.pos) + 6 * voice;
    if (tmpl == nullptr || !tmpl->verbal || own < 0) {
        return false;
    }
    const QMap<int, std::array<QStringList, 6>> tenses = tensesIn(*tmpl, voice);
    if (tenses.isEmpty()) {
        return false;
    }
    if (voice != 0 && !tmpl->irregular) {
        const QString key = QString::number(voice) + QLatin1Char(' ') + tmpl->pattern;
        if (!m_voicedClasses.contains(key)) {
            m_voicedClasses.insert(key);
            addVerbEndings(*tmpl, voice);
        }
    }
    const QString stem = stemOf(entry);
    entry.inflectInfo = verbCode(own, tmpl->pattern);
    entry.fromTemplate = true;
    if (tmpl->irregular || !tenses.contains(own)) {
        // The persons of its own tense are rows of the entry; a template without that tense gives
        // the entry its first one.
        entry.funcStem.clear();
        entry.regular = QStringLiteral("N");
        const int list = tenses.contains(own) ? own : tenses.firstKey();
        addPersons(entry, stem, tenses.value(list), QVariant(QMetaType(QMetaType::LongLong)), entry.pali,
                   entry.defn, false);
    } else {
        entry.funcStem = stem;
        entry.regular = QStringLiteral("Y");
    }
    // The other tenses of the template become head forms of the paradigm, with their persons, so
    // that they show whether or not the dictionary has other forms in those lists (the paradigm
    // screen derives a tense only into an empty list). A form under a head verb adds only the other
    // voice of its own tense (the reflexive aorist of an aorist); which entries head their own
    // paradigm is known once homonyms are separated, so irregularVerbs() drops the rest there.
    for (auto it = tenses.cbegin(); it != tenses.cend(); ++it) {
        const int list = it.key();
        if (list == own) {
            continue;
        }
        const QStringList heads = it.value()[0];
        if (heads.isEmpty()) {
            continue;
        }
        addPersons(entry, stem, it.value(), list, stem + heads.first(), 0, list % 6 != own % 6);
    }
    return true;
}

namespace {

// The columns of IrregularVerb that the choice of head forms reads.
struct IrregularColumns {
    int base;
    int baseDefn;
    int tense;
    int person;
    int form;

    static IrregularColumns of(const TableLayout& table) {
        return {
            table.columnIndex(QStringLiteral("BaseVerb")), table.columnIndex(QStringLiteral("BaseVerbDefn")),
            table.columnIndex(QStringLiteral("InsertTense")), table.columnIndex(QStringLiteral("PersCode")),
            table.columnIndex(QStringLiteral("InflectedForm"))};
    }
    // The list a row belongs to: "head/defn/tense".
    QString listOf(const QVariantList& row) const {
        return QStringLiteral("%1/%2/%3")
            .arg(row[base].toString(), row[baseDefn].toString(), row[tense].toString());
    }
};

// The forms each paradigm's dictionary entries put in each finite list: "head/defn/list/form".
QSet<QString> formsShownByEntries(const QVector<Entry>& entries) {
    QSet<QString> shown;
    for (const Entry& entry : entries) {
        if (entry.group != QLatin1StringView("V") || entry.baseWord.isEmpty()) {
            continue;
        }
        const QStringList parts = entry.inflectInfo.split(QLatin1Char('.'));
        static const QStringList kVoices{QStringLiteral("ac"), QStringLiteral("pa"), QStringLiteral("md"),
                                         QStringLiteral("ca"), QStringLiteral("cp")};
        static const QStringList kTenses{QStringLiteral("pres"), QStringLiteral("impv"),
                                         QStringLiteral("past"), QStringLiteral("fut"),
                                         QStringLiteral("opt"),  QStringLiteral("cond")};
        if (parts.size() < 2 || !kVoices.contains(parts[0]) || !kTenses.contains(parts[1])) {
            continue;
        }
        const int list = static_cast<int>(6 * kVoices.indexOf(parts[0]) + kTenses.indexOf(parts[1]));
        shown.insert(QStringLiteral("%1/%2/%3/%4")
                         .arg(csx(entry.baseWord))
                         .arg(entry.baseDefn)
                         .arg(list)
                         .arg(csx(entry.pali)));
    }
    return shown;
}

// For each list, the entry whose rows are written: the block of head forms most of the list's
// entries give, the first one seen on a tie.
QHash<QString, QString> blockKeepers(const QVector<QVariantList>& made, const QStringList& madeOwners,
                                     const IrregularColumns& columns) {
    QHash<QString, QString> blockOfOwner; // "list|owner" → the forms of that owner's block
    QStringList ownerOrder;
    for (qsizetype i = 0; i < made.size(); ++i) {
        const QVariantList& row = made[i];
        if (row[columns.tense].isNull()) {
            continue;
        }
        const QString key = columns.listOf(row) + QLatin1Char('|') + madeOwners[i];
        if (!blockOfOwner.contains(key)) {
            ownerOrder.append(key);
        }
        blockOfOwner[key] += row[columns.person].toString() + QLatin1Char(':') +
                             row[columns.form].toString() + QLatin1Char(' ');
    }
    QHash<QString, QHash<QString, int>> votes; // list → block → entries giving it
    QHash<QString, QString> chosen;            // list → the block kept
    QHash<QString, QString> keeper;            // list → the entry whose rows are written
    for (const QString& key : ownerOrder) {
        const QString list = key.section(QLatin1Char('|'), 0, 0);
        const QString& block = blockOfOwner[key];
        const int count = ++votes[list][block];
        if (!chosen.contains(list) || count > votes[list][chosen[list]]) {
            chosen[list] = block;
        }
    }
    for (const QString& key : ownerOrder) {
        const QString list = key.section(QLatin1Char('|'), 0, 0);
        if (!keeper.contains(list) && blockOfOwner[key] == chosen[list]) {
            keeper.insert(list, key.section(QLatin1Char('|'), 1));
        }
    }
    return keeper;
}

} // namespace

QVector<QVariantList> TemplateTables::irregularVerbs(const QVector<Entry>& entries) const {
    const QSet<QString> shown = formsShownByEntries(entries);
    const IrregularColumns columns = IrregularColumns::of(tableLayout(QStringLiteral("IrregularVerb")));
    // An entry moved to head its own paradigm (a homonym of a form already under its head verb)
    // takes its rows with it.
    QHash<QString, const Entry*> ownerEntry;
    for (const Entry& entry : entries) {
        ownerEntry.insert(entry.id, &entry);
    }
    QVector<QVariantList> rows;
    rows.reserve(m_irregularVerbs.size());
    // Conjugating a head form shows every row of its paradigm's list, so each list keeps the head
    // forms of one template tense only. Several entries of a paradigm often give the same tense
    // (agami, agamuṃ, agamittha all give the reflexive aorist of agam-); the block most of them give
    // is kept, the first one seen on a tie, and it is written once.
    QVector<QVariantList> made;
    QStringList madeOwners;
    made.reserve(m_irregularVerbs.size());
    for (qsizetype i = 0; i < m_irregularVerbs.size(); ++i) {
        QVariantList row = m_irregularVerbs[i];
        if (const Entry* owner = ownerEntry.value(m_irregularVerbOwners[i]); owner != nullptr) {
            const bool headsItself = owner->baseWord == owner->pali && owner->baseDefn == owner->defn;
            if (m_irregularVerbOtherTense[i] && !headsItself) {
                continue;
            }
            row[columns.base] = csx(owner->baseWord);
            row[columns.baseDefn] = owner->baseDefn;
        }
        made.append(row);
        madeOwners.append(m_irregularVerbOwners[i]);
    }
    const QHash<QString, QString> keeper = blockKeepers(made, madeOwners, columns);
    QSet<QString> headForms;
    for (qsizetype i = 0; i < made.size(); ++i) {
        const QVariantList& row = made[i];
        if (row[columns.tense].isNull()) {
            rows.append(row);
            continue;
        }
        const QString list = columns.listOf(row);
        if (keeper.value(list) != madeOwners[i]) {
            continue;
        }
        if (row[columns.person].toInt() == 0) {
            const QString key = list + QLatin1Char('/') + row[columns.form].toString();
            // A head form the dictionary already shows there, or one given twice, is left out; its
            // other persons stay for the forms that remain.
            if (shown.contains(key) || headForms.contains(key)) {
                continue;
            }
            headForms.insert(key);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace kelvara::dpd
