#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kelvara {

class DataFiles;

// How many of the Canon's occurrences of each form of one entry the builder's estimate gives to
// each place of the entry's paradigm (table FormShare of Dictionary.mdb): of dhammā's 13,287
// occurrences, about 40 are dhamma's instrumental singular. Forms are CSX+, as the screens hold
// them; a rare form's parentheses are ignored.
class PlaceShares {
public:
    // The shares of the entry `pali`, `defn`; std::nullopt when there is no Dictionary.mdb, or it
    // has no FormShare table (a dictionary built without the estimate).
    static std::optional<PlaceShares> read(const DataFiles& files, const QString& pali, int defn);

    // The share of `form` in the declined list `list` (CaseID), or in the finite list `list` and
    // person code `person` of a conjugation; 0 when the estimate gives it none.
    double at(const QString& form, int list, int person = -1) const;
    // The share of `form` in every place of the entry together.
    double total(const QString& form) const;

private:
    QHash<QString, double> m_byPlace;
    QHash<QString, double> m_byForm;
};

// The shares of many forms for every entry that reads them, read with one statement (more only
// beyond kMaxFormsPerStatement forms): the rows of the verb screen stand for many entries. Forms are
// CSX+; a rare form's parentheses are ignored.
class FormShares {
public:
    // The shares of `forms`; std::nullopt when Dictionary.mdb has no FormShare table.
    static std::optional<FormShares> read(const DataFiles& files, const QStringList& forms);

    // The share of `form` for the entry `pali`, `defn` in the declined list or finite list `list`
    // (any list for std::nullopt) and person code `person` (any person for std::nullopt; a
    // declined place has none); 0 when the estimate gives it none there.
    double of(const QString& form, const QString& pali, int defn, std::optional<int> list,
              std::optional<int> person) const;
    // The share of `form` for the entry in every place together.
    double total(const QString& form, const QString& pali, int defn) const;
    // Whether the estimate reads any of the forms read in list `list` of the entry: whether it
    // knows that list of the entry at all.
    bool knowsList(const QString& pali, int defn, int list) const;

private:
    struct Place {
        int list = -1; // -1: a form read whole or only linked
        int person = -1;
        double share = 0.0;
    };
    QHash<QString, QVector<Place>> m_places; // by form and entry
    QSet<QString> m_lists;                   // the entries' lists read, by entry and list
};

// A shared count as a screen shows it beside the form's total: "about 40 here of 13,287 in the
// Canon"; "none here of 13,287 in the Canon" when the estimate gives the place less than a half.
QString placeShareText(double share, qint64 total);
// The shared count alone: "about 40 here", "none here".
QString shareHereText(double share);

} // namespace kelvara
