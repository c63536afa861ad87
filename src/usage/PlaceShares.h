#pragma once

#include <QHash>
#include <QString>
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

// A shared count as a screen shows it beside the form's total: "about 40 here of 13,287 in the
// Canon"; "none here of 13,287 in the Canon" when the estimate gives the place less than a half.
QString placeShareText(double share, qint64 total);

} // namespace kelvara
