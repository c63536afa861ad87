#pragma once

#include "cli/CliOutput.h"
#include "lookup/FormLookup.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kelvara::cli {

// An entry a form belongs to as JSON: its twelve fields, "places" (the names of the places the form
// has in it) and "attested".
QJsonObject formOfObject(const CliOutput& out, const FormOf& row);

// The entries of one lookup, each as formOfObject.
QJsonArray formOfArray(const CliOutput& out, const QVector<FormOf>& rows);

} // namespace kelvara::cli
