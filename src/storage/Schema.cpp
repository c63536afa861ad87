#include "storage/Schema.h"

#include "pali/PaliText.h"
#include "storage/Database.h"
#include "storage/DatabaseError.h"

#include <QSet>

namespace kelvara {

namespace {

ColumnLayout text(const char* name) {
    return {QLatin1StringView(name).toString(), false, false};
}
ColumnLayout nullableText(const char* name) {
    return {QLatin1StringView(name).toString(), false, true};
}
ColumnLayout integer(const char* name) {
    return {QLatin1StringView(name).toString(), true, false};
}
ColumnLayout nullableInteger(const char* name) {
    return {QLatin1StringView(name).toString(), true, true};
}
ColumnLayout real(const char* name) {
    return {QLatin1StringView(name).toString(), false, false, true};
}

// The twelve columns of one dictionary entry, shared by PaliDictionary and SavedWord.
QVector<ColumnLayout> entryColumns() {
    return {text("Pali"),
            integer("Defn"),
            text("NoAccentSort"),
            nullableText("Grammar"),
            text("Meaning"),
            text("Source"),
            text("InflectGroup"),
            nullableText("InflectInfo"),
            nullableText("BaseWord"),
            nullableInteger("BaseDefn"),
            nullableText("FuncStem"),
            text("Regular")};
}

QVector<TableLayout> buildTables() {
    QVector<ColumnLayout> saved{integer("SavedWordID")};
    saved += entryColumns();
    const QVector<ColumnLayout> counts{integer("Digha"),     integer("Majjhima"), integer("Samyutta"),
                                       integer("Anguttara"), integer("Khuddaka"), integer("Vinaya"),
                                       integer("Abhidhamma")};
    QVector<ColumnLayout> canon{text("PaliWord")};
    canon += counts;
    QVector<ColumnLayout> found{text("PaliWord"), integer("Total"), nullableInteger("Length")};
    found += counts;
    return {
        {kDictionaryFile, QStringLiteral("PaliDictionary"), entryColumns()},
        {kCanonWordFile, QStringLiteral("CanonWord"), canon},
        {kAncillaryFile, QStringLiteral("SavedWord"), saved},
        {kAncillaryFile, QStringLiteral("CanonWordFound"), found},
        {kAncillaryFile,
         QStringLiteral("InflectInfo"),
         {text("InflectGroup"), text("InflectInfo"), text("InflectInfoDesc"),
          nullableText("NounMascSubGroup"), nullableText("NounNeutSubGroup"),
          nullableText("NounFemSubGroup")}},
        {kAncillaryFile,
         QStringLiteral("NounInflection"),
         {text("InflectNounGroup"), integer("CaseID"), integer("CaseSeq"), text("Inflection")}},
        {kAncillaryFile,
         QStringLiteral("IrregularNoun"),
         {text("baseWord"), integer("BaseDefn"), text("Inflected"), integer("CaseID"), integer("CaseSeq")}},
        {kAncillaryFile,
         QStringLiteral("verbInflection"),
         {text("VerbInflectInfo"), nullableInteger("TenseCode"), integer("PersonCode"), integer("InflectSeq"),
          text("Inflection")}},
        {kAncillaryFile,
         QStringLiteral("IrregularVerb"),
         {text("BaseVerb"), integer("BaseVerbDefn"), text("CurrentVerbForm"), integer("CurrentVerbFormDefn"),
          nullableInteger("InsertTense"), integer("PersCode"), integer("PersSeq"), text("InflectedForm")}},
    };
}

// AttestedForm: the word forms found in the texts, each with an entry it is a form of (one row per
// form and entry; sandhi-joined forms included). SandhiRule: the DPD's sandhi rules, how two words
// look where a text joined them (ChA, ChB) and what they were before (Ch1 ending the left word, Ch2
// starting the right one). InflectedEntry: the entries that are themselves an inflected form of
// another headword (DPD's "!" stems: taṃ, hotu, bhikkhave). HeadwordCount: for each headword of
// the form index, how often its forms occur in the Canon, all together. PlainForm: each form of
// the index under its spelling without accents. FormShare: for each form of the Canon, how many of
// its occurrences each of its readings is estimated to have (an entry, and the place in its
// paradigm: the declined list, or the finite list and person; neither for a form read whole or only
// linked by the index). EntryShare: each entry's estimated occurrences, all its forms together.
QVector<TableLayout> buildAddedTables() {
    return {
        {kDictionaryFile, QStringLiteral("AttestedForm"), {text("Form"), text("Pali"), integer("Defn")}},
        {kDictionaryFile,
         QStringLiteral("SandhiRule"),
         {integer("RuleIndex"), text("ChA"), text("ChB"), text("Ch1"), text("Ch2"), text("Example"),
          integer("Weight")}},
        {kDictionaryFile, QStringLiteral("InflectedEntry"), {text("Pali"), integer("Defn")}},
        {kDictionaryFile, QStringLiteral("HeadwordCount"), {text("Pali"), integer("Count")}},
        {kDictionaryFile, QStringLiteral("PlainForm"), {text("Plain"), text("Form")}},
        {kDictionaryFile,
         QStringLiteral("FormShare"),
         {text("Form"), text("Pali"), integer("Defn"), nullableInteger("List"), nullableInteger("Person"),
          real("Share")}},
        {kDictionaryFile, QStringLiteral("EntryShare"), {text("Pali"), integer("Defn"), real("Share")}},
    };
}

struct IndexLayout {
    const char* table;
    const char* name;
    const char* columns;
};

// The look-ups the screens make: entries by word, stem or head verb; counts by form; endings by
// group; irregular forms by their word, and by the form itself for the inflected-form lookup, as
// attested forms are. Text columns compared with LIKE get a NOCASE index so the
// front search can use it.
constexpr IndexLayout kIndexes[] = {
    {"PaliDictionary", "PaliDictionary_Pali", "Pali, Defn"},
    {"PaliDictionary", "PaliDictionary_PaliLike", "Pali COLLATE NOCASE"},
    {"PaliDictionary", "PaliDictionary_NoAccentSort", "NoAccentSort"},
    {"PaliDictionary", "PaliDictionary_NoAccentSortLike", "NoAccentSort COLLATE NOCASE"},
    {"PaliDictionary", "PaliDictionary_BaseWord", "BaseWord, BaseDefn"},
    {"PaliDictionary", "PaliDictionary_FuncStem", "FuncStem"},
    {"AttestedForm", "AttestedForm_Form", "Form"},
    {"InflectedEntry", "InflectedEntry_Pali", "Pali, Defn"},
    {"HeadwordCount", "HeadwordCount_Pali", "Pali"},
    {"PlainForm", "PlainForm_Plain", "Plain"},
    {"FormShare", "FormShare_Form", "Form"},
    {"FormShare", "FormShare_Entry", "Pali, Defn"},
    {"EntryShare", "EntryShare_Pali", "Pali, Defn"},
    {"CanonWord", "CanonWord_PaliWord", "PaliWord"},
    {"InflectInfo", "InflectInfo_InflectInfo", "InflectInfo"},
    {"NounInflection", "NounInflection_Group", "InflectNounGroup, CaseID, CaseSeq"},
    {"IrregularNoun", "IrregularNoun_Word", "baseWord, BaseDefn"},
    {"IrregularNoun", "IrregularNoun_Inflected", "Inflected"},
    {"verbInflection", "verbInflection_Info", "VerbInflectInfo"},
    {"IrregularVerb", "IrregularVerb_Base", "BaseVerb, BaseVerbDefn"},
    {"IrregularVerb", "IrregularVerb_Form", "CurrentVerbForm, CurrentVerbFormDefn"},
    {"IrregularVerb", "IrregularVerb_Inflected", "InflectedForm"},
};

} // namespace

QString TableLayout::columnList() const {
    QStringList names;
    for (const ColumnLayout& column : columns) {
        names.append(column.name);
    }
    return names.join(QStringLiteral(", "));
}

int TableLayout::columnIndex(const QString& column) const {
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

const QVector<TableLayout>& allTables() {
    static const QVector<TableLayout> tables = buildTables();
    return tables;
}

const QVector<TableLayout>& addedTables() {
    static const QVector<TableLayout> tables = buildAddedTables();
    return tables;
}

const TableLayout& tableLayout(const QString& name) {
    for (const QVector<TableLayout>* list : {&allTables(), &addedTables()}) {
        for (const TableLayout& table : *list) {
            if (table.name.compare(name, Qt::CaseInsensitive) == 0) {
                return table;
            }
        }
    }
    throw DatabaseError(QStringLiteral("There is no table %1.").arg(name));
}

QVector<QString> ancillaryReadOnlyTables() {
    return {QStringLiteral("InflectInfo"), QStringLiteral("NounInflection"), QStringLiteral("IrregularNoun"),
            QStringLiteral("verbInflection"), QStringLiteral("IrregularVerb")};
}

QString createTableStatement(const TableLayout& table) {
    QStringList columns;
    for (const ColumnLayout& column : table.columns) {
        const QString type = column.integer ? QStringLiteral(" INTEGER")
                             : column.real  ? QStringLiteral(" REAL")
                                            : QStringLiteral(" TEXT");
        QString definition = column.name + type;
        if (table.name == QLatin1StringView("SavedWord") && column.name == QLatin1StringView("SavedWordID")) {
            // The identifier keys the row; rows then come back in identifier order.
            definition += QStringLiteral(" PRIMARY KEY");
        }
        columns.append(definition);
    }
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(table.name, columns.join(QStringLiteral(", ")));
}

namespace {

// Whether the SQLite library of this program has FTS5.
bool hasFullTextSearch(const Database& db) {
    const Rows fts5 = db.query(QStringLiteral("select sqlite_compileoption_used('ENABLE_FTS5')"));
    return !fts5.isEmpty() && fts5[0][0].toInt() == 1;
}

// CanonWord's forms indexed by trigram (SQLite FTS5), so that the usage check's "contains" patterns
// need not read every row. The index reads its text from CanonWord itself; triggers keep it in step
// with later changes to the table. Skipped where the SQLite library lacks FTS5: it is a speed-up,
// and the usage check looks for it by this name before it uses it.
void createCanonWordTrigramIndex(const Database& db) {
    if (!db.hasTable(QStringLiteral("CanonWord")) || db.hasTable(QStringLiteral("CanonWordTrigram")) ||
        !hasFullTextSearch(db)) {
        return;
    }
    db.execute(QStringLiteral("CREATE VIRTUAL TABLE CanonWordTrigram USING fts5(PaliWord, "
                              "content='CanonWord', tokenize='trigram')"));
    db.execute(QStringLiteral("INSERT INTO CanonWordTrigram(CanonWordTrigram) VALUES ('rebuild')"));
    db.execute(
        QStringLiteral("CREATE TRIGGER CanonWordTrigram_insert AFTER INSERT ON CanonWord BEGIN "
                       "INSERT INTO CanonWordTrigram(rowid, PaliWord) VALUES (new.rowid, new.PaliWord); "
                       "END"));
    db.execute(QStringLiteral("CREATE TRIGGER CanonWordTrigram_delete AFTER DELETE ON CanonWord BEGIN "
                              "INSERT INTO CanonWordTrigram(CanonWordTrigram, rowid, PaliWord) "
                              "VALUES ('delete', old.rowid, old.PaliWord); END"));
    db.execute(
        QStringLiteral("CREATE TRIGGER CanonWordTrigram_update AFTER UPDATE ON CanonWord BEGIN "
                       "INSERT INTO CanonWordTrigram(CanonWordTrigram, rowid, PaliWord) "
                       "VALUES ('delete', old.rowid, old.PaliWord); "
                       "INSERT INTO CanonWordTrigram(rowid, PaliWord) VALUES (new.rowid, new.PaliWord); "
                       "END"));
}

} // namespace

namespace {

bool isMeaningWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

// A character with its accents removed (the first letter of its canonical decomposition) and its
// case folded; a combining mark folds to nothing (a null QChar).
QChar foldedMeaningCharacter(QChar c) {
    if (c.unicode() < 0x80) {
        return c.toLower();
    }
    if (c.isMark()) {
        return {};
    }
    QChar base = c;
    while (base.decompositionTag() == QChar::Canonical) {
        base = base.decomposition().at(0);
    }
    return base.toCaseFolded();
}

} // namespace

QVector<MeaningWordPlace> meaningWordPlaces(const QString& text) {
    QVector<MeaningWordPlace> words;
    const QString composed = text.normalized(QString::NormalizationForm_C);
    int sense = 0;
    int place = 0;
    qsizetype i = 0;
    while (i < composed.size()) {
        const QChar c = composed.at(i);
        if (c == QChar(u';')) {
            ++sense;
            place = 0;
            ++i;
            continue;
        }
        if (!isMeaningWordCharacter(c)) {
            ++i;
            continue;
        }
        QString folded;
        while (i < composed.size() && isMeaningWordCharacter(composed.at(i))) {
            const QChar letter = foldedMeaningCharacter(composed.at(i));
            if (!letter.isNull()) {
                folded.append(letter);
            }
            ++i;
        }
        // A run of combining marks alone holds no letter: it is no word, and takes no place.
        if (!folded.isEmpty()) {
            words.append({folded, sense, place});
            ++place;
        }
    }
    return words;
}

int createMeaningIndex(const Database& db) {
    db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(kMeaningIndexTable));
    // WITHOUT ROWID: the rows are stored in key order, so a search reads one range of it in rank
    // order, and no second copy of the key is kept.
    db.execute(QStringLiteral("CREATE TABLE %1 (Word TEXT NOT NULL, Sense INTEGER NOT NULL, Place INTEGER "
                              "NOT NULL, Count INTEGER NOT NULL, Entry INTEGER NOT NULL, PRIMARY KEY (Word, "
                              "Sense, Place, Count DESC, Entry)) WITHOUT ROWID")
                   .arg(kMeaningIndexTable));
    const QString count =
        db.hasTable(QStringLiteral("HeadwordCount"))
            ? QStringLiteral("coalesce((select max(Count) from HeadwordCount h where h.Pali = "
                             "d.Pali), 0)")
            : QStringLiteral("0");
    const Rows entries =
        db.query(QStringLiteral("select d.rowid, d.Meaning, %1 from PaliDictionary d").arg(count));
    QVariantList values;
    QSet<QString> seen;
    for (const QVector<QVariant>& entry : entries.values) {
        seen.clear();
        for (const MeaningWordPlace& word : meaningWordPlaces(toDisplay(entry[1].toString()))) {
            // Only the first occurrence of a word ranks its entry.
            if (!seen.contains(word.word)) {
                seen.insert(word.word);
                values << word.word << word.sense << word.place << entry[2] << entry[0];
            }
        }
    }
    // Many rows to a statement: a statement is one write even outside a transaction (a test's
    // fixture makes the index so), and the builder's hundreds of thousands of rows go in quicker.
    constexpr qsizetype kColumns = 5;
    constexpr qsizetype kRowsPerStatement = 200;
    const auto insertStatement = [](qsizetype rows) {
        const QString row = QStringLiteral("(%1)").arg(placeholders(kColumns));
        QStringList rowList;
        rowList.fill(row, rows);
        return QStringLiteral("INSERT INTO %1 (Word, Sense, Place, Count, Entry) VALUES %2")
            .arg(kMeaningIndexTable, rowList.join(QStringLiteral(", ")));
    };
    const qsizetype rowCount = values.size() / kColumns;
    const qsizetype fullStatements = rowCount / kRowsPerStatement;
    QVector<QVariantList> full;
    full.reserve(fullStatements);
    for (qsizetype i = 0; i < fullStatements; ++i) {
        full.append(values.mid(i * kRowsPerStatement * kColumns, kRowsPerStatement * kColumns));
    }
    if (!full.isEmpty()) {
        db.executeMany(insertStatement(kRowsPerStatement), full);
    }
    const qsizetype rest = rowCount - fullStatements * kRowsPerStatement;
    if (rest > 0) {
        db.execute(insertStatement(rest), values.mid(fullStatements * kRowsPerStatement * kColumns));
    }
    return entries.count();
}

bool hasMeaningIndex(const Database& db) {
    if (!db.hasTable(kMeaningIndexTable)) {
        return false;
    }
    // An older build made an FTS5 table of this name, without these columns.
    const Rows columns =
        db.query(QStringLiteral("select name from pragma_table_info(?)"), {kMeaningIndexTable});
    for (const QVector<QVariant>& column : columns.values) {
        if (column[0].toString() == QLatin1StringView("Entry")) {
            return true;
        }
    }
    return false;
}

const QString& canonWordEndingKey() {
    // substr counts letters, not bytes, and gives '' before the start of a shorter form.
    static const QString key = [] {
        QStringList letters;
        for (int i = 1; i <= kCanonWordEndingLetters; ++i) {
            letters.append(QStringLiteral("substr(PaliWord, -%1, 1)").arg(i));
        }
        return letters.join(QStringLiteral(" || "));
    }();
    return key;
}

void createIndexes(const Database& db, const QString& file) {
    for (const IndexLayout& index : kIndexes) {
        const QString table = QLatin1StringView(index.table).toString();
        if (tableLayout(table).file != file || !db.hasTable(table)) {
            continue;
        }
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(QLatin1StringView(index.name), table, QLatin1StringView(index.columns)));
    }
    if (file == kCanonWordFile && db.hasTable(QStringLiteral("CanonWord"))) {
        createCanonWordTrigramIndex(db);
        // The few forms holding a capital letter, which LIKE matches by folding case: the sandhi
        // check finds them here instead of scanning the table.
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS CanonWord_Capitals ON CanonWord (PaliWord) "
                                  "WHERE PaliWord <> lower(PaliWord)"));
        // The forms by their end, for the sandhi check's "ends in" patterns, holding the counts too
        // so that the check reads neighbouring index entries instead of rows all over the table.
        // SQLite keeps an index of an expression in step with the table by itself.
        db.execute(
            QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON CanonWord (%2, PaliWord, Digha, Majjhima, "
                           "Samyutta, Anguttara, Khuddaka, Vinaya, Abhidhamma)")
                .arg(kCanonWordEndingIndex, canonWordEndingKey()));
    }
}

void createSchema(const Database& db, const QString& file) {
    for (const TableLayout& table : allTables()) {
        if (table.file == file) {
            db.execute(createTableStatement(table));
        }
    }
    createIndexes(db, file);
}

} // namespace kelvara
