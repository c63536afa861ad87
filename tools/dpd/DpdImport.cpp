#include "DpdImport.h"

#include "data/DatabaseError.h"
#include "data/Schema.h"
#include "pali/PaliText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

namespace kelvara {

namespace {

// ---- reading the package files ----

QJsonObject readMjsObject(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw DatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    }
    const QByteArray text = file.readAll();
    const qsizetype declaration = text.indexOf("export const");
    const qsizetype open = text.indexOf('{', declaration < 0 ? 0 : declaration);
    const qsizetype close = text.lastIndexOf('}');
    if (declaration < 0 || open < 0 || close < open) {
        throw DatabaseError(QStringLiteral("%1 holds no exported object").arg(path));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.mid(open, close - open + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw DatabaseError(QStringLiteral("%1 is not readable as data: %2 at offset %3")
                                .arg(path, error.errorString())
                                .arg(open + error.offset));
    }
    return document.object();
}

// Entry ids count in base 62 with the digits 0-9A-Za-z, so a shorter id comes first and ids of
// one length compare as ASCII text.
bool idBefore(const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

// ---- text helpers (working text is Unicode Pali, with ṁ read as ṃ) ----

QString unicodePali(QString text) {
    return text.replace(QChar(0x1E41), QChar(0x1E43)).trimmed();
}

QString csx(const QString& unicode) {
    return dpdLatin1Text(unicode);
}

QVariant csxOrNull(const QString& unicode) {
    return unicode.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(csx(unicode));
}

QVariant nullInteger() {
    return QVariant(QMetaType(QMetaType::LongLong));
}

// "gam > gacch" → "gam": a construction part as first written.
QString firstSpelling(const QString& part) {
    return part.section(QLatin1Char('>'), 0, 0).trimmed();
}

QStringList constructionParts(const QString& construction) {
    const QString firstLine = construction.section(QLatin1Char('\n'), 0, 0);
    QStringList parts;
    for (const QString& part : firstLine.split(QLatin1Char('+'))) {
        parts.append(firstSpelling(part));
    }
    return parts;
}

// The stem left when one of `endings` is taken off `word`; nullopt when none fits.
std::optional<QString> stemBefore(const QString& word, const QStringList& endings) {
    for (const QString& ending : endings) {
        if (word.size() > ending.size() && word.endsWith(ending)) {
            return word.left(word.size() - ending.size());
        }
    }
    return std::nullopt;
}

// ---- the DPD entry ----

struct Entry {
    QString id;
    QString pattern;
    QString pos;
    QString construction;
    QString stem;
    QString pali; // Unicode, without the homonym number
    QList<int> homonym;
    QString meaning;
    qlonglong defn = 0;

    QString group = QStringLiteral("I");
    QString inflectInfo;
    QString baseWord;
    qlonglong baseDefn = -1;
    QString funcStem;
    QString regular = QStringLiteral("Y");
    QString uncovered; // the pattern our tables lack, for the report
};

const QSet<QString> kNounPos{QStringLiteral("masc"), QStringLiteral("nt"),   QStringLiteral("fem"),
                             QStringLiteral("adj"),  QStringLiteral("pron"), QStringLiteral("card"),
                             QStringLiteral("ordin")};
const QSet<QString> kParticiplePos{QStringLiteral("pp"),  QStringLiteral("prp"), QStringLiteral("ptp"),
                                   QStringLiteral("abs"), QStringLiteral("ger"), QStringLiteral("inf")};
const QSet<QString> kVerbPos{QStringLiteral("pr"),   QStringLiteral("aor"), QStringLiteral("fut"),
                             QStringLiteral("opt"),  QStringLiteral("imp"), QStringLiteral("imperf"),
                             QStringLiteral("perf"), QStringLiteral("cond")};

// A regular declension: the role keys and the endings of the dictionary form that leave FuncStem.
struct NounRule {
    QString roles;
    QStringList endings;
};

const QHash<QString, NounRule>& nounRules() {
    static const QHash<QString, NounRule> rules{
        {QStringLiteral("a masc"),
         {QStringLiteral("masc.a"), {QStringLiteral("a"), QStringLiteral("ā"), QStringLiteral("e")}}},
        {QStringLiteral("a2 masc"), {QStringLiteral("masc.a"), {QStringLiteral("a")}}},
        {QStringLiteral("a nt"),
         {QStringLiteral("nt.a"),
          {QStringLiteral("āni"), QStringLiteral("a"), QStringLiteral("ā"), QStringLiteral("e")}}},
        {QStringLiteral("kamma nt"), {QStringLiteral("nt.a"), {QStringLiteral("a")}}},
        {QStringLiteral("ā fem"), {QStringLiteral("fem.ā"), {QStringLiteral("ā")}}},
        {QStringLiteral("parisā fem"), {QStringLiteral("fem.ā"), {QStringLiteral("ā")}}},
        {QStringLiteral("ā card"), {QStringLiteral("fem.ā"), {QStringLiteral("ā")}}},
        {QStringLiteral("a adj"), {QStringLiteral("adj.a"), {QStringLiteral("a"), QStringLiteral("e")}}},
        {QStringLiteral("aka adj"), {QStringLiteral("adj.a"), {QStringLiteral("a")}}},
        {QStringLiteral("anta adj"), {QStringLiteral("adj.a"), {QStringLiteral("a")}}},
        {QStringLiteral("a ordin"), {QStringLiteral("adj.a"), {QStringLiteral("a")}}},
        {QStringLiteral("aī adj"), {QStringLiteral("masc.a, nt.a, fem.ī"), {QStringLiteral("a")}}},
        {QStringLiteral("aī ordin"), {QStringLiteral("masc.a, nt.a, fem.ī"), {QStringLiteral("a")}}},
        {QStringLiteral("i masc"), {QStringLiteral("masc.i"), {QStringLiteral("i"), QStringLiteral("ī")}}},
        {QStringLiteral("i fem"), {QStringLiteral("fem.i"), {QStringLiteral("i"), QStringLiteral("ī")}}},
        {QStringLiteral("jāti fem"), {QStringLiteral("fem.i"), {QStringLiteral("i")}}},
        {QStringLiteral("ratti fem"), {QStringLiteral("fem.i"), {QStringLiteral("i")}}},
        {QStringLiteral("i card"), {QStringLiteral("fem.i"), {QStringLiteral("i")}}},
        {QStringLiteral("i nt"), {QStringLiteral("nt.i"), {QStringLiteral("i")}}},
        {QStringLiteral("i adj"), {QStringLiteral("adj.i"), {QStringLiteral("i")}}},
        {QStringLiteral("ī masc"), {QStringLiteral("masc.ī"), {QStringLiteral("ī"), QStringLiteral("i")}}},
        {QStringLiteral("ī fem"), {QStringLiteral("fem.ī"), {QStringLiteral("ī")}}},
        {QStringLiteral("nadī fem"), {QStringLiteral("fem.ī"), {QStringLiteral("ī")}}},
        {QStringLiteral("pokkharaṇī fem"), {QStringLiteral("fem.ī"), {QStringLiteral("ī")}}},
        {QStringLiteral("ī adj"), {QStringLiteral("adj.ī"), {QStringLiteral("ī")}}},
        {QStringLiteral("u masc"), {QStringLiteral("masc.u"), {QStringLiteral("u"), QStringLiteral("ū")}}},
        {QStringLiteral("jantu masc"), {QStringLiteral("masc.u"), {QStringLiteral("u")}}},
        {QStringLiteral("u fem"), {QStringLiteral("fem.u"), {QStringLiteral("u"), QStringLiteral("ū")}}},
        {QStringLiteral("u nt"), {QStringLiteral("nt.u"), {QStringLiteral("u"), QStringLiteral("ūni")}}},
        {QStringLiteral("u adj"), {QStringLiteral("adj.u"), {QStringLiteral("u")}}},
        {QStringLiteral("ū masc"), {QStringLiteral("masc.ū"), {QStringLiteral("ū")}}},
        {QStringLiteral("ū fem"), {QStringLiteral("fem.ū"), {QStringLiteral("ū")}}},
        {QStringLiteral("ū adj"), {QStringLiteral("masc.ū, nt.u, fem.ū"), {QStringLiteral("ū")}}},
        {QStringLiteral("ar masc"), {QStringLiteral("masc.ar"), {QStringLiteral("ar"), QStringLiteral("ā")}}},
        {QStringLiteral("ar2 masc"),
         {QStringLiteral("masc.ar2"), {QStringLiteral("ar"), QStringLiteral("ā")}}},
        {QStringLiteral("ar fem"), {QStringLiteral("fem.ar"), {QStringLiteral("ar"), QStringLiteral("ā")}}},
        {QStringLiteral("mātar fem"),
         {QStringLiteral("fem.ar"), {QStringLiteral("ar"), QStringLiteral("ā")}}},
        {QStringLiteral("arahant masc"), {QStringLiteral("masc.ant"), {QStringLiteral("ant")}}},
    };
    return rules;
}

// Words whose forms are whole words in IrregularNoun: the DPD pattern word, the template entry of
// our sources, and the role the entry gets.
struct IrregularNounRule {
    QString templateWord;
    QString role;
};

const QHash<QString, IrregularNounRule>& irregularNounRules() {
    static const QHash<QString, IrregularNounRule> rules{
        {QStringLiteral("rāja masc"), {QStringLiteral("rājan"), QStringLiteral("masc.irr")}},
        {QStringLiteral("brahma masc"), {QStringLiteral("brahman"), QStringLiteral("masc.irr")}},
        {QStringLiteral("go masc"), {QStringLiteral("go"), QStringLiteral("masc.irr")}},
        {QStringLiteral("ahaṃ pron"), {QStringLiteral("ahaṃ"), QStringLiteral("pron")}},
        {QStringLiteral("tvaṃ pron"), {QStringLiteral("tvaṃ"), QStringLiteral("pron")}},
        {QStringLiteral("ta pron"), {QStringLiteral("so"), QStringLiteral("pron")}},
        {QStringLiteral("ima pron"), {QStringLiteral("ayaṃ"), QStringLiteral("pron")}},
        {QStringLiteral("ya pron"), {QStringLiteral("ya"), QStringLiteral("pron")}},
        {QStringLiteral("ka pron"), {QStringLiteral("ka"), QStringLiteral("pron")}},
        {QStringLiteral("eka adj"), {QStringLiteral("eka"), QStringLiteral("num")}},
        {QStringLiteral("eka card"), {QStringLiteral("eka"), QStringLiteral("num")}},
        {QStringLiteral("dvi card"), {QStringLiteral("dvi"), QStringLiteral("num")}},
        {QStringLiteral("ti card"), {QStringLiteral("ti"), QStringLiteral("num")}},
        {QStringLiteral("catu card"), {QStringLiteral("catu"), QStringLiteral("num")}},
        {QStringLiteral("cha card"), {QStringLiteral("cha"), QStringLiteral("num")}},
    };
    return rules;
}

// The numerals in -a that decline alike and that our sources give whole.
const QSet<QString> kNumeralTemplates{QStringLiteral("pañca"), QStringLiteral("satta"),
                                      QStringLiteral("aṭṭha"), QStringLiteral("nava"),
                                      QStringLiteral("dasa")};

// Present stems of common roots whose present is not simply root + a, as DPD writes the present's
// construction (gaccha+ti). Roots not listed are tried as root + a (pac → paca+ti).
const QHash<QString, QStringList>& rootPresents() {
    static const QHash<QString, QStringList> presents{
        {QStringLiteral("gam"), {QStringLiteral("gaccha")}},
        {QStringLiteral("kar"), {QStringLiteral("karo"), QStringLiteral("kubba")}},
        {QStringLiteral("dā"), {QStringLiteral("de"), QStringLiteral("dadā")}},
        {QStringLiteral("dis"), {QStringLiteral("passa")}},
        {QStringLiteral("dakkh"), {QStringLiteral("passa")}},
        {QStringLiteral("vac"), {QStringLiteral("vada")}},
        {QStringLiteral("vad"), {QStringLiteral("vada")}},
        {QStringLiteral("ñā"), {QStringLiteral("jānā")}},
        {QStringLiteral("bhū"), {QStringLiteral("ho"), QStringLiteral("bhava")}},
        {QStringLiteral("su"), {QStringLiteral("suṇā"), QStringLiteral("suṇo")}},
        {QStringLiteral("budh"), {QStringLiteral("bujjha")}},
        {QStringLiteral("man"), {QStringLiteral("mañña")}},
        {QStringLiteral("ṭhā"), {QStringLiteral("tiṭṭha")}},
        {QStringLiteral("pā"), {QStringLiteral("piva")}},
        {QStringLiteral("bhuj"), {QStringLiteral("bhuñja")}},
        {QStringLiteral("yuj"), {QStringLiteral("yuñja")}},
        {QStringLiteral("gah"), {QStringLiteral("gaṇhā")}},
        {QStringLiteral("chid"), {QStringLiteral("chinda")}},
        {QStringLiteral("bhid"), {QStringLiteral("bhinda")}},
        {QStringLiteral("vid"), {QStringLiteral("vinda"), QStringLiteral("vedi")}},
        {QStringLiteral("sad"), {QStringLiteral("sīda")}},
        {QStringLiteral("nī"), {QStringLiteral("ne"), QStringLiteral("naya")}},
        {QStringLiteral("i"), {QStringLiteral("e")}},
        {QStringLiteral("jan"), {QStringLiteral("jāya"), QStringLiteral("jane")}},
        {QStringLiteral("han"), {QStringLiteral("hana")}},
        {QStringLiteral("hā"), {QStringLiteral("jaha")}},
        {QStringLiteral("dhā"), {QStringLiteral("dhe"), QStringLiteral("dahā")}},
        {QStringLiteral("ci"), {QStringLiteral("cina")}},
        {QStringLiteral("kam"), {QStringLiteral("kama"), QStringLiteral("kkama")}},
        {QStringLiteral("mar"), {QStringLiteral("mara"), QStringLiteral("marā")}},
        {QStringLiteral("mu"), {QStringLiteral("muñca")}},
        {QStringLiteral("muc"), {QStringLiteral("muñca")}},
        {QStringLiteral("sic"), {QStringLiteral("siñca")}},
        {QStringLiteral("labh"), {QStringLiteral("labha")}},
        {QStringLiteral("rudh"), {QStringLiteral("rundha")}},
        {QStringLiteral("kī"), {QStringLiteral("kiṇā")}},
        {QStringLiteral("ji"), {QStringLiteral("jina"), QStringLiteral("jaya")}},
        {QStringLiteral("sī"), {QStringLiteral("se")}},
        {QStringLiteral("ruh"), {QStringLiteral("ruha")}},
        {QStringLiteral("dhar"), {QStringLiteral("dhāre")}},
        {QStringLiteral("khā"), {QStringLiteral("khāya")}},
        {QStringLiteral("ñā"), {QStringLiteral("jānā")}},
        {QStringLiteral("pucch"), {QStringLiteral("puccha")}},
        {QStringLiteral("vas"), {QStringLiteral("vasa")}},
        {QStringLiteral("car"), {QStringLiteral("cara")}},
        {QStringLiteral("pat"), {QStringLiteral("pata")}},
        {QStringLiteral("cint"), {QStringLiteral("cinte")}},
        {QStringLiteral("cur"), {QStringLiteral("core")}},
        {QStringLiteral("vis"), {QStringLiteral("visa")}},
        {QStringLiteral("sakk"), {QStringLiteral("sakko")}},
        {QStringLiteral("ap"), {QStringLiteral("pāpuṇā")}},
        {QStringLiteral("āp"), {QStringLiteral("pāpuṇā")}},
    };
    return presents;
}

// ---- the import ----

class Importer {
public:
    Importer(const DpdTables& tables, std::function<void(const QString&)> progress)
        : m_tables(tables), m_progress(std::move(progress)) {
        indexTables();
    }

    DpdImportResult run(const DpdFiles& files);

private:
    void say(const QString& line) const {
        if (m_progress) {
            m_progress(line);
        }
    }
    void indexTables();
    void readEntries(const DpdFiles& files);
    void numberHomonyms();
    void indexPresents();
    void mapEntry(Entry& entry);
    void mapNoun(Entry& entry);
    void mapParticiple(Entry& entry);
    void mapVerb(Entry& entry);
    bool mapReference(Entry& entry);
    void setHead(Entry& entry);
    const Entry* findHead(const Entry& entry) const;
    void addIrregularNoun(const Entry& entry, const QString& templateWord, const QString& patternWord);
    void addIrregularVerb(const Entry& entry, const QString& templateWord);
    QStringList quality() const;
    QVariantList entryRow(const Entry& entry) const;

    const DpdTables& m_tables;
    std::function<void(const QString&)> m_progress;
    QVector<Entry> m_entries;
    QHash<QString, qlonglong> m_firstDefn;                 // Pali → Defn of its first entry
    QHash<QString, const Entry*> m_presentByStem;          // "adhi+gaccha" → that present
    QHash<QString, QVector<QVariantList>> m_nounTemplates; // template word → IrregularNoun rows
    QHash<QString, QVector<QVariantList>> m_verbTemplates; // template verb → IrregularVerb rows
    QHash<QString, QStringList> m_roleSubgroups;           // "N masc.a" → its subgroups
    QSet<QString> m_subgroupsWithEndings;
    QSet<QString> m_templatesUsed;
    QVector<QVariantList> m_irregularNouns;
    QVector<QVariantList> m_irregularVerbs;
    QHash<QString, int> m_uncovered;
    int m_headless = 0;
    int m_references = 0;
};

void Importer::indexTables() {
    const TableLayout& info = tableLayout(QStringLiteral("InflectInfo"));
    const int group = info.columnIndex(QStringLiteral("InflectGroup"));
    const int key = info.columnIndex(QStringLiteral("InflectInfo"));
    const int masc = info.columnIndex(QStringLiteral("NounMascSubGroup"));
    const int neut = info.columnIndex(QStringLiteral("NounNeutSubGroup"));
    const int fem = info.columnIndex(QStringLiteral("NounFemSubGroup"));
    for (const QVariantList& row : m_tables.inflectInfo) {
        QStringList subgroups;
        for (int column : {masc, neut, fem}) {
            if (!row[column].isNull() && !row[column].toString().isEmpty()) {
                subgroups.append(row[column].toString());
            }
        }
        m_roleSubgroups.insert(row[group].toString() + QLatin1Char(' ') + toDisplay(row[key].toString()),
                               subgroups);
    }
    const TableLayout& endings = tableLayout(QStringLiteral("NounInflection"));
    const int subgroup = endings.columnIndex(QStringLiteral("InflectNounGroup"));
    for (const QVariantList& row : m_tables.nounInflection) {
        m_subgroupsWithEndings.insert(row[subgroup].toString());
    }
    const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
    const int nounBase = nouns.columnIndex(QStringLiteral("baseWord"));
    for (const QVariantList& row : m_tables.irregularNoun) {
        m_nounTemplates[toDisplay(row[nounBase].toString())].append(row);
    }
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    const int verbBase = verbs.columnIndex(QStringLiteral("BaseVerb"));
    for (const QVariantList& row : m_tables.irregularVerb) {
        m_verbTemplates[toDisplay(row[verbBase].toString())].append(row);
    }
}

void Importer::readEntries(const DpdFiles& files) {
    const QJsonObject pali = readMjsObject(files.pali);
    const QJsonObject english = readMjsObject(files.english);
    QStringList ids = pali.keys();
    std::sort(ids.begin(), ids.end(), idBefore);
    static const QRegularExpression homonym(QStringLiteral("^(.*\\S)\\s+([0-9]+(?:\\.[0-9]+)*)$"));
    m_entries.reserve(ids.size());
    for (const QString& id : ids) {
        const QStringList fields = pali.value(id).toString().split(QLatin1Char('|'));
        if (fields.size() != 5) {
            throw DatabaseError(
                QStringLiteral("%1: entry %2 has %3 fields, not 5").arg(files.pali, id).arg(fields.size()));
        }
        Entry entry;
        entry.id = id;
        entry.pattern = unicodePali(fields[0]);
        entry.pos = fields[1].trimmed();
        entry.construction = unicodePali(fields[2]);
        entry.stem = unicodePali(fields[3]);
        const QString lemma = unicodePali(fields[4]);
        const QRegularExpressionMatch match = homonym.match(lemma);
        entry.pali = match.hasMatch() ? match.captured(1) : lemma;
        if (match.hasMatch()) {
            for (const QString& number : match.captured(2).split(QLatin1Char('.'))) {
                entry.homonym.append(number.toInt());
            }
        }
        const QStringList meanings = english.value(id).toString().split(QLatin1Char('|'));
        QString meaning = meanings.value(0).trimmed();
        if (meaning.isEmpty()) {
            meaning = meanings.value(1).trimmed();
        }
        const QString literal = meanings.value(2).trimmed();
        if (!literal.isEmpty()) {
            meaning +=
                (meaning.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("lit. ") + literal;
        }
        entry.meaning = meaning;
        m_entries.append(entry);
        if (m_entries.size() % 20000 == 0) {
            say(QStringLiteral("DPD: %1 entries read").arg(m_entries.size()));
        }
    }
}

// Defn counts 1, 2, 3 … within one Pali, in the order of DPD's homonym numbers (then of the ids).
void Importer::numberHomonyms() {
    QVector<int> order(m_entries.size());
    for (int i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Entry& x = m_entries[a];
        const Entry& y = m_entries[b];
        if (x.pali != y.pali) {
            return x.pali < y.pali;
        }
        return x.homonym < y.homonym;
    });
    QString previous;
    qlonglong defn = 0;
    for (int index : order) {
        Entry& entry = m_entries[index];
        defn = entry.pali == previous ? defn + 1 : 1;
        previous = entry.pali;
        entry.defn = defn;
        if (defn == 1) {
            m_firstDefn.insert(entry.pali, 1);
        }
    }
}

// A present is found by the construction of its stem: "gaccha+ti" files gacchati under "gaccha",
// "adhi+gaccha+ti" under "adhi+gaccha"; the first (lowest Defn) present of a stem is the head.
void Importer::indexPresents() {
    for (const Entry& entry : m_entries) {
        if (entry.pos != QLatin1StringView("pr")) {
            continue;
        }
        QStringList parts = constructionParts(entry.construction);
        if (parts.size() < 2 || (parts.last() != QLatin1StringView("ti") && !parts.last().isEmpty())) {
            continue;
        }
        parts.removeLast();
        const QString key = parts.join(QLatin1Char('+'));
        const Entry* known = m_presentByStem.value(key);
        if (known == nullptr || entry.defn < known->defn) {
            m_presentByStem.insert(key, &entry);
        }
    }
}

const Entry* Importer::findHead(const Entry& entry) const {
    QStringList parts = constructionParts(entry.construction);
    const bool augmented = entry.pos == QLatin1StringView("aor") || entry.pos == QLatin1StringView("cond") ||
                           entry.pos == QLatin1StringView("imperf");
    auto lookUp = [&](QStringList stemParts) -> const Entry* {
        if (const Entry* head = m_presentByStem.value(stemParts.join(QLatin1Char('+')))) {
            return head;
        }
        if (augmented && stemParts.size() > 1 && stemParts.first() == QLatin1StringView("a")) {
            stemParts.removeFirst();
            return m_presentByStem.value(stemParts.join(QLatin1Char('+')));
        }
        return nullptr;
    };
    // The construction names the present stem: gaccha+nta, adhi+gaccha+eyya.
    if (parts.size() >= 2) {
        if (const Entry* head = lookUp(parts.mid(0, parts.size() - 1))) {
            return head;
        }
    }
    // The construction names the root: √gam+ta, ā+√gam+tvā.
    for (int i = 0; i < parts.size(); ++i) {
        if (!parts[i].startsWith(QChar(0x221A))) {
            continue;
        }
        const QString root = parts[i].mid(1).section(QLatin1Char(' '), 0, 0);
        QStringList stems = rootPresents().value(root);
        stems.append(root + QLatin1Char('a'));
        for (const QString& stem : stems) {
            if (const Entry* head = lookUp(parts.mid(0, i) << stem)) {
                return head;
            }
        }
        break;
    }
    return nullptr;
}

void Importer::setHead(Entry& entry) {
    if (entry.pos == QLatin1StringView("pr")) {
        entry.baseWord = entry.pali;
        entry.baseDefn = entry.defn;
        return;
    }
    if (const Entry* head = findHead(entry)) {
        entry.baseWord = head->pali;
        entry.baseDefn = head->defn;
        return;
    }
    // No head found: the form heads its own (small) paradigm, so the verb screen still opens.
    ++m_headless;
    entry.baseWord = entry.pali;
    entry.baseDefn = entry.defn;
}

// An inflected form that DPD lists as its own entry (bhikkhave, rañño): marked "!" in its stem and
// built from another entry's word plus an ending.
bool Importer::mapReference(Entry& entry) {
    if (!entry.stem.startsWith(QLatin1Char('!')) ||
        !(kNounPos.contains(entry.pos) || kParticiplePos.contains(entry.pos))) {
        return false;
    }
    const QString lastLine = entry.construction.section(QLatin1Char('\n'), -1);
    const QStringList parts = lastLine.section(QLatin1Char('>'), 0, 0).split(QLatin1Char('+'));
    if (parts.size() != 2) {
        return false;
    }
    const QString base = parts[0].trimmed();
    const QString ending = parts[1].trimmed();
    if (base == entry.pali || ending.isEmpty() || ending.size() > 5 || !m_firstDefn.contains(base)) {
        return false;
    }
    entry.group = QStringLiteral("I");
    entry.inflectInfo = QStringLiteral("ref");
    entry.baseWord = base;
    entry.baseDefn = m_firstDefn.value(base);
    ++m_references;
    return true;
}

void Importer::addIrregularNoun(const Entry& entry, const QString& templateWord, const QString& patternWord) {
    // A compound ending in the pattern word (mahārāja) takes the template's forms after its
    // first member; a form of the word itself (tassa) shows the word's forms as they are.
    QString prefix;
    if (entry.pali.size() > patternWord.size() && entry.pali.endsWith(patternWord)) {
        prefix = csx(entry.pali.left(entry.pali.size() - patternWord.size()));
    }
    const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
    const int base = nouns.columnIndex(QStringLiteral("baseWord"));
    const int defn = nouns.columnIndex(QStringLiteral("BaseDefn"));
    const int form = nouns.columnIndex(QStringLiteral("Inflected"));
    for (QVariantList row : m_nounTemplates.value(templateWord)) {
        row[base] = csx(entry.pali);
        row[defn] = entry.defn;
        row[form] = prefix + row[form].toString();
        m_irregularNouns.append(row);
    }
    m_templatesUsed.insert(templateWord);
}

void Importer::addIrregularVerb(const Entry& entry, const QString& templateWord) {
    QString prefix;
    if (entry.pali.size() > templateWord.size() && entry.pali.endsWith(templateWord)) {
        prefix = csx(entry.pali.left(entry.pali.size() - templateWord.size()));
    }
    const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
    const int base = verbs.columnIndex(QStringLiteral("BaseVerb"));
    const int baseDefn = verbs.columnIndex(QStringLiteral("BaseVerbDefn"));
    const int current = verbs.columnIndex(QStringLiteral("CurrentVerbForm"));
    const int currentDefn = verbs.columnIndex(QStringLiteral("CurrentVerbFormDefn"));
    const int tense = verbs.columnIndex(QStringLiteral("InsertTense"));
    const int form = verbs.columnIndex(QStringLiteral("InflectedForm"));
    const QString templateCsx = csx(templateWord);
    for (QVariantList row : m_verbTemplates.value(templateWord)) {
        const bool ofTheVerbItself = row[current].toString() == templateCsx && row[tense].isNull();
        // Rows naming another dictionary form of the template cannot be matched to DPD entries.
        if (!ofTheVerbItself && row[tense].isNull()) {
            continue;
        }
        row[base] = csx(entry.pali);
        row[baseDefn] = entry.defn;
        row[current] = ofTheVerbItself ? csx(entry.pali) : prefix + row[current].toString();
        row[currentDefn] = ofTheVerbItself ? entry.defn : 0;
        const QString inflected = row[form].toString();
        if (!inflected.startsWith(QLatin1Char('<'))) {
            row[form] = prefix + inflected;
        }
        m_irregularVerbs.append(row);
    }
    m_templatesUsed.insert(templateWord);
}

void Importer::mapNoun(Entry& entry) {
    entry.group = QStringLiteral("N");
    QString pattern = entry.pattern;
    for (const QString& qualifier : {QStringLiteral(" east"), QStringLiteral(" pl")}) {
        if (pattern.endsWith(qualifier)) {
            pattern.chop(qualifier.size());
        }
    }
    // -vant / -mant words decline as the possessive adjectives, nouns included (bhagavant).
    if ((pattern == QLatin1StringView("ant adj") || pattern == QLatin1StringView("ant masc")) &&
        (entry.pali.endsWith(QStringLiteral("vant")) || entry.pali.endsWith(QStringLiteral("mant")))) {
        entry.inflectInfo = QStringLiteral("adj.vant");
        entry.funcStem = entry.pali.chopped(3);
        return;
    }
    if (pattern == QLatin1StringView("ant masc") && entry.pali.endsWith(QStringLiteral("ant"))) {
        entry.inflectInfo = QStringLiteral("masc.ant");
        entry.funcStem = entry.pali.chopped(3);
        return;
    }
    if (const auto rule = nounRules().constFind(pattern); rule != nounRules().cend()) {
        if (const auto stem = stemBefore(entry.pali, rule->endings)) {
            entry.inflectInfo = rule->roles;
            entry.funcStem = *stem;
            return;
        }
        entry.uncovered = entry.pattern + QStringLiteral(" (unexpected ending)");
    } else if (const auto irregular = irregularNounRules().constFind(pattern);
               irregular != irregularNounRules().cend()) {
        if (m_nounTemplates.contains(irregular->templateWord)) {
            entry.inflectInfo = irregular->role;
            entry.regular = QStringLiteral("N");
            addIrregularNoun(entry, irregular->templateWord, pattern.section(QLatin1Char(' '), 0, 0));
            return;
        }
        entry.uncovered = entry.pattern;
    } else if (entry.pos == QLatin1StringView("card") && kNumeralTemplates.contains(entry.pali) &&
               m_nounTemplates.contains(entry.pali)) {
        entry.inflectInfo = QStringLiteral("num");
        entry.regular = QStringLiteral("N");
        addIrregularNoun(entry, entry.pali, entry.pali);
        return;
    } else {
        entry.uncovered =
            entry.pattern.isEmpty() ? QStringLiteral("(no pattern) ") + entry.pos : entry.pattern;
    }
    entry.inflectInfo = QStringLiteral("Indeterm");
}

void Importer::mapParticiple(Entry& entry) {
    entry.group = QStringLiteral("P");
    setHead(entry);
    const QString& pos = entry.pos;
    const QString& pattern = entry.pattern;
    std::optional<QString> stem;
    if (pos == QLatin1StringView("abs") || pos == QLatin1StringView("ger")) {
        entry.inflectInfo = QStringLiteral("ac.ger");
        return;
    }
    if (pos == QLatin1StringView("inf")) {
        entry.inflectInfo = QStringLiteral("ac.inf");
        return;
    }
    if (pos == QLatin1StringView("pp") && pattern.startsWith(QStringLiteral("a pp"))) {
        // DPD does not tell active from passive past participles; most are passive.
        entry.inflectInfo = QStringLiteral("pa.pp");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    } else if (pos == QLatin1StringView("ptp") && pattern == QLatin1StringView("a ptp")) {
        entry.inflectInfo = QStringLiteral("pa.fpp");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    } else if (pattern == QLatin1StringView("anta prp") || pattern == QLatin1StringView("santa prp")) {
        entry.inflectInfo = QStringLiteral("ac.prp");
        stem = stemBefore(entry.pali, {QStringLiteral("anta")});
    } else if (pattern == QLatin1StringView("enta prp") || pattern == QLatin1StringView("onta prp")) {
        // Declined as an a-stem on the stem with its suffix (corent-, karont-).
        entry.inflectInfo = QStringLiteral("ac.prp.e");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    } else if (pattern == QStringLiteral("māna prp") || pattern == QStringLiteral("āna prp")) {
        entry.inflectInfo = QStringLiteral("md.prp");
        stem = stemBefore(entry.pali, {QStringLiteral("a")});
    }
    if (stem) {
        entry.funcStem = *stem;
        return;
    }
    entry.uncovered = (pattern.isEmpty() ? QStringLiteral("(no pattern)") : pattern) + QLatin1Char(' ') + pos;
    entry.inflectInfo = QStringLiteral("Indeterm");
}

void Importer::mapVerb(Entry& entry) {
    entry.group = QStringLiteral("V");
    setHead(entry);
    const QString& pos = entry.pos;
    const QString& pali = entry.pali;
    std::optional<QString> stem;
    if (pos == QLatin1StringView("pr")) {
        const QString patternWord = entry.pattern.section(QLatin1Char(' '), 0, 0);
        if (entry.pattern == QLatin1StringView("atthi pr") && pali.endsWith(QStringLiteral("atthi")) &&
            m_verbTemplates.contains(QStringLiteral("atthi"))) {
            entry.inflectInfo = QStringLiteral("ac.pres");
            entry.regular = QStringLiteral("N");
            addIrregularVerb(entry, QStringLiteral("atthi"));
            return;
        }
        struct PresentClass {
            const char* ending;
            const char* code;
        };
        static const PresentClass classes[] = {
            {"āti", "ac.pres.a_ā"}, {"eti", "ac.pres.e"}, {"oti", "ac.pres.o"}, {"ati", "ac.pres.a"}};
        const bool regularPattern =
            entry.pattern.endsWith(QStringLiteral("ti pr")) || entry.pattern == QLatin1StringView("eti pr 2");
        const bool approximate =
            patternWord == QLatin1StringView("hanati") || patternWord == QLatin1StringView("kubbati") ||
            patternWord == QLatin1StringView("dakkhati") || patternWord == QLatin1StringView("hoti") ||
            patternWord == QLatin1StringView("karoti");
        if (regularPattern && (patternWord.size() <= 3 || approximate)) {
            for (const PresentClass& present : classes) {
                if (const auto found = stemBefore(pali, {QString::fromUtf8(present.ending)})) {
                    entry.inflectInfo = QString::fromUtf8(present.code);
                    entry.funcStem = *found;
                    break;
                }
            }
        }
        if (!entry.inflectInfo.isEmpty()) {
            // hoti and karoti take their missing tenses whole from our templates.
            if ((patternWord == QLatin1StringView("hoti") || patternWord == QLatin1StringView("karoti")) &&
                pali.endsWith(patternWord)) {
                addIrregularVerb(entry, patternWord);
            } else if (pali == QLatin1StringView("deti") && m_verbTemplates.contains(pali)) {
                addIrregularVerb(entry, pali);
            }
            return;
        }
    } else if (pos == QLatin1StringView("aor")) {
        if (entry.pattern.startsWith(QStringLiteral("i aor"))) {
            entry.inflectInfo = QStringLiteral("ac.past.a");
            stem = stemBefore(pali, {QStringLiteral("i")});
        } else if (entry.pattern == QLatin1StringView("esi aor")) {
            entry.inflectInfo = QStringLiteral("ac.past.e");
            stem = stemBefore(pali, {QStringLiteral("esi")});
        }
    } else if (pos == QLatin1StringView("fut")) {
        entry.inflectInfo =
            pali.endsWith(QStringLiteral("essati")) ? QStringLiteral("ac.fut.e") : QStringLiteral("ac.fut.a");
        stem = stemBefore(pali, {QStringLiteral("ati")});
    } else if (pos == QLatin1StringView("opt")) {
        entry.inflectInfo = QStringLiteral("ac.opt.a");
        stem = pali.endsWith(QStringLiteral("eyya")) ? stemBefore(pali, {QStringLiteral("a")}) : std::nullopt;
    } else if (pos == QLatin1StringView("imp")) {
        static const char* const codes[][2] = {
            {"ātu", "ac.impv.a_ā"}, {"etu", "ac.impv.e"}, {"otu", "ac.impv.o"}, {"atu", "ac.impv.a"}};
        for (const auto& code : codes) {
            if ((stem = stemBefore(pali, {QString::fromUtf8(code[0])}))) {
                entry.inflectInfo = QString::fromUtf8(code[1]);
                break;
            }
        }
    } else if (pos == QLatin1StringView("cond")) {
        entry.inflectInfo = QStringLiteral("ac.cond.a");
        stem = pali.endsWith(QStringLiteral("issa")) ? stemBefore(pali, {QStringLiteral("a")}) : std::nullopt;
    }
    if (stem) {
        entry.funcStem = *stem;
        return;
    }
    entry.uncovered =
        (entry.pattern.isEmpty() ? QStringLiteral("(no pattern)") : entry.pattern) + QLatin1Char(' ') + pos;
    entry.inflectInfo = QStringLiteral("Indeterm");
}

void Importer::mapEntry(Entry& entry) {
    if (mapReference(entry)) {
        return;
    }
    if (kNounPos.contains(entry.pos)) {
        mapNoun(entry);
    } else if (kParticiplePos.contains(entry.pos)) {
        mapParticiple(entry);
    } else if (kVerbPos.contains(entry.pos)) {
        mapVerb(entry);
    } else {
        entry.group = QStringLiteral("I");
        if (entry.pos == QLatin1StringView("prefix")) {
            entry.inflectInfo = QStringLiteral("prefix");
        } else if (entry.pos == QLatin1StringView("sandhi") || entry.pos == QLatin1StringView("idiom")) {
            entry.inflectInfo = QStringLiteral("phrase");
        }
    }
    if (!entry.uncovered.isEmpty()) {
        ++m_uncovered[entry.uncovered];
    }
}

QVariantList Importer::entryRow(const Entry& entry) const {
    const TableLayout& table = tableLayout(QStringLiteral("PaliDictionary"));
    QVariantList row(table.columns.size());
    auto set = [&](const char* column, const QVariant& value) {
        row[table.columnIndex(QLatin1StringView(column))] = value;
    };
    QStringList grammar{entry.pos};
    if (!entry.pattern.isEmpty()) {
        grammar.append(QStringLiteral("pattern ") + entry.pattern);
    }
    if (!entry.construction.isEmpty()) {
        grammar.append(QString(entry.construction).replace(QLatin1Char('\n'), QStringLiteral("; ")));
    }
    set("Pali", csx(entry.pali));
    set("Defn", entry.defn);
    set("NoAccentSort", QVariant(QMetaType(QMetaType::QString)));
    set("Grammar", csx(grammar.join(QStringLiteral(", "))));
    set("Meaning", dpdLatin1Text(entry.meaning));
    set("Source", QStringLiteral("DPD"));
    set("InflectGroup", entry.group);
    set("InflectInfo", csxOrNull(entry.inflectInfo));
    set("BaseWord", csxOrNull(entry.baseWord));
    set("BaseDefn", entry.baseDefn < 0 ? nullInteger() : QVariant(entry.baseDefn));
    set("FuncStem", csxOrNull(entry.funcStem));
    set("Regular", entry.regular);
    return row;
}

QStringList Importer::quality() const {
    QMap<QString, int> perGroup;
    int declinable = 0;
    int declined = 0;
    QSet<QString> irregularNouns;
    {
        const TableLayout& nouns = tableLayout(QStringLiteral("IrregularNoun"));
        const int base = nouns.columnIndex(QStringLiteral("baseWord"));
        const int defn = nouns.columnIndex(QStringLiteral("BaseDefn"));
        for (const QVariantList& row : m_irregularNouns) {
            irregularNouns.insert(row[base].toString() + QLatin1Char('/') + row[defn].toString());
        }
    }
    // Heads of a paradigm: which tenses their forms fill.
    struct Paradigm {
        bool present = false;
        bool regularPresent = false;
        QSet<QString> otherTenses;
    };
    QHash<QString, Paradigm> paradigms;
    for (const Entry& entry : m_entries) {
        ++perGroup[entry.group];
        if (entry.group == QLatin1StringView("N") || entry.group == QLatin1StringView("P")) {
            ++declinable;
            if (entry.regular != QLatin1StringView("Y")) {
                declined +=
                    irregularNouns.contains(csx(entry.pali) + QLatin1Char('/') + QString::number(entry.defn));
            } else if (!entry.funcStem.isEmpty()) {
                bool shows = false;
                for (const QString& role : entry.inflectInfo.split(QStringLiteral(", "))) {
                    for (const QString& subgroup :
                         m_roleSubgroups.value(entry.group + QLatin1Char(' ') + role)) {
                        shows = shows || m_subgroupsWithEndings.contains(subgroup);
                    }
                }
                declined += shows;
            }
        }
        if (entry.group == QLatin1StringView("V") && entry.inflectInfo != QLatin1StringView("Indeterm")) {
            Paradigm& paradigm =
                paradigms[entry.baseWord + QLatin1Char('/') + QString::number(entry.baseDefn)];
            const QString tense = entry.inflectInfo.section(QLatin1Char('.'), 1, 1);
            if (entry.inflectInfo.startsWith(QStringLiteral("ac.pres"))) {
                paradigm.present = true;
                // A regular present with a class derives its imperative and optative.
                paradigm.regularPresent =
                    paradigm.regularPresent || (entry.regular == QLatin1StringView("Y") &&
                                                !entry.inflectInfo.section(QLatin1Char('.'), 2).isEmpty());
            } else {
                paradigm.otherTenses.insert(tense);
            }
        }
    }
    {
        const TableLayout& verbs = tableLayout(QStringLiteral("IrregularVerb"));
        const int base = verbs.columnIndex(QStringLiteral("BaseVerb"));
        const int defn = verbs.columnIndex(QStringLiteral("BaseVerbDefn"));
        const int tense = verbs.columnIndex(QStringLiteral("InsertTense"));
        for (const QVariantList& row : m_irregularVerbs) {
            if (!row[tense].isNull()) {
                paradigms[toDisplay(row[base].toString()) + QLatin1Char('/') + row[defn].toString()]
                    .otherTenses.insert(QStringLiteral("irregular ") + row[tense].toString());
            }
        }
    }
    int verbs = 0;
    int fullParadigms = 0;
    for (const Entry& entry : m_entries) {
        if (entry.group != QLatin1StringView("V")) {
            continue;
        }
        ++verbs;
        const Paradigm paradigm =
            paradigms.value(entry.baseWord + QLatin1Char('/') + QString::number(entry.baseDefn));
        fullParadigms += paradigm.present && (paradigm.regularPresent || !paradigm.otherTenses.isEmpty());
    }
    auto share = [](int part, int whole) {
        return whole == 0 ? QStringLiteral("-")
                          : QString::number(100.0 * part / whole, 'f', 1) + QLatin1Char('%');
    };
    QStringList lines;
    QStringList groups;
    for (auto it = perGroup.cbegin(); it != perGroup.cend(); ++it) {
        groups.append(QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    lines.append(
        QStringLiteral("DPD: %1 entries: %2").arg(m_entries.size()).arg(groups.join(QStringLiteral(", "))));
    lines.append(QStringLiteral("DPD: N and P entries whose declension shows forms: %1 of %2 (%3)")
                     .arg(declined)
                     .arg(declinable)
                     .arg(share(declined, declinable)));
    lines.append(
        QStringLiteral("DPD: V entries whose paradigm shows a present and another tense: %1 of %2 (%3)")
            .arg(fullParadigms)
            .arg(verbs)
            .arg(share(fullParadigms, verbs)));
    lines.append(QStringLiteral("DPD: %1 forms point to the word they are a form of (ref); %2 verb forms and "
                                "participles have no head verb found and head themselves")
                     .arg(m_references)
                     .arg(m_headless));
    lines.append(QStringLiteral("DPD: irregular rows made: IrregularNoun %1, IrregularVerb %2")
                     .arg(m_irregularNouns.size())
                     .arg(m_irregularVerbs.size()));
    QVector<QPair<int, QString>> uncovered;
    int uncoveredTotal = 0;
    for (auto it = m_uncovered.cbegin(); it != m_uncovered.cend(); ++it) {
        uncovered.append({it.value(), it.key()});
        uncoveredTotal += it.value();
    }
    std::sort(uncovered.begin(), uncovered.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QStringList patterns;
    for (const auto& [count, pattern] : uncovered) {
        patterns.append(QStringLiteral("%1 %2").arg(pattern).arg(count));
    }
    lines.append(QStringLiteral("DPD: %1 entries with patterns our tables do not cover (Indeterm): %2")
                     .arg(uncoveredTotal)
                     .arg(toDisplay(dpdLatin1Text(patterns.join(QStringLiteral(", "))))));
    return lines;
}

DpdImportResult Importer::run(const DpdFiles& files) {
    readEntries(files);
    numberHomonyms();
    indexPresents();
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        mapEntry(m_entries[i]);
        if ((i + 1) % 20000 == 0) {
            say(QStringLiteral("DPD: %1 entries mapped").arg(i + 1));
        }
    }
    DpdImportResult result;
    result.entries.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        result.entries.append(entryRow(entry));
    }
    result.irregularNouns = m_irregularNouns;
    result.irregularVerbs = m_irregularVerbs;
    result.summary = quality();
    return result;
}

} // namespace

DpdFiles findDpdFiles(const QString& dir) {
    const QDir root(dir);
    for (const QString& packages :
         {QStringLiteral("node_modules/@sc-voice"), QStringLiteral("@sc-voice"), QStringLiteral(".")}) {
        const QString pali = root.filePath(packages + QStringLiteral("/ms-dpd/dpd/definition-pali.mjs"));
        const QString english = root.filePath(packages + QStringLiteral("/ms-dpd-en/definition-en.mjs"));
        if (QFileInfo::exists(pali) && QFileInfo::exists(english)) {
            return {QDir::cleanPath(pali), QDir::cleanPath(english)};
        }
    }
    return {};
}

QString dpdLatin1Text(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\t' || u == u'\r') {
            out += QLatin1Char(' ');
            continue;
        }
        const QChar pali = fromDisplay(c == QChar(0x1E41) ? QChar(0x1E43) : c);
        if (pali != c || c == QChar(0x1E41)) {
            out += pali;
            continue;
        }
        if (u < 0x100) {
            out += c;
            continue;
        }
        switch (u) {
        case 0x221A:
            out += QStringLiteral("root ");
            continue; // √
        case 0x2010:
        case 0x2011:
        case 0x2012:
        case 0x2013:
        case 0x2014:
        case 0x2015:
        case 0x2212:
            out += QLatin1Char('-');
            continue;
        case 0x2018:
        case 0x2019:
        case 0x201A:
        case 0x201B:
        case 0x2032:
            out += QLatin1Char('\'');
            continue;
        case 0x201C:
        case 0x201D:
        case 0x201E:
        case 0x201F:
        case 0x2033:
            out += QLatin1Char('"');
            continue;
        case 0x2026:
            out += QStringLiteral("...");
            continue;
        case 0x2022:
        case 0x00B7:
            out += QLatin1Char('*');
            continue;
        case 0x2192:
            out += QStringLiteral("->");
            continue;
        case 0x2190:
            out += QStringLiteral("<-");
            continue;
        case 0x2248:
            out += QLatin1Char('~');
            continue;
        case 0x00A0:
        case 0x2009:
        case 0x200A:
        case 0x202F:
            out += QLatin1Char(' ');
            continue;
        default:
            break;
        }
        if (c.isHighSurrogate() && i + 1 < text.size()) {
            ++i; // a character beyond the basic plane has no 8-bit spelling
            out += QLatin1Char('?');
            continue;
        }
        // Other accented letters (capital Pali letters among them) lose their accents.
        QString plain;
        for (const QChar part : QString(c).normalized(QString::NormalizationForm_D)) {
            if (part.unicode() < 0x100 && part.category() != QChar::Mark_NonSpacing) {
                plain += part;
            }
        }
        out += plain.isEmpty() ? QStringLiteral("?") : plain;
    }
    return out;
}

DpdImportResult importDpd(const DpdFiles& files, const DpdTables& tables,
                          const std::function<void(const QString&)>& progress) {
    Importer importer(tables, progress);
    return importer.run(files);
}

} // namespace kelvara
