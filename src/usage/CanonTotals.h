#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

namespace kelvara {

class Database;
class DataFiles;

// How often each of a screen's forms occurs in the Canon, read from CanonWord.mdb with one
// statement (more only beyond kMaxFormsPerStatement distinct words). Each form is counted as the
// usage screen would count it when handed that form: trimmed, a bracketed form without its
// brackets. The result maps every form as given (CSX+) to its total over the seven collections; a
// form that CanonWord lacks has 0. A null count reads as 0; a form stored twice adds up both rows.
using CanonTotals = QHash<QString, qint64>;

// From the CanonWord.mdb of `files`. std::nullopt when the counts are unavailable: the file is not
// there, or it holds no CanonWord table. Any other failure is a DatabaseError.
std::optional<CanonTotals> readCanonTotals(const DataFiles& files, const QStringList& forms);

// The same on a database already open that holds the CanonWord table.
CanonTotals readCanonTotals(const Database& canon, const QStringList& forms);

// The counts of a form in the seven collections of the Canon, in CanonWord's column order (Digha,
// Majjhima, Samyutta, Anguttara, Khuddaka, Vinaya, Abhidhamma).
inline constexpr int kCanonCollectionCount = 7;
using CanonCounts = std::array<qint64, kCanonCollectionCount>;

// The counts of every form as given, read as readCanonTotals reads them (one statement; a form
// CanonWord lacks has zeros).
QHash<QString, CanonCounts> readCanonCounts(const Database& canon, const QStringList& forms);
qint64 canonTotalOf(const CanonCounts& counts);

// CanonWord.mdb of `files` is there and holds the CanonWord table.
bool hasCanonCounts(const DataFiles& files);

// The words one statement binds at most; SQLite allows far more, this keeps each statement small.
inline constexpr qsizetype kMaxFormsPerStatement = 2000;

// A count as CanonWord stores it: null reads as 0; a value that is not a whole number is a
// DatabaseError naming `word`. Counts and totals are carried in 64 bits, so nothing wraps.
qint64 canonCountValue(const QVariant& stored, const QString& word);

// The total as a screen shows it beside its form: "3,456 in the Canon".
QString canonTotalText(qint64 total);

} // namespace kelvara
