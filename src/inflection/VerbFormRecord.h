#pragma once

#include "inflection/GrammarCode.h"

#include <QString>
#include <optional>

namespace kelvara {

// The five fields kept beside every finite form of the conjugation screen: the dictionary entry's
// Pali and Defn (empty and 0 for a derived or an irregular head form), its grammar code, the stem
// the endings are added to, and whether it conjugates by the tables of endings ("Y").
struct VerbFormRecord {
    QString pali;
    qint16 defn = 0;
    QString inflectInfo;
    QString funcStem;
    QString regular;
    GrammarCode grammar; // parseInflectInfo of inflectInfo

    bool isRegular() const { return regular == QLatin1StringView("Y"); }
};

// The record as one text: the five fields joined by "/", Defn in decimal or empty when there is
// none. A "/" or "\" inside a value is written with a "\" before it, so that the text always
// reads back as the same five fields; a record of a dictionary form therefore never begins with
// "/", whatever its Pali holds.
QString formatVerbFormRecord(const QString& pali, std::optional<qint16> defn, const QString& inflectInfo,
                             const QString& funcStem, const QString& regular);

// The fields of a record text. Spaces around a field are dropped; an empty Defn reads as 0, as
// does a missing one; an empty text is an all-empty record, which is irregular.
VerbFormRecord parseVerbFormRecord(const QString& text);

// Whether a record text is that of a dictionary form (derived and irregular head forms begin with
// "/", as they have no Pali).
inline bool isDictionaryRecord(const QString& text) {
    return !text.isEmpty() && !text.startsWith(u'/');
}

} // namespace kelvara
