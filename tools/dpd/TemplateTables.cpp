/*
 * Turns DPD inflection templates into rows of our inflection tables and gives entries the roles
 * that point at them. The constructor writes ending rows: for regular nominal templates it uses
 * fresh subgroup codes that avoid the hand-written ones, and for regular verbal ones it writes the
 * active lists. decline and conjugate then set each entry's role. Irregular nominal templates give
 * IrregularNoun rows per entry, and conjugate records each verb entry's forms as blocks. After all
 * entries are conjugated, paradigmLists merges the blocks per head, definition and list.
 * referPersonForms and irregularVerbs rely on those merged lists, so they only see blocks of
 * entries already passed to conjugate.
 */
#include "dpd/TemplateTables.h"

#include "storage/Schema.h"

#include <QSet>
#include <algorithm>

namespace kelvara::dpd {

namespace {

// A null value typed as text, written where a gender has no subgroup.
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
    // Every subgroup code the hand-written tables use is taken before any is generated, so
    // generated codes never reuse one.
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
    // Irregular templates get no ending rows here. Their forms are written per entry by decline,
    // or kept as blocks by conjugate.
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
    // The markers '!' and '*' are removed before trimming, so they never reach the stem.
    stem.remove(QLatin1Char('!')).remove(QLatin1Char('*'));
    return stem.trimmed();
}

// Two capitals or a capital and a digit: the hand-written subgroups are lower case.
QString TemplateTables::nextSubgroup() {
    static const QString kFirst = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString kSecond = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (;;) {
        // The counter picks the code: 0 gives "A0", 37 gives "B1", 36 × 26 codes later the first
        // letter wraps. Taken codes are skipped and the counter moves on.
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
        // Each 16 list numbers form one gender, so keys 0–15, 16–31 and 32–47 fill the three slots
        // in the order of the subgroup columns of addRole. A gender without places keeps an empty
        // slot.
        QString& subgroup = subgroups[it.key() / 16];
        if (subgroup.isEmpty()) {
            subgroup = nextSubgroup();
        }
        int seq = 0;
        // CaseSeq numbers the distinct endings of one place from 1, in template order.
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
    // A role is written once per group and code, however many entries share it.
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
    // Irregular templates have no entry in m_subgroups, so all three columns of their role row are
    // null.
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
    // A non-empty codePrefix keeps roles made through different callers apart, and addRole keys
    // them with the group as well.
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
    // An irregular template's cells are whole forms after the stem: the entry gets no functional
    // stem and one row per distinct form and place.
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

// The imperfect and perfect share the list of the aorist. Any other pos goes to finiteListOf as it
// is, in the active voice.
int TemplateTables::ownList(const QString& pos) {
    return finiteListOf(
        pos == QLatin1StringView("imperf") || pos == QLatin1StringView("perf") ? QStringLiteral("aor") : pos,
        0);
}

// The list number picks voice and tense: 8 gives "pa.past.<class>". Lists outside 0–29 are outside
// both name arrays.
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
        // Active lists (0–5) move into the block of `voice`: for voice 1, list 2 becomes 8. Other
        // keys keep their list.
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

bool TemplateTables::conjugate(Entry& entry, int voice) {
    const InflectionTemplate* tmpl = m_templates.find(entry.pattern);
    // The entry's own list moves by six per voice. An unknown pos keeps -1, and the entry is not
    // conjugated.
    const int own = ownList(entry.pos) < 0 ? -1 : ownList(entry.pos) + 6 * voice;
    if (tmpl == nullptr || !tmpl->verbal || own < 0) {
        return false;
    }
    const QMap<int, std::array<QStringList, 6>> tenses = tensesIn(*tmpl, voice);
    if (tenses.isEmpty()) {
        return false;
    }
    // Active endings were written by the constructor. Other voices get their rows on first use,
    // once per voice and pattern.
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
    // An entry whose own tense is missing from the template cannot use class endings, so it is
    // conjugated only through the irregular rows that irregularVerbs writes.
    if (tmpl->irregular || !tenses.contains(own)) {
        entry.funcStem.clear();
        entry.regular = QStringLiteral("N");
    } else {
        entry.funcStem = stem;
        entry.regular = QStringLiteral("Y");
    }
    const auto joined = [&](const std::array<QStringList, 6>& endings) {
        std::array<QStringList, 6> persons;
        for (size_t p = 0; p < persons.size(); ++p) {
            for (const QString& ending : once(endings[p])) {
                persons[p].append(stem + ending);
            }
        }
        return persons;
    };
    // A template without the entry's own tense gives the entry its first one.
    if (!tenses.contains(own)) {
        // For example, own list 0 with a template giving only list 2: list 0 gets list 2's forms
        // as well as list 2 itself.
        m_blocks.append({entry.id, own, joined(tenses.first())});
    }
    for (auto it = tenses.cbegin(); it != tenses.cend(); ++it) {
        m_blocks.append({entry.id, it.key(), joined(it.value())});
    }
    return true;
}

namespace {

// The finite list of a verb entry's grammar code ("ac.past.i aor" → 2), -1 for none.
int listOfCode(const QString& code) {
    // "ac.past.i aor" gives 6 × 0 + 2 = 2, and "pa.fut.x" gives 9. The third part is not checked.
    static const QStringList kVoices{QStringLiteral("ac"), QStringLiteral("pa"), QStringLiteral("md"),
                                     QStringLiteral("ca"), QStringLiteral("cp")};
    static const QStringList kTenses{QStringLiteral("pres"), QStringLiteral("impv"), QStringLiteral("past"),
                                     QStringLiteral("fut"),  QStringLiteral("opt"),  QStringLiteral("cond")};
    const QStringList parts = code.split(QLatin1Char('.'));
    if (parts.size() < 2 || !kVoices.contains(parts[0]) || !kTenses.contains(parts[1])) {
        return -1;
    }
    return static_cast<int>(6 * kVoices.indexOf(parts[0]) + kTenses.indexOf(parts[1]));
}

// A paradigm's list: "head/defn/list".
QString listKey(const QString& head, qlonglong defn, int list) {
    return QStringLiteral("%1/%2/%3").arg(head).arg(defn).arg(list);
}

// A finite form needs a head word as well as a code naming a known voice and tense.
bool isFiniteForm(const Entry& entry) {
    return entry.group == QLatin1StringView("V") && !entry.baseWord.isEmpty() &&
           listOfCode(entry.inflectInfo) >= 0;
}

} // namespace

TemplateTables::ParadigmLists TemplateTables::paradigmLists(const QVector<Entry>& entries) const {
    // The pointers point into `entries`, which stays unchanged while they are used.
    QHash<QString, const Entry*> ownerEntry;
    for (const Entry& entry : entries) {
        ownerEntry.insert(entry.id, &entry);
    }
    // A form of another word (ref) still brings its template's blocks to its head's paradigm.
    ParadigmLists result;
    for (const Block& block : m_blocks) {
        const Entry* owner = ownerEntry.value(block.owner);
        // Blocks of entries with no head word, or not among `entries`, add nothing.
        if (owner == nullptr || owner->baseWord.isEmpty()) {
            continue;
        }
        const QString key = listKey(owner->baseWord, owner->baseDefn, block.list);
        if (!result.index.contains(key)) {
            result.index.insert(key, result.lists.size());
            result.lists.append({owner->baseWord, owner->baseDefn, block.list, {}, {}});
        }
        ParadigmList& list = result.lists[result.index[key]];
        // An identical block is kept once, so entries sharing one template don't count as two
        // blocks in irregularVerbs.
        if (list.blocks.contains(block.persons)) {
            continue;
        }
        list.blocks.append(block.persons);
        // The persons are merged across blocks, each form once, in the order first seen.
        for (size_t p = 0; p < block.persons.size(); ++p) {
            for (const QString& form : block.persons[p]) {
                if (!list.persons[p].contains(form)) {
                    list.persons[p].append(form);
                }
            }
        }
    }
    return result;
}

int TemplateTables::referPersonForms(QVector<Entry>& entries) const {
    const ParadigmLists lists = paradigmLists(entries);
    int referred = 0;
    for (Entry& entry : entries) {
        // Entries not from a template, non-finite forms and the head's own entry are left as they
        // are.
        if (!entry.fromTemplate || !isFiniteForm(entry) ||
            (entry.baseWord == entry.pali && entry.baseDefn == entry.defn)) {
            continue;
        }
        const qsizetype at =
            lists.index.value(listKey(entry.baseWord, entry.baseDefn, listOfCode(entry.inflectInfo)), -1);
        if (at < 0) {
            continue;
        }
        const std::array<QStringList, 6>& persons = lists.lists[at].persons;
        const bool otherPerson =
            std::any_of(persons.cbegin() + 1, persons.cend(),
                        [&](const QStringList& forms) { return forms.contains(entry.pali); });
        // Only a word found under some other person and never as a third-singular form becomes a
        // reference. For example, a first-singular form of its head's list becomes group I, ref.
        if (persons[0].contains(entry.pali) || !otherPerson) {
            continue;
        }
        entry.group = QStringLiteral("I");
        entry.inflectInfo = QStringLiteral("ref");
        entry.funcStem.clear();
        entry.regular = QStringLiteral("Y");
        entry.fromTemplate = false;
        ++referred;
    }
    return referred;
}

QVector<QVariantList> TemplateTables::irregularVerbs(QVector<Entry>& entries) const {
    const ParadigmLists lists = paradigmLists(entries);
    // The dictionary entries each list shows as head forms.
    QHash<QString, QVector<Entry*>> rowsOf;
    for (Entry& entry : entries) {
        if (isFiniteForm(entry)) {
            rowsOf[listKey(entry.baseWord, entry.baseDefn, listOfCode(entry.inflectInfo))].append(&entry);
        }
    }
    const TableLayout& table = tableLayout(QStringLiteral("IrregularVerb"));
    QVector<QVariantList> rows;
    const auto write = [&](const ParadigmList& list, const std::array<QStringList, 6>& persons,
                           const QVariant& insertTense, const QString& currentForm, qlonglong currentDefn) {
        for (int p = 0; p < 6; ++p) {
            int n = 0;
            for (const QString& form : persons[static_cast<size_t>(p)]) {
                QVariantList row = emptyRow(table);
                row[table.columnIndex(QStringLiteral("BaseVerb"))] = csx(list.head);
                row[table.columnIndex(QStringLiteral("BaseVerbDefn"))] = list.defn;
                row[table.columnIndex(QStringLiteral("CurrentVerbForm"))] = csx(currentForm);
                row[table.columnIndex(QStringLiteral("CurrentVerbFormDefn"))] = currentDefn;
                row[table.columnIndex(QStringLiteral("InsertTense"))] = insertTense;
                row[table.columnIndex(QStringLiteral("PersCode"))] = p;
                row[table.columnIndex(QStringLiteral("PersSeq"))] = ++n;
                row[table.columnIndex(QStringLiteral("InflectedForm"))] = csx(form);
                rows.append(row);
            }
        }
    };
    for (const ParadigmList& list : lists.lists) {
        const std::array<QStringList, 6>& persons = list.persons;
        const QVector<Entry*> shown = rowsOf.value(listKey(list.head, list.defn, list.list));
        // Without a third-singular form the list has no head form to write rows under.
        if (persons[0].isEmpty()) {
            continue; // no third singular: nothing to conjugate from
        }
        // Where a dictionary entry of the list is one of its third-singular forms, the entries are
        // the head place and conjugate to every person (the other third-singular forms among them);
        // otherwise the third-singular forms are the list's head forms, each conjugating through
        // these rows. A head form beside an entry's own row would conjugate without that row's form.
        const bool entryHeads = std::any_of(shown.cbegin(), shown.cend(), [&](const Entry* entry) {
            return persons[0].contains(entry->pali);
        });
        if (!entryHeads) {
            // These rows are keyed by the list number and the first third-singular form, with
            // definition 0.
            write(list, persons, list.list, persons[0].first(), 0);
        }
        const bool allRegular = std::all_of(shown.cbegin(), shown.cend(), [](const Entry* entry) {
            return entry->regular == QLatin1StringView("Y");
        });
        // Entries of one block that are all regular already get these persons from their class
        // endings.
        if (shown.isEmpty() || (list.blocks.size() < 2 && allRegular)) {
            continue; // the endings of the entries' own class give the same persons
        }
        for (Entry* entry : shown) {
            // The entry's rows carry a null tense and its own word and definition. Its stem is
            // cleared and it is marked irregular, so its forms come from these rows only.
            write(list, persons, QVariant(QMetaType(QMetaType::LongLong)), entry->pali, entry->defn);
            entry->funcStem.clear();
            entry->regular = QStringLiteral("N");
        }
    }
    return rows;
}

} // namespace kelvara::dpd
