#pragma once

#include "cli/CliOutput.h"
#include "lookup/FormLookup.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kelvara::cli {

// An entry a form belongs to as JSON: its twelve fields, "places" (the names of the places the form
// has in it), "attested" and "share" (the estimate of the form's occurrences that are this entry's,
// to one decimal; 0 where the dictionary has no estimate).
QJsonObject formOfObject(const CliOutput& out, const FormOf& row);

// The entries of one lookup, each as formOfObject.
QJsonArray formOfArray(const CliOutput& out, const QVector<FormOf>& rows);

// The row of a lookup's doubtful reading (FormLookupResult::doubtful) as JSON: its index in the
// rows, or null when the first reading stands alone.
QJsonValue doubtfulValue(const FormLookupResult& found);
// The doubtful reading's entry as JSON: its Pali, Defn and Meaning; null when there is none.
QJsonValue alternativeValue(const CliOutput& out, const FormOf* alternative);
// The line naming a doubtful reading: "or tumha 1 (pron) — you", its letters as the run prints them.
QString doubtfulLine(const CliOutput& out, const FormOf& alternative);

} // namespace kelvara::cli
