#pragma once

#include "dpd/DpdImport.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace kelvara::dpd {

// A regular declension: the role keys and the endings of the dictionary form that leave FuncStem.
struct NounRule {
    QString roles;
    QStringList endings;
};

// Words whose forms are whole words in IrregularNoun: the template entry of our sources and the
// role the entry gets.
struct IrregularNounRule {
    QString templateWord;
    QString role;
};

// A class of regular verbs told by the ending of the 3rd singular.
struct EndingClass {
    QString ending;
    QString code;
};

// The mapping tables (dpd/ of the text sources), Unicode Pali.
struct Mappings {
    QHash<QString, NounRule> nouns;                   // DPD pattern → regular declension
    QHash<QString, IrregularNounRule> irregularNouns; // DPD pattern → irregular declension
    QSet<QString> numerals;                           // numerals in -a given whole in IrregularNoun
    QHash<QString, QStringList> rootPresents;         // root → present stems, in the order to try
    QVector<EndingClass> presents;                    // in the order to try
    QVector<EndingClass> imperatives;                 // in the order to try
    QHash<QString, QString> suppletiveHeads;          // a tense form → the present that heads it
};

// The mapping tables from the rows the builder read. Throws DatabaseError when one is missing.
Mappings readMappings(const DpdTables& tables);

} // namespace kelvara::dpd
