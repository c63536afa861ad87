#pragma once

#include "core/DictionaryEntry.h"
#include "storage/Database.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace kelvara {

// A line of a list file that is not as Export List writes it: its number (the header is line 1)
// and what is wrong with it.
struct SavedListProblem {
    int line = 0;
    QString problem;

    bool operator==(const SavedListProblem&) const = default;
};

// The most malformed lines whose problems a refusal keeps; the lines after them are only counted,
// so that a large file of bad lines cannot fill the memory or the message.
inline constexpr int kProblemsKept = 1000;

// A list file read back: its entries in file order, or the lines that are wrong.
struct SavedListFile {
    QVector<DictionaryEntry> entries;
    // The malformed lines in order, the first kProblemsKept of them; empty when the file is good.
    QVector<SavedListProblem> problems;
    qsizetype malformedLines = 0; // how many lines are malformed in all
};

// Reads the bytes of a file written by Export List or by Delete List's backup: the header line,
// then one line of twelve items per word, every line ending in CR LF, one byte per character (or
// the same list saved again as UTF-8 by a text editor: see listText in the source). Lines are
// numbered as a text editor numbers them, each ending at a line feed; a line feed or a carriage
// return that is not part of a CR LF line end makes its line malformed.
// Text is read from between its double quotes as it stands, numbers (Defn, BaseDefn) as 16-bit
// whole numbers, #NULL# as null. The writer does not double a double quote inside a text, so a
// text ends at the first double quote followed by a comma, except the Meaning, which may hold
// such a pair ("truth", "way"): it ends where the rest of the line still reads as the seven items
// that follow it (the first such place, should a line read more than one way). A text holding a
// control character, or a line holding a character beyond U+00FF, is malformed. A line that would
// read with one more double quote is blamed on the text that lost it. After a wrong header nothing
// more is read: the file is not an exported list. The time taken grows with the file's size alone,
// however many quote, comma pairs a Meaning holds.
SavedListFile parseSavedList(const QByteArray& bytes);

// What tells two saved words apart: the Pali and Defn as stored, and the form, which is the label
// that the declension and conjugation screens put in square brackets at the start of the Meaning
// ("[masc pl nom.] …"), empty for a word saved from the results screen. The rest of the Meaning
// may differ (a newer dictionary, a longer meaning cut to 200 letters): it is the same word.
struct SavedWordKey {
    QString pali;
    qint64 defn = 0;
    QString form;

    bool operator==(const SavedWordKey&) const = default;
};
SavedWordKey savedWordKey(const DictionaryEntry& entry);
size_t qHash(const SavedWordKey& key, size_t seed = 0);

// The entries of `fromFile` that are not in `listed` (SavedWord rows, select * order) and not
// repeated earlier in `fromFile`, in file order.
QVector<DictionaryEntry> newSavedWords(const Rows& listed, const QVector<DictionaryEntry>& fromFile);

} // namespace kelvara
