#pragma once

#include <QString>
#include <QVariantList>

namespace kelvara {

// An SQL statement and the values bound to its "?" placeholders, in order. Every value that comes
// from outside the statement text travels here, never inside `sql`.
struct Statement {
    QString sql;
    QVariantList params;
};

} // namespace kelvara
