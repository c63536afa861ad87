#pragma once

#include <QString>
#include <QVector>

namespace kelvara {

class Database;

// One column of a table: its name as the program writes it, whether it holds a whole number, and
// whether it may be null.
struct ColumnLayout {
    QString name;
    bool integer = false;
    bool nullable = false;
    bool real = false; // a number with a fraction (REAL); integer is then false
};

// One table with its columns in their fixed order (the order of SavedWord and CanonWordFound is
// part of what the program reads by position).
struct TableLayout {
    QString file; // Dictionary.mdb, CanonWord.mdb or Ancillary.mdb
    QString name;
    QVector<ColumnLayout> columns;

    QString columnList() const;                   // "A, B, C"
    int columnIndex(const QString& column) const; // case-insensitive; -1 if absent
};

// Every table of the three files.
const QVector<TableLayout>& allTables();
// Tables added beside those: the builder writes them where it has their data, and the program
// works on files without them (the feature that reads one then says it is unavailable).
// createSchema leaves them out.
const QVector<TableLayout>& addedTables();
// A table of either list; throws DatabaseError for an unknown name.
const TableLayout& tableLayout(const QString& name);

// The tables of Ancillary.mdb that the program only reads: the data builder replaces them.
QVector<QString> ancillaryReadOnlyTables();

// Creates the tables of `file` that are missing, then the indexes the look-ups use. Existing
// tables and their rows are left alone.
void createSchema(const Database& db, const QString& file);

// Creates the look-up indexes of `file` where their table exists and they are missing.
void createIndexes(const Database& db, const QString& file);

// The index of CanonWord by the end of each form (made by createIndexes beside the trigram index;
// files without it still work): its key is the form's last kCanonWordEndingLetters letters read
// backwards, so the forms ending in a text are one range of it; the form and its counts follow.
// A statement uses the index by repeating canonWordEndingKey() exactly.
inline constexpr int kCanonWordEndingLetters = 16;
inline const QString kCanonWordEndingIndex = QStringLiteral("CanonWord_Ending");
const QString& canonWordEndingKey();

// The words of every entry's Meaning, for the search by meaning: one row for each word of each
// Meaning (its first occurrence there), keyed in the order the search ranks entries, so that the
// entries holding a word are one range of the key, already in rank order:
//   Word   the word folded as meaningWordPlaces folds it
//   Sense  the sense it stands in, counted from 0 (senses are separated by ";")
//   Place  how many words of that sense come before it
//   Count  the headword's Canon count (the largest of HeadwordCount for the entry's Pali; 0 without
//          one), the larger first
//   Entry  the entry's rowid in PaliDictionary, which is also the dictionary's order
// An addition beside addedTables(): the search says it is unavailable on files without it, or with
// the index of an older layout (an FTS5 table of the same name).
inline const QString kMeaningIndexTable = QStringLiteral("MeaningWord");

// One word of a text as the index of the meanings holds it: each run of letters, digits and
// combining marks (after NFC normalisation), its accents removed (the first letter of each
// character's canonical decomposition) and its case folded; every other character only separates
// words. Sense and place are those of the index's columns.
struct MeaningWordPlace {
    QString word;
    int sense = 0;
    int place = 0;
};
// Every word of `text` (Unicode), in order, repeats included.
QVector<MeaningWordPlace> meaningWordPlaces(const QString& text);

// Makes the table from the rows PaliDictionary (and HeadwordCount, where present) hold now,
// replacing an older one, and returns how many entries it indexed; made once the dictionary is
// complete, as it is not kept in step with later changes.
int createMeaningIndex(const Database& db);
// Whether `db` holds the index in this layout.
bool hasMeaningIndex(const Database& db);

// The CREATE TABLE statement of one table.
QString createTableStatement(const TableLayout& table);

} // namespace kelvara
